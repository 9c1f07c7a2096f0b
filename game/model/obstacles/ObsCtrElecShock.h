#pragma once

#include "game/model/obstacles/ObsTimePulser.h"
#include "game/model/obstacles/ObstacleControl.h"

namespace OrbPackage::Climbing {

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
