#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

namespace Engine {

/// An enumeration's values, beside their names as one comma-separated text.
struct EnumListing {
    std::string_view names;
    std::vector<int> values;

    template <class Enum>
    EnumListing(std::string_view listedNames, std::initializer_list<Enum> enumerators)
        : names(listedNames)
    {
        for (Enum enumerator : enumerators)
            values.push_back(static_cast<int>(enumerator));
    }
};

} // namespace Engine

/// Lets content and saves name an enumeration's values. Write it after the enumeration (or after
/// the class that holds it), in the same namespace: `ENGINE_ENUM(JudgeType, Miss, Good, Perfect)`.
#define ENGINE_ENUM(Enum, ...)                                                                     \
    [[maybe_unused]] inline ::Engine::EnumListing ListEnumerators(Enum)                            \
    {                                                                                              \
        using enum Enum;                                                                           \
        return {#__VA_ARGS__, {__VA_ARGS__}};                                                      \
    }
