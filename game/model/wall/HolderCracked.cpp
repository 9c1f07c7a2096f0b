/*
 * Breaks a hold once the time since its latest grab, fever left out, reaches the limit from
 * PrefClimb. Grabs start or rewind one shared timer, and disabling the hold abandons the
 * countdown.
 */
#include "game/model/wall/HolderCracked.h"

#include "engine/content/TypeBuilder.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/wall/HolderProvider.h"

namespace OrbPackage::Climbing {

void HolderCracked::Describe(Engine::TypeBuilder<HolderCracked>& type)
{
    type.Base<Holder>();
    type.Field("_destroyEffectOffset", &HolderCracked::_destroyEffectOffset);
}

void HolderCracked::DoOnActive()
{
    if (crackTimer.IsRunning())
        crackTimer.Rewind();
    else
        StartSequence(TimerForCrack());
}

void HolderCracked::OnDisabled()
{
    // The timer is stopped by hand because a sequence cut short never reaches its own Stop, and
    // later grabs would only rewind it.
    Holder::OnDisabled();
    StopAllSequences();
    crackTimer.Stop();
}

Engine::Sequence HolderCracked::TimerForCrack()
{
    co_await crackTimer.CountTo(PrefClimb::Instance()->_crackedHolderDestroyTime);

    const HolderProvider& provider = *HolderProvider::Instance();
    Engine::Instantiate(provider._holderCrackEffect, Pos() + _destroyEffectOffset, Engine::Quat());
    OnHolderDisable.Raise(this);
    if (GameState::Instance()->_playerNumber <= 1)
        provider.ReplaceWithBone(*this);
}

} // namespace OrbPackage::Climbing
