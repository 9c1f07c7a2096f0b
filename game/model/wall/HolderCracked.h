#pragma once

#include "game/model/wall/CrackTimer.h"
#include "game/model/wall/Holder.h"

namespace OrbPackage::Climbing {

/// A hold that breaks a set time after it is grabbed. In a race it stays for the other climbers.
class HolderCracked final : public Holder {
public:
    static void Describe(Engine::TypeBuilder<HolderCracked>& type);

private:
    void DoOnActive() override;
    void OnDisabled() override;
    Engine::Sequence TimerForCrack();

    Engine::Vec3 _destroyEffectOffset;
    CrackTimer crackTimer;
};

} // namespace OrbPackage::Climbing
