/*
 * Lists a timer's fields for the type system and converts its start date into start and end times
 * on the real-time clock of the current run. UpdateRealTime has to be called again in each new
 * run, as that clock's readings do not carry over.
 */
#include "framework/core/TimerEntity.h"

#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/content/TypeBuilder.h"

namespace OrbPackage {

void TimerEntity::Describe(Engine::TypeBuilder<TimerEntity>& type)
{
    type.Field("isValidate", &TimerEntity::isValidate);
    type.Field("id", &TimerEntity::id);
    type.Field("startTime", &TimerEntity::startTime);
    type.Field("duration", &TimerEntity::duration);
    type.Field("loopCount", &TimerEntity::loopCount);
    type.Field("skipFlag", &TimerEntity::skipFlag);
    type.Field("realStartTime", &TimerEntity::realStartTime);
    type.Field("realEndTime", &TimerEntity::realEndTime);
}

void TimerEntity::UpdateRealTime()
{
    const auto now = Engine::DateTime::Now();
    // The date is fixed here once; later calls keep it and recompute the real times from it.
    if (startTime == 0)
        startTime = now.ToOADate();
    const double offset = Engine::DateTime::FromOADate(startTime).SecondsSince(now);
    realStartTime = Engine::Clock::RealTime() + static_cast<float>(offset);
    realEndTime = realStartTime + duration;
}

} // namespace OrbPackage
