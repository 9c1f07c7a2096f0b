#pragma once

#include "engine/base/Assert.h"
#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

#include <cmath>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class SceneObject;

enum class Coordinate { X, Y, Z };

/// The functions that start tweens. Those without a `from` begin at the value that they find when
/// their turn comes, after any delay. Values are numbers, vectors, colours or rotations.
namespace Tweens {

/// An unclamped interpolation that gives exactly `to` at the end, also for whole numbers, which
/// take halves to the even neighbour.
template <class T>
T Between(const T& from, const T& to, float progress)
{
    if (progress == 1)
        return to;
    if constexpr (std::is_integral_v<T>)
        return from + static_cast<T>(std::llrint(static_cast<double>(to - from) *
                                                 static_cast<double>(progress)));
    else
        return LerpUnclamped(from, to, progress);
}

/// `Value(this, 0.0f, 1.0f, 2, [this](float volume) { ... })`. The callback may capture raw
/// pointers to `target` and its parts, since it never outlives them.
template <class T, class Set>
Tween Value(const Object* target, T from, const std::type_identity_t<T>& to, float seconds, Set set)
{
    return Tween::Start(target, seconds, [from, to, set = std::move(set)](float progress) mutable {
        set(Between(from, to, progress));
    });
}

/// A value behind two callables: `get()` and `set(value)`.
template <class T, class Get, class Set>
Tween To(const Object* target, Get get, Set set, T to, float seconds)
{
    return Tween::Start(target, seconds,
                        [get = std::move(get), set = std::move(set), to = std::move(to),
                         from = std::optional<T>()](float progress) mutable {
                            if (!from)
                                from = get();
                            set(Between(*from, to, progress));
                        });
}

/// A member of `owner`: `Field(this, _lerpPoint, 1.0f, 0.2f)`.
template <class T>
Tween Field(const Object* owner, T& field, const std::type_identity_t<T>& to, float seconds)
{
    return To(owner, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

/// `Property(_camera, &Camera::FieldOfView, &Camera::SetFieldOfView, 67.0f, 0.1f)`.
template <class Pointer, class Getter, class Setter, class T>
Tween Property(const Pointer& target, Getter get, Setter set, T to, float seconds)
{
    ENGINE_ASSERT(target);
    auto* object = &*target;
    return To(
        object, [object, get] { return (object->*get)(); },
        [object, set](T value) { (object->*set)(value); }, to, seconds);
}

/// One coordinate of a vector property; the others stay free for other tweens.
template <auto Get, auto Set, class Target>
Tween OneCoordinate(Target* object, Coordinate coordinate, float to, float seconds)
{
    ENGINE_ASSERT(object);
    const int index = static_cast<int>(coordinate);
    const auto set = [=](float value) {
        auto whole = (object->*Get)();
        whole[index] = value;
        (object->*Set)(whole);
    };
    return To(object, [=] { return (object->*Get)()[index]; }, set, to, seconds);
}

Tween Move(SceneObject* object, Vec3 to, float seconds);
Tween Move(SceneObject* object, Coordinate coordinate, float to, float seconds);
Tween MoveLocal(SceneObject* object, Vec3 to, float seconds);
Tween MoveLocal(SceneObject* object, Coordinate coordinate, float to, float seconds);
/// Adds a world offset bit by bit, on top of whatever else moves the object.
Tween MoveBy(SceneObject* object, Vec3 offset, float seconds);

/// Both turn the shortest way.
Tween Rotate(SceneObject* object, Vec3 toEuler, float seconds);
Tween RotateLocal(SceneObject* object, Vec3 toEuler, float seconds);

Tween Scale(SceneObject* object, Vec3 to, float seconds);
Tween Scale(SceneObject* object, Coordinate coordinate, float to, float seconds);

/// Jolts the local position by up to `strength`, fading out. Shakes add up, and leave no offset.
Tween Shake(SceneObject* object, float seconds, float strength, float joltsPerSecond = 10);

/// Moves along a smooth curve through local positions, from the first, at an even speed.
Tween FollowPath(SceneObject* object, std::span<const Vec3> points, float seconds);

} // namespace Tweens

} // namespace Engine
