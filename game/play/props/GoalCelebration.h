#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Component.h"
#include "framework/core/UpdatableMonobehaviour.h"

namespace OrbPackage::Climbing {

/// The root of what plays at the goal. Its camera sets out from where the game's stood and flies to
/// its own authored place, and its animator says when the results may follow.
class GoalCelebration final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GoalCelebration>& type);

    void EndAniEvent();

private:
    void OnEnabled() override;

    Engine::Handle<Engine::SceneObject> _camera;
    float _flightSeconds = 0;
};

/// Sends the goal's buzzer flying. It is switched off until the player hits the buzzer.
class BuzzerAnim final : public UpdatableMonobehaviour {
public:
    static void Describe(Engine::TypeBuilder<BuzzerAnim>& type);

    void OnUpdate(float deltaTime, float, float currentTime, float) override;

private:
    void DoOnEnable() override;

    /// The upward speed, by the seconds since the hit.
    Engine::Curve _moveCurve;
    float _startTime = 0;
};

} // namespace OrbPackage::Climbing
