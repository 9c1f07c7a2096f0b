#pragma once

#include "engine/base/Math.h"
#include "framework/core/OrbAction.h"

#include <cstdint>
#include <string>

namespace OrbPackage {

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

} // namespace OrbPackage
