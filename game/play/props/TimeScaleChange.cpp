/*
 * Writes its time scale to the engine clock in every frame, so a change made elsewhere does not
 * last.
 */
#include "game/play/props/TimeScaleChange.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"

namespace OrbPackage::Climbing {

void TimeScaleChange::Describe(Engine::TypeBuilder<TimeScaleChange>& type)
{
    type.Field("_timeScale", &TimeScaleChange::_timeScale);
}

void TimeScaleChange::OnFrame()
{
    Engine::Clock::SetTimeScale(_timeScale);
}

} // namespace OrbPackage::Climbing
