#pragma once

// The shocking hold, and the pulse that times it.

#include "engine/base/Curve.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "game/model/obstacles/ObstacleControl.h"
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

/// A hold that crackles and then shocks, over and over. The event's arguments are the phase of its
/// pulse in seconds, and its speed.
class ObsCtrElecShock final : public ObstacleControl {
public:
    static void Describe(Engine::TypeBuilder<ObsCtrElecShock>& type);

    void Init(Holder* h, const HolderEvent& e) override;
    void OnTimePulse(bool isUp);
    void OnTimePulseEffect(bool isUp);
    void HolderReset() { Owner().Destroy(); }

    /// Crackling or live.
    bool IsCharged() const { return _eleEffect->IsActiveSelf(); }

    /// Lets holds that pulse together make one sound.
    static inline bool isSound = false;

private:
    void OnDisabled() override;
    void OnFeverStart() override;
    void OnFeverEnd() override { _timePulse->Resume(); }
    /// Sound has no place, so those far above and below have to keep quiet.
    bool IsInView() const;
    void SetLive(bool isLive);

    Engine::Handle<ObsTimePulser> _timePulse;
    /// Shown from the warning to the end of the shock.
    Engine::Handle<Engine::SceneObject> _eleEffect;
    /// Shown during the shock alone.
    Engine::Handle<Engine::SceneObject> _liveEffect;
};

} // namespace OrbPackage::Climbing
