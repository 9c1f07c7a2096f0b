/*
 * Builds a Catmull-Rom curve with a table of the lengths travelled up to its samples, so that a
 * share of the length can be turned back into a curve parameter. The constructor pads the points
 * before it measures, since Evaluate reads one point before and one after the segment it works on.
 */
#include "engine/tween/Spline.h"

#include "engine/base/Assert.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include <algorithm>

namespace Engine {
namespace {

constexpr int SamplesPerSegment = 10;

} // namespace

Spline::Spline(std::span<const Vec3> points) : _points(points.begin(), points.end())
{
    ENGINE_ASSERT(!points.empty());
    if (_points.size() == 1)
        _points.push_back(points.front());

    const int segments = static_cast<int>(_points.size()) - 1;
    const bool isClosed = _points.front() == _points.back();
    const Vec3 before = isClosed ? _points[segments - 1] : _points.front();
    const Vec3 after = isClosed ? _points[1] : _points.back();
    _points.insert(_points.begin(), before);
    _points.push_back(after);

    _lengths.push_back(0);
    Vec3 previous = points.front();
    for (int i = 1; i <= segments * SamplesPerSegment; ++i) {
        const Vec3 point = Evaluate(static_cast<float>(i) / SamplesPerSegment);
        _lengths.push_back(_lengths.back() + glm::distance(previous, point));
        previous = point;
    }
}

Vec3 Spline::PointAt(float share) const
{
    const float length = Clamp01(share) * _lengths.back();
    // The search leaves out the first entry and stops at the last, so both neighbours exist:
    // length 0 gives entry 1, and the full length gives the last entry at most.
    const auto next = std::lower_bound(_lengths.begin() + 1, _lengths.end() - 1, length);
    const auto previous = next - 1;
    const float sample =
        static_cast<float>(previous - _lengths.begin()) + InverseLerp(*previous, *next, length);
    return Evaluate(sample / SamplesPerSegment);
}

Vec3 Spline::Evaluate(float parameter) const
{
    const int lastSegment = static_cast<int>(_points.size()) - 4;
    const int i = std::min(FloorToInt(parameter), lastSegment);
    return glm::catmullRom(_points[i], _points[i + 1], _points[i + 2], _points[i + 3],
                           parameter - static_cast<float>(i));
}

} // namespace Engine
