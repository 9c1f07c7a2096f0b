#pragma once

#include "engine/base/Math.h"

#include <span>
#include <vector>

namespace Engine {

/// A Catmull-Rom curve through points, travelled at an even speed. When the last point is the first
/// again, the curve closes without a corner.
class Spline {
public:
    /// Needs at least one point.
    explicit Spline(std::span<const Vec3> points);

    /// The point at a share of the curve's length, clamped to [0, 1].
    Vec3 PointAt(float share) const;

private:
    /// The whole part of `parameter` counts segments.
    Vec3 Evaluate(float parameter) const;

    /// The given points, with one more at each end to shape the end tangents.
    std::vector<Vec3> _points;
    /// The length travelled up to each of the evenly spaced samples of the parameter.
    std::vector<float> _lengths;
};

} // namespace Engine
