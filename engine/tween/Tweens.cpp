#include "engine/tween/Tweens.h"

#include "engine/base/Random.h"
#include "engine/scene/Component.h"
#include "engine/tween/Spline.h"

namespace Engine::Tweens {
namespace {

/// How far a jolt may stray from going straight back, in degrees.
constexpr float JoltScatter = 90;

template <auto Get, auto Set>
Tween Turn(SceneObject* object, Vec3 toEuler, float seconds)
{
    ENGINE_ASSERT(object);
    const Quat to = FromEuler(toEuler);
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
    const float heading = Random(seed).Range(0.0f, 360.0f);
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
        const float jolts = progress * seconds * joltsPerSecond;
        const int last = FloorToInt(jolts);
        const float share = Eased(Ease::OutQuad, jolts - static_cast<float>(last));
        const Vec3 offset =
            Lerp(Jolt(seed, last), Jolt(seed, last + 1), share) * (strength * (1 - progress));
        object->SetLocalPosition(object->LocalPosition() - applied + offset);
        applied = offset;
    };
    return Tween::Start(object, seconds, step).Eased(Ease::Linear);
}

Tween FollowPath(SceneObject* object, std::span<const Vec3> points, float seconds)
{
    ENGINE_ASSERT(object);
    if (points.empty())
        return {};
    auto step = [object, path = Spline(points)](float progress) {
        object->SetLocalPosition(path.PointAt(progress));
    };
    return Tween::Start(object, seconds, std::move(step)).Eased(Ease::Linear);
}

} // namespace Engine::Tweens
