/*
 * Builds the ready-made tweens for scene objects. A function here packs its work into a step,
 * hands it to Tween::Start, directly or through helpers such as Property and OneCoordinate, and
 * returns the handle. A step keeps what it needs between frames in its own captures, such as the
 * starting rotation or the offset already applied. Spline serves FollowPath and measures its curve
 * up front.
 */
#include "engine/tween/Tweens.h"

#include "engine/base/Assert.h"
#include "engine/base/Random.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <span>
#include <vector>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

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
    // For the points A, B, C, A the curve gets C in front and B behind, which makes the tangents
    // agree at the seam; an open curve repeats its end points.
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
    const auto next = std::lower_bound(_lengths.begin() + 1, _lengths.end() - 1, length);
    const auto previous = next - 1;
    // Halfway between entries 12 and 13 the sample is 12.5 and the parameter 1.25, a quarter into
    // the second segment.
    const float sample =
        static_cast<float>(previous - _lengths.begin()) + InverseLerp(*previous, *next, length);
    return Evaluate(sample / SamplesPerSegment);
}

Vec3 Spline::Evaluate(float parameter) const
{
    // Four given points make six with the padding, so the last segment is 2. The end parameter 3
    // is held to that segment and evaluated at its local position 1.
    const int lastSegment = static_cast<int>(_points.size()) - 4;
    const int i = std::min(FloorToInt(parameter), lastSegment);
    return glm::catmullRom(_points[i], _points[i + 1], _points[i + 2], _points[i + 3],
                           parameter - static_cast<float>(i));
}

} // namespace Engine

namespace Engine::Tweens {
namespace {

/// How far a jolt may stray from going straight back, in degrees.
constexpr float JoltScatter = 90;

template <auto Get, auto Set>
Tween Turn(SceneObject* object, Vec3 toEuler, float seconds)
{
    ENGINE_ASSERT(object);
    const Quat to = FromEuler(toEuler);
    // The slerp of glm falls back to linear blending for nearly equal rotations, so the result is
    // normalised before it is set.
    return Tween::Start(object, seconds, [=, from = std::optional<Quat>()](float progress) mutable {
        if (!from)
            from = (object->*Get)();
        (object->*Set)(glm::normalize(glm::slerp(*from, to, progress)));
    });
}

/// The direction of one jolt of a shake, which starts from rest and swings from side to side.
Vec3 Jolt(std::uint64_t seed, int index)
{
    if (index == 0)
        return {};
    // The heading depends on the seed alone, so the jolts of one shake swing roughly along one
    // line. Rebuilding the generator from the seed gives the same jolt for the same index without
    // storing any.
    const float heading = Random(seed).Range(0.0f, 360.0f);
    // Halved because two neighbours stray independently: 45 degrees each make at most 90 between
    // them.
    const float scatter = Random(seed + index).Range(-JoltScatter, JoltScatter) / 2;
    return AngleAxis(heading + scatter, Axis::Forward) * (index % 2 ? Axis::Right : -Axis::Right);
}

} // namespace

Tween Move(SceneObject* object, Vec3 to, float seconds)
{
    return Property(object, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Tween Move(SceneObject* object, Coordinate coordinate, float to, float seconds)
{
    return OneCoordinate<&SceneObject::Position, &SceneObject::SetPosition>(object, coordinate, to,
                                                                            seconds);
}

Tween MoveLocal(SceneObject* object, Vec3 to, float seconds)
{
    return Property(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to,
                    seconds);
}

Tween MoveLocal(SceneObject* object, Coordinate coordinate, float to, float seconds)
{
    return OneCoordinate<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>(
        object, coordinate, to, seconds);
}

Tween MoveBy(SceneObject* object, Vec3 offset, float seconds)
{
    ENGINE_ASSERT(object);
    // Adds just the progress gained since the last step: with an offset of 10, progress 0.3 and
    // then 0.5 moves by 3 and then 2.
    return Tween::Start(object, seconds, [=, done = 0.0f](float progress) mutable {
        object->SetPosition(object->Position() + offset * (progress - done));
        done = progress;
    });
}

Tween Rotate(SceneObject* object, Vec3 toEuler, float seconds)
{
    return Turn<&SceneObject::Rotation, &SceneObject::SetRotation>(object, toEuler, seconds);
}

Tween RotateLocal(SceneObject* object, Vec3 toEuler, float seconds)
{
    return Turn<&SceneObject::LocalRotation, &SceneObject::SetLocalRotation>(object, toEuler,
                                                                             seconds);
}

Tween Scale(SceneObject* object, Vec3 to, float seconds)
{
    return Property(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}

Tween Scale(SceneObject* object, Coordinate coordinate, float to, float seconds)
{
    return OneCoordinate<&SceneObject::LocalScale, &SceneObject::SetLocalScale>(object, coordinate,
                                                                                to, seconds);
}

Tween Shake(SceneObject* object, float seconds, float strength, float joltsPerSecond)
{
    ENGINE_ASSERT(object);
    static Random seeds;
    const std::uint64_t seed = seeds.NextBits();
    const auto step = [=, applied = Vec3()](float progress) mutable {
        // Halfway through a shake of 0.5 seconds at 10 jolts a second this is 2.5: after easing,
        // three quarters of the way from jolt 2 to jolt 3, at half strength.
        const float jolts = progress * seconds * joltsPerSecond;
        const int last = FloorToInt(jolts);
        const float share = Eased(Ease::OutQuad, jolts - static_cast<float>(last));
        const Vec3 offset =
            Lerp(Jolt(seed, last), Jolt(seed, last + 1), share) * (strength * (1 - progress));
        // Takes back the previous offset first, so other movement of the object is kept; at
        // progress 1 the new offset is zero.
        object->SetLocalPosition(object->LocalPosition() - applied + offset);
        applied = offset;
    };
    // The step reads progress as time, so the default ease would crowd the jolts together at the
    // start.
    return Tween::Start(object, seconds, step).Eased(Ease::Linear);
}

Tween FollowPath(SceneObject* object, std::span<const Vec3> points, float seconds)
{
    ENGINE_ASSERT(object);
    if (points.empty())
        return {};
    // Spline copies the points, so the span need not outlive this call, and its vectors keep the
    // capture the same size for any number of points.
    auto step = [object, path = Spline(points)](float progress) {
        object->SetLocalPosition(path.PointAt(progress));
    };
    return Tween::Start(object, seconds, std::move(step)).Eased(Ease::Linear);
}

} // namespace Engine::Tweens
