#pragma once

#include "engine/base/Assert.h"
#include "engine/base/Object.h"

#include <cstddef>
#include <type_traits>
#include <utility>

namespace Engine {

/// A reference that reads as null once its target is destroyed. Keep handles, pass pointers: the
/// two convert both ways, and a pointer is good until the end of the frame.
/// T is an Object or an interface that an Object implements, and may be incomplete.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _id(IdOf(target)) {}

    template <class Derived>
        requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
    Handle(const Handle<Derived>& other) : Handle(other.Get())
    {}

    T* Get() const { return _id.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        ENGINE_ASSERT(_id.IsAlive());
        return *_target;
    }

private:
    static ObjectId IdOf(T* target)
    {
        if (!target)
            return {};
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<const Object*>(target)->Id();
        else
            return dynamic_cast<const Object&>(*target).Id();
    }

    T* _target = nullptr;
    ObjectId _id;
};

/// Wraps a callback so that it does nothing once `owner` is destroyed. For lambdas that capture
/// `this` and are called later: `Load(path, Guarded(this, [this](Clip* clip) { ... }))`.
template <class Callback>
auto Guarded(const Object* owner, Callback callback)
{
    return [owner = Handle<const Object>(owner), callback = std::move(callback)](auto&&... args) {
        if (owner && !owner->IsDestroyed())
            callback(std::forward<decltype(args)>(args)...);
    };
}

} // namespace Engine
