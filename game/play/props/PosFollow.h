#pragma once

#include "framework/core/UpdatableMonobehaviour.h"

namespace OrbPackage::Climbing {

/// Trails another object, closing `_lerpSpeed` times the gap each second.
class PosFollow final : public UpdatableMonobehaviour {
public:
    static void Describe(Engine::TypeBuilder<PosFollow>& type);

    void OnUpdate(float deltaTime, float, float, float) override;

    /// Where it is; write this to make it jump.
    Engine::Vec3 _lerpPos;

private:
    void DoOnEnable() override;

    Engine::Handle<Engine::SceneObject> _target;
    float _lerpSpeed = 0;
};

/// Turns about z so that its x axis points at another object.
class LookAtTargetZ final : public UpdatableMonobehaviour {
public:
    static void Describe(Engine::TypeBuilder<LookAtTargetZ>& type);

    void OnUpdate(float, float, float, float) override;

private:
    Engine::Handle<Engine::SceneObject> _target;
};

} // namespace OrbPackage::Climbing
