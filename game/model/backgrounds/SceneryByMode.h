#pragma once

#include "engine/scene/Component.h"

namespace OrbPackage::Climbing {

/// Lets one scene of a place serve every mode. Both kinds of scenery are authored inactive, and
/// the one that suits the climb is switched on.
class SceneryByMode final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SceneryByMode>& type);

private:
    void OnEnabled() override;

    Engine::Handle<Engine::SceneObject> _columnScenery;
    Engine::Handle<Engine::SceneObject> _songScenery;
};

} // namespace OrbPackage::Climbing
