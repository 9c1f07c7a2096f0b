#pragma once

#include "framework/core/util/Range.h"

namespace OrbPackage::Climbing {

/// Ranges for a series of hazards that repeats up a wall.
struct ObsIntervalProperty {
    static void Describe(Engine::TypeBuilder<ObsIntervalProperty>& type);

    /// Blends every bound; the ratio is clamped to [0, 1].
    static ObsIntervalProperty Lerp(const ObsIntervalProperty& a, const ObsIntervalProperty& b,
                                    float ratio);

    Range _startStep;
    Range _interval;
    Range _serial;
    Range _serialArg1;
    Range _serialArg2;
};

} // namespace OrbPackage::Climbing
