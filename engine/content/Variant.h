#pragma once

#include "engine/base/Handle.h"

#include <string>
#include <variant>

namespace Engine {

/// An argument or result of a method that is called by name, or a state machine's variable.
using Variant = std::variant<std::monostate, bool, int, float, std::string, Handle<Object>>;

/// In the order of Variant's alternatives.
enum class VariantKind { None, Bool, Int, Float, String, Object };

inline VariantKind KindOf(const Variant& value)
{
    return static_cast<VariantKind>(value.index());
}

/// Whether a value of one kind may be passed as the other: the same kind, or an int as a float.
bool Fits(VariantKind given, VariantKind wanted);
std::string ToString(VariantKind kind);
std::string ToString(const Variant& value);

/// Reads a Variant as a parameter type; a value of another kind gives the type's default.
template <class T>
T VariantAs(const Variant& value)
{
    if constexpr (std::is_pointer_v<T>) {
        const auto* handle = std::get_if<Handle<Object>>(&value);
        return handle ? dynamic_cast<T>(handle->Get()) : nullptr;
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        if constexpr (std::is_floating_point_v<T>)
            if (const auto* number = std::get_if<float>(&value))
                return static_cast<T>(*number);
        if (const auto* flag = std::get_if<bool>(&value))
            return static_cast<T>(*flag);
        const auto* whole = std::get_if<int>(&value);
        return whole ? static_cast<T>(*whole) : T{};
    } else {
        const auto* text = std::get_if<std::string>(&value);
        return text ? T(*text) : T{};
    }
}

template <class T>
Variant ToVariant(const T& value)
{
    if constexpr (std::is_same_v<T, bool>)
        return value;
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return static_cast<int>(value);
    else if constexpr (std::is_floating_point_v<T>)
        return static_cast<float>(value);
    else if constexpr (std::is_pointer_v<T>)
        return Handle<Object>(value);
    else
        return std::string(value);
}

} // namespace Engine
