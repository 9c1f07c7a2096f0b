/*
 * Acts once per enabling, when a deadline has passed. DoOnEnable sets the deadline and clears
 * _hasActed, OnUpdate checks the time, and the subclass's OnTimeOut destroys, deactivates or
 * despawns the owner.
 */
#include "framework/ui/animators/TimeOuts.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"
#include "framework/core/util/Utility.h"

namespace OrbPackage {

void TimeOutUpdatable::DoOnEnable()
{
    // OnUpdate must compare against the same clock, so _isRealTime has to stay as it is while the
    // object is enabled.
    _endTime = (_isRealTime ? Engine::Clock::RealTime() : Engine::Clock::Time()) + _seconds;
    _hasActed = false;
}

void TimeOutUpdatable::OnUpdate(float, float, float currentTime, float currentRealTime)
{
    // Enabled at 10 with 2 seconds, it acts on the first update later than 12. The time is tested
    // first, since the exchange sets the flag whenever it is reached.
    if ((_isRealTime ? currentRealTime : currentTime) > _endTime && !std::exchange(_hasActed, true))
        OnTimeOut();
}

void TimeToDestroyUpdatable::Describe(Engine::TypeBuilder<TimeToDestroyUpdatable>& type)
{
    type.Shorthand("destroyTime");
    type.Field("destroyTime", &TimeToDestroyUpdatable::_seconds);
    type.Field("isRealTime", &TimeToDestroyUpdatable::_isRealTime);
}

void TimeToDisableUpdatable::Describe(Engine::TypeBuilder<TimeToDisableUpdatable>& type)
{
    type.Shorthand("disableTime");
    type.Field("disableTime", &TimeToDisableUpdatable::_seconds);
    type.Field("isRealTime", &TimeToDisableUpdatable::_isRealTime);
}

void TimeToDespawnUpdatable::Describe(Engine::TypeBuilder<TimeToDespawnUpdatable>& type)
{
    type.Field("poolName", &TimeToDespawnUpdatable::_poolName);
    type.Field("despawnToPool", &TimeToDespawnUpdatable::_despawnToPool);
    type.Field("destroyTime", &TimeToDespawnUpdatable::_seconds);
    type.Field("isRealTime", &TimeToDespawnUpdatable::_isRealTime);
}

void TimeToDespawnUpdatable::OnTimeOut()
{
    if (_despawnToPool)
        Utility::DespawnToPool(_poolName, &Owner(), true);
    else
        Utility::Despawn(_poolName, &Owner(), true);
}

} // namespace OrbPackage
