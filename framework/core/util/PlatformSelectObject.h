#pragma once

#include "engine/scene/Component.h"

namespace OrbPackage {

/// Of two pictures made for different phone platforms, shows the one for this build.
class PlatformSelectObject final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PlatformSelectObject>& type);

    Engine::Handle<Engine::SceneObject> androidImg;
    Engine::Handle<Engine::SceneObject> iOSImg;

private:
    void OnEnabled() override;
};

} // namespace OrbPackage
