#pragma once

#include "engine/base/Handle.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// What makes two listeners the same: their target and their function.
struct ListenerKey {
    ObjectId target;
    std::array<std::byte, 16> function{};

    template <class Function>
    static ListenerKey Of(const Object* target, Function function)
    {
        ListenerKey key{target ? target->Id() : ObjectId{}};
        static_assert(sizeof function <= sizeof key.function);
        std::memcpy(key.function.data(), static_cast<const void*>(&function), sizeof function);
        return key;
    }
    bool operator==(const ListenerKey&) const = default;
};

/// A member function with its target, or a free function. Comparable, and silent once its target
/// is destroyed.
template <class... Args>
class Listener {
public:
    template <class Target, class Method>
        requires std::is_member_function_pointer_v<Method>
    Listener(Target* target, Method method)
        : _key(ListenerKey::Of(target, method)),
          _target(target),
          _call([target, method](const Args&... args) { (target->*method)(args...); })
    {}

    template <class... Parameters>
    Listener(void (*function)(Parameters...))
        : _key(ListenerKey::Of(nullptr, function)), _call(function)
    {}

    /// A lambda that lives as long as `owner`. It equals no other listener; RemoveAllOf removes it.
    Listener(const Object* owner, std::function<void(const Args&...)> lambda)
        : _key{owner->Id()}, _target(owner), _call(std::move(lambda)), _isComparable(false)
    {}

    bool IsAlive() const
    {
        return _key.target == ObjectId{} || (_target && !_target->IsDestroyed());
    }
    bool BelongsTo(const Object* target) const { return _key.target == target->Id(); }
    bool operator==(const Listener& other) const { return _isComparable && _key == other._key; }

    void operator()(const Args&... args) const
    {
        if (IsAlive())
            _call(args...);
    }

private:
    ListenerKey _key;
    Handle<const Object> _target;
    std::function<void(const Args&...)> _call;
    bool _isComparable = true;
};

/// A list of listeners: `event.Add(this, &Gauge::OnPowerChanged)`, `event.Add(&FreeFunction)` or
/// `event.Add(this, [this](int value) { ... })`. Raise walks a snapshot, so listeners may add and
/// remove listeners, or destroy the event's owner.
template <class... Args>
class Event {
public:
    using ListenerType = Listener<Args...>;

    /// False when an equal listener is there already.
    bool Add(const ListenerType& listener)
    {
        if (_listeners && std::ranges::find(*_listeners, listener) != _listeners->end())
            return false;
        auto longer = CopyWithout([](const ListenerType&) { return false; });
        longer->push_back(listener);
        _listeners = std::move(longer);
        return true;
    }

    template <class Target, class Function>
    bool Add(Target* target, Function function)
    {
        return Add(ListenerType(target, std::move(function)));
    }

    void Remove(const ListenerType& listener)
    {
        _listeners = CopyWithout([&](const ListenerType& other) { return other == listener; });
    }

    template <class Target, class Method>
    void Remove(Target* target, Method method)
    {
        Remove(ListenerType(target, method));
    }

    void RemoveAllOf(const Object* target)
    {
        _listeners =
            CopyWithout([&](const ListenerType& other) { return other.BelongsTo(target); });
    }

    void Clear() { _listeners.reset(); }

    void Raise(const Args&... args) const
    {
        if (const auto snapshot = _listeners)
            for (const ListenerType& listener : *snapshot)
                listener(args...);
    }

private:
    using List = std::vector<ListenerType>;

    /// Also leaves out listeners whose targets are gone, so that a long-lived event does not grow.
    template <class Predicate>
    std::shared_ptr<List> CopyWithout(Predicate isLeftOut) const
    {
        auto copy = std::make_shared<List>();
        if (_listeners)
            for (const ListenerType& listener : *_listeners)
                if (listener.IsAlive() && !isLeftOut(listener))
                    copy->push_back(listener);
        return copy;
    }

    std::shared_ptr<const List> _listeners;
};

} // namespace Engine
