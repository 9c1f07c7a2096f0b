/*
 * Decides which kind of value may be passed as another, and turns kinds and values into text.
 */
#include "engine/content/Variant.h"

#include <array>

#include <fmt/format.h>

namespace Engine {

bool Fits(VariantKind given, VariantKind wanted)
{
    return given == wanted || (given == VariantKind::Int && wanted == VariantKind::Float);
}

std::string ToString(VariantKind kind)
{
    // Indexed by the enum's value, so the names must keep the order of VariantKind.
    constexpr std::array Names{"none", "bool", "int", "float", "string", "object"};
    return Names[static_cast<int>(kind)];
}

std::string ToString(const Variant& value)
{
    return std::visit(
        []<class T>(const T& held) -> std::string {
            // None becomes empty text, and a handle tells only whether it refers to something.
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<T, Handle<Object>>)
                return held ? "object" : "null";
            else
                return fmt::format("{}", held);
        },
        value);
}

} // namespace Engine
