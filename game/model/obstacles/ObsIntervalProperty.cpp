/*
 * Names the five ranges for content and blends two sets of them into one.
 */
#include "game/model/obstacles/ObsIntervalProperty.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage::Climbing {

void ObsIntervalProperty::Describe(Engine::TypeBuilder<ObsIntervalProperty>& type)
{
    type.Field("_startStep", &ObsIntervalProperty::_startStep);
    type.Field("_interval", &ObsIntervalProperty::_interval);
    type.Field("_serial", &ObsIntervalProperty::_serial);
    type.Field("_serialArg1", &ObsIntervalProperty::_serialArg1);
    type.Field("_serialArg2", &ObsIntervalProperty::_serialArg2);
}

ObsIntervalProperty ObsIntervalProperty::Lerp(const ObsIntervalProperty& a,
                                              const ObsIntervalProperty& b, float ratio)
{
    // Both ends move by the same ratio: from {2, 4} to {6, 8} at 0.25 gives {3, 5}.
    const auto blend = [ratio](Range from, Range to) {
        return Range{Engine::Lerp(from.min, to.min, ratio), Engine::Lerp(from.max, to.max, ratio)};
    };
    // The results fill the fields by position, so this list must keep the order in which the
    // struct declares them.
    return {blend(a._startStep, b._startStep), blend(a._interval, b._interval),
            blend(a._serial, b._serial), blend(a._serialArg1, b._serialArg1),
            blend(a._serialArg2, b._serialArg2)};
}

} // namespace OrbPackage::Climbing
