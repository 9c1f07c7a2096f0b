#pragma once

#include "engine/base/Assert.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace OrbPackage {

/// The event that models and screens talk through: Add, Remove and Raise are Engine::Event's.
/// It costs nothing until someone listens, and is never saved.
template <class... Args>
class OrbAction : public Engine::Event<Args...> {
public:
    void RemoveAllListener() { this->Clear(); }
};

/// A value that tells its listeners of every write, even of one that changes nothing. Content
/// writes it as the bare value, and only the value is saved.
template <class T>
class Observable {
public:
    using Listener = Engine::Listener<T>;

    static void Describe(Engine::TypeBuilder<Observable>& type);

    const T& Value() const { return _value; }

    void SetValue(T value)
    {
        _value = std::move(value);
        Raise();
    }

    /// A listener that is new is called at once with the current value.
    void Add(const Listener& listener)
    {
        if (_onAction.Add(listener))
            listener(T(_value));
    }

    template <class Target, class Function>
    void Add(Target* target, Function function)
    {
        Add(Listener(target, std::move(function)));
    }

    void Remove(const Listener& listener) { _onAction.Remove(listener); }

    template <class Target, class Method>
    void Remove(Target* target, Method method)
    {
        _onAction.Remove(target, method);
    }

    void RemoveAllOf(const Engine::Object* target) { _onAction.RemoveAllOf(target); }
    void RemoveAllListener() { _onAction.RemoveAllListener(); }
    /// Passes a copy, since a listener may write the value or destroy its owner.
    void Raise() const { _onAction.Raise(T(_value)); }

private:
    OrbAction<T> _onAction;
    T _value{};
};

// Classes rather than aliases, because save files know them by these names.
class ObservableBool final : public Observable<bool> {};
class ObservableInt final : public Observable<int> {};
class ObservableLong final : public Observable<std::int64_t> {};
class ObservableFloat final : public Observable<float> {};
class ObservableDouble final : public Observable<double> {};
class ObservableString final : public Observable<std::string> {};
class ObservableVector2 final : public Observable<Engine::Vec2> {};

/// A read-only value that reads like a field and is worked out on every read, for state that
/// follows something else: a panel's canvas size follows the window. The owner hands over itself
/// and the reading at construction, which ties the property to that object for life; components,
/// which are never copied, are the usual owners.
///
///     ReadOnly<MenuPanel, Engine::Vec2> _CanvasSize{this, [](const MenuPanel& p) { ... }};
///     const Engine::Vec2 size = panel._CanvasSize;
///     const float width = panel._CanvasSize->x;
template <class Owner, class T>
class ReadOnly {
public:
    using Reader = T (*)(const Owner&);

    ReadOnly(const Owner* owner, Reader read) : _owner(owner), _read(read)
    {
        ENGINE_ASSERT(owner && read);
    }
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;

    T Get() const { return _read(*_owner); }
    operator T() const { return Get(); } // NOLINT(google-explicit-constructor): reads as the value
    /// A member of the value, as a field's would be reached.
    auto operator->() const
    {
        if constexpr (std::is_pointer_v<T>)
            return Get();
        else if constexpr (std::is_reference_v<T>)
            return &Get();
        else
            return Arrow{Get()};
    }

private:
    /// Keeps a value worked out for `->` alive until the end of the expression.
    struct Arrow {
        T value;
        const T* operator->() const { return &value; }
    };

    const Owner* _owner;
    Reader _read;
};

} // namespace OrbPackage
