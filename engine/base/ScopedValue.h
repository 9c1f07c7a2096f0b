#pragma once

#include <utility>

namespace Engine {

/// Gives a variable a value until the end of the scope, also when an exception ends it.
template <class T>
class ScopedValue {
public:
    ScopedValue(T& variable, T value)
        : _variable(variable), _earlier(std::exchange(variable, std::move(value)))
    {}
    ScopedValue(const ScopedValue&) = delete;
    ~ScopedValue() { _variable = std::move(_earlier); }

private:
    T& _variable;
    T _earlier;
};

} // namespace Engine
