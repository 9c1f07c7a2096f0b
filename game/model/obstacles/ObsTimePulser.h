#pragma once

#include "engine/base/Curve.h"
#include "framework/core/UpdatableMonobehaviour.h"

#include <functional>

namespace OrbPackage::Climbing {

/// Follows a repeating curve through engine time, and reports when it crosses two levels: the
/// lower one warns and the higher one is the pulse.
class ObsTimePulser final : public UpdatableMonobehaviour {
public:
    using Callback = std::function<void(bool isUp)>;

    static void Describe(Engine::TypeBuilder<ObsTimePulser>& type);

    void Init(Callback pulseCallback, Callback pulseEffectCallback, float startTime,
              float timeSpeed);
    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                  float currentRealTime) override;

private:
    Engine::Curve _pulseCurve;
    float _pulseValue = 1;
    float _pulseEffectValue = 0.8f;

    float _startTime = 0;
    float _timeSpeed = 1;
    float _oldValue = 0;
    Callback _pulseCallback;
    Callback _pulseEffectCallback;
};

} // namespace OrbPackage::Climbing
