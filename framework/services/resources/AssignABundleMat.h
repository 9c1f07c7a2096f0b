#pragma once

#include "engine/render/Renderer.h"

namespace OrbPackage {

/// Gives a renderer a material from a bundle, when created. A missing one changes nothing.
class AssignABundleMat final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AssignABundleMat>& type);

    Engine::Handle<Engine::Renderer> render;
    std::string bundleName;
    std::string matName;

private:
    void OnCreated() override;
};

/// The same, with one material for each part of the renderer's mesh.
class AssignABundleMatList final : public Engine::Component {
public:
    struct Info {
        static void Describe(Engine::TypeBuilder<Info>& type);

        std::string bundleName;
        std::string matName;
    };

    static void Describe(Engine::TypeBuilder<AssignABundleMatList>& type);

    Engine::Handle<Engine::Renderer> render;
    std::vector<Info> info;

private:
    void OnCreated() override;
};

} // namespace OrbPackage
