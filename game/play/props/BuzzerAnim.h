#pragma once

#include "engine/base/Curve.h"
#include "framework/core/UpdatableMonobehaviour.h"

namespace OrbPackage::Climbing {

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
