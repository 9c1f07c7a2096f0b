#pragma once

#include "game/model/obstacles/ObstacleControl.h"
#include "game/model/wall/CrackTimer.h"

namespace OrbPackage::Climbing {

/// Breaks its hold some time after it is grabbed: the event's first argument. In a race the hold
/// only throws its climber off, and stays for the others.
class ObsTimeDisable final : public ObstacleControl {
public:
    static void Describe(Engine::TypeBuilder<ObsTimeDisable>& type);

    void Init(Holder* h, const HolderEvent& e) override;
    void HolderActive();
    void HolderReset() { Owner().Destroy(); }

private:
    Engine::Sequence TimerForCrack();

    Engine::Handle<Engine::SceneObject> _destroyEffectPrafab;
    /// Shown while the count runs.
    Engine::Handle<Engine::SceneObject> _oWarning;
    float _crackTime = 1.5f;
    CrackTimer _crackTimer;
};

} // namespace OrbPackage::Climbing
