/*
 * Counts down from the first grab of a hold and then breaks it. Init subscribes to the hold,
 * HolderActive starts the sequence TimerForCrack, and that ends in one of two ways, by the number
 * of players.
 */
#include "game/model/obstacles/ObsTimeDisable.h"

#include "engine/content/TypeBuilder.h"
#include "game/model/climb/GameState.h"
#include "game/model/wall/HolderProvider.h"

namespace OrbPackage::Climbing {

void ObsTimeDisable::Describe(Engine::TypeBuilder<ObsTimeDisable>& type)
{
    type.Base<ObstacleControl>();
    type.Field("_destroyEffectPrafab", &ObsTimeDisable::_destroyEffectPrafab);
    type.Field("_oWarning", &ObsTimeDisable::_oWarning);
    type.Field("_crackTime", &ObsTimeDisable::_crackTime);
}

void ObsTimeDisable::Init(Holder* h, const HolderEvent& e)
{
    ObstacleControl::Init(h, e);
    TakeArgument(e._arg1, _crackTime);
    if (h) {
        h->OnHolderActive.Add(this, &ObsTimeDisable::HolderActive);
        h->OnHolderReset.Add(this, &ObsTimeDisable::HolderReset);
    }
}

// A grab during the count rewinds the one timer; a second sequence would break the hold twice.
void ObsTimeDisable::HolderActive()
{
    if (_crackTimer.IsRunning())
        _crackTimer.Rewind();
    else
        StartSequence(TimerForCrack());
}

Engine::Sequence ObsTimeDisable::TimerForCrack()
{
    PlaySound("cracking");
    Show(_oWarning, true);
    co_await _crackTimer.CountTo(_crackTime);

    Show(_oWarning, false);
    Engine::Instantiate(_destroyEffectPrafab, Owner().Position(), Engine::Quat());
    if (_holder)
        Holder::OnHolderDisable.Raise(_holder);
    // With several players the hazard and its hold stay, so a later grab can start a new count.
    if (GameState::Instance()->_playerNumber > 1)
        co_return;

    PlaySound("collapse");
    if (_holder && !_holder->IsDestroyed())
        HolderProvider::Instance()->ReplaceWithBone(*_holder);
    Owner().Destroy();
}

} // namespace OrbPackage::Climbing
