#pragma once

#include "engine/base/Math.h"

#include <limits>
#include <vector>

namespace DevTool {

inline constexpr float Forever = std::numeric_limits<float>::infinity();

/// A stretch of time, in seconds from now.
struct TimeSpan {
    float from = 0;
    float to = 0;
};

/// A hold, as a place to be.
struct RouteStop {
    Engine::Vec2 hold;
    /// Where the climber's feet settle while hanging on it.
    Engine::Vec2 feet;
    /// When it must not be held.
    std::vector<TimeSpan> dangers;
    /// How long it bears the climber.
    float longestStay = Forever;
};

/// The hold that a climber is on, and those in sight above it.
using Route = std::vector<RouteStop>;

/// True when stepping now is safe: some way of going on, with steps at least `stepSeconds` apart,
/// meets no danger in the next few seconds. When waiting is not safe either, true unless the step
/// would lead from a quiet hold straight into harm.
bool ShouldStepNow(const Route& route, float stepSeconds);

} // namespace DevTool
