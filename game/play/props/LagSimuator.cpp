/*
 * Spends frame time on random draws, redrawing their number at intervals, and sets the engine's
 * time scale in every frame; a third component only describes its fields.
 */
#include "game/play/props/LagSimuator.h"

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/content/TypeBuilder.h"

namespace OrbPackage::Climbing {

void LagSimuator::Describe(Engine::TypeBuilder<LagSimuator>& type)
{
    type.Field("_randRange", &LagSimuator::_randRange);
    type.Field("_randChangeInterval", &LagSimuator::_randChangeInterval);
}

void LagSimuator::OnFrame()
{
    // With an interval of 2, a pick at 10.0 holds until the first frame at or after 12.0.
    if (Engine::Clock::Time() >= _changeTime + _randChangeInterval) {
        _rand = _randRange.PickInt();
        _changeTime = Engine::Clock::Time();
    }
    // The results are dropped; a count of zero or less draws nothing.
    for (int i = 0; i < _rand; ++i)
        Engine::Random::Shared().Range(-1, 2);
}

void TimeScaleChange::Describe(Engine::TypeBuilder<TimeScaleChange>& type)
{
    type.Field("_timeScale", &TimeScaleChange::_timeScale);
}

void TimeScaleChange::OnFrame()
{
    Engine::Clock::SetTimeScale(_timeScale);
}

void HeightToCoin::Describe(Engine::TypeBuilder<HeightToCoin>& type)
{
    type.Field("_range", &HeightToCoin::_range);
    type.Field("_rewardPerMeter", &HeightToCoin::_rewardPerMeter);
}

} // namespace OrbPackage::Climbing
