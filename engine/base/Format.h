#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// Text for the player, from patterns that translations may hold. Nothing here reads the locale.
//
// A pattern's items are {index}, {index,width} or {index:style}; "{{" and "}}" are braces. A style
// is N, F or D with an optional digit count ("N0" gives 1,234), or a picture of the number such as
// "00", "0.##", "#,0" or "+0.00;-0.00;0" (sections for positive, negative and zero). A float has
// seven significant digits and a double fifteen; decimal rounding takes halves away from zero.

namespace Engine {

/// One value for a pattern. Text is borrowed, so it must outlive the call.
struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(bool flag) : value(flag ? "True" : "False") {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(const char* text) : value(text) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(text) {}

    std::variant<std::int64_t, float, double, std::string_view> value;
};

/// A pattern that is malformed, or names a missing argument, is returned as it is.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments)
{
    return FormatList(pattern, std::array<FormatArgument, sizeof...(Arguments)>{arguments...});
}

/// One value in a style; without a style, in its shortest usual form ("1.5", "1E+20").
std::string ToText(const FormatArgument& argument, std::string_view style = {});

/// The whole text must be one finite number in range; a sign and white space around it are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

} // namespace Engine
