#pragma once

#include "framework/core/UpdatableMonobehaviour.h"

namespace OrbPackage::Climbing {

/// Turns about z so that its x axis points at another object.
class LookAtTargetZ final : public UpdatableMonobehaviour {
public:
    static void Describe(Engine::TypeBuilder<LookAtTargetZ>& type);

    void OnUpdate(float, float, float, float) override;

private:
    Engine::Handle<Engine::SceneObject> _target;
};

} // namespace OrbPackage::Climbing
