/*
 * Evaluates a curve by first bringing the time into the range of the keys, then finding the two
 * keys around it and blending them with their tangents. The keys must be in order of time, since
 * they are searched by halves.
 */
#include "engine/base/Curve.h"

#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

float Wrap(float time, float start, float end, WrapMode mode)
{
    // Clamp needs no change here, as Evaluate returns the end values itself. A range without
    // length cannot be repeated.
    if (mode == WrapMode::Clamp || end <= start)
        return time;
    const auto wrap = mode == WrapMode::Loop ? Repeat : PingPong;
    return start + wrap(time - start, end - start);
}

float Interpolate(const CurveKey& from, const CurveKey& to, float time)
{
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent))
        return from.value;

    // As a polynomial around the first key, a flat segment gives exactly its value: callers
    // truncate results to whole numbers.
    const float length = to.time - from.time;
    // The caller picks keys with from.time <= time < to.time, so the length is above 0 and t is in
    // 0 to 1. From (0, 0) to (2, 4) with both slopes 2, leaving, arriving and rise are all 4, so
    // cubic and square vanish, and time 1 gives 2.
    const float t = (time - from.time) / length;
    const float rise = to.value - from.value;
    const float leaving = from.outTangent * length;
    const float arriving = to.inTangent * length;
    const float cubic = (leaving - rise) + (arriving - rise);
    const float square = (rise - leaving) - cubic;
    return from.value + t * (leaving + t * (square + t * cubic));
}

} // namespace

Curve Curve::Constant(float value)
{
    return {.keys = {{0, value}}};
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue)
{
    Curve curve{.keys = {{startTime, startValue}, {endTime, endValue}}};
    curve.Straighten();
    return curve;
}

float Curve::Evaluate(float time) const
{
    if (keys.empty())
        return 0;

    const float start = keys.front().time;
    const float end = keys.back().time;
    if (time < start || time > end)
        time = Wrap(time, start, end, time < start ? wrapBefore : wrapAfter);

    // The first key later than the time. A time exactly on the last key finds none and gives that
    // key's value; of keys at the same time, the last one counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &CurveKey::time);
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;
    return Interpolate(*(next - 1), *next, time);
}

void Curve::Straighten()
{
    for (size_t i = 1; i < keys.size(); ++i) {
        const float length = keys[i].time - keys[i - 1].time;
        const float slope = length > 0 ? (keys[i].value - keys[i - 1].value) / length : 0;
        keys[i - 1].outTangent = slope;
        keys[i].inTangent = slope;
    }
}

} // namespace Engine
