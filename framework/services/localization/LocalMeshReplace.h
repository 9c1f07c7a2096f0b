/*
 * Declares a component that pairs language codes with meshes and falls back to the mesh its
 * renderer was authored with.
 */
#pragma once

#include "engine/render/MeshRenderer.h"
#include "framework/services/localization/LocalizedComponent.h"

namespace OrbPackage {

/// Gives the object's renderer another mesh in the languages that have one.
class LocalMeshReplace final : public LocalizedComponent {
public:
    struct LocalMesh {
        static void Describe(Engine::TypeBuilder<LocalMesh>& type);

        // Compared exactly with the current language; of two entries with the same code, the first
        // is used.
        std::string lanCode;
        Engine::Handle<Engine::Mesh> mesh;
    };

    static void Describe(Engine::TypeBuilder<LocalMeshReplace>& type);

    // Asks the base class for a first application on enabling.
    LocalMeshReplace() : LocalizedComponent(FirstApplied::WhenEnabled) {}
    void OnLocalize() override;

    std::string defaultLanCode = "english";
    std::vector<LocalMesh> localMesh;

private:
    void OnCreated() override;

    // Filled from the renderer in OnCreated, not from content.
    Engine::Handle<Engine::Mesh> defaultMesh;
    Engine::Handle<Engine::MeshRenderer> _mesh;
};

} // namespace OrbPackage
