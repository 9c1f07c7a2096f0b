#pragma once

#include "framework/core/UpdatableMonobehaviour.h"

namespace OrbPackage::Climbing {

/// Stays on the player's pelvis, for effects that travel with the climber but do not turn.
class CamTrailToPlayerFront final : public UpdatableMonobehaviour {
public:
    static void Describe(Engine::TypeBuilder<CamTrailToPlayerFront>& type);

    void OnUpdate(float, float, float, float) override { Follow(); }

private:
    void DoOnEnable() override { Follow(); }
    void Follow();

    Engine::Handle<Engine::SceneObject> _target;
};

} // namespace OrbPackage::Climbing
