#include "engine/base/Format.h"

#include "engine/base/Decimal.h"
#include "engine/base/Text.h"

#include <charconv>
#include <cmath>

namespace Engine {
namespace {

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;
constexpr int MaxWidth = 1000;

std::string RealToText(double number, int significantDigits, std::string_view style)
{
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    return Decimal(number, significantDigits).ToText(style);
}

/// Writes an item, given what stands between its braces.
bool AppendItem(std::string& result, std::string_view item,
                std::span<const FormatArgument> arguments)
{
    const auto [place, style] = Text::SplitOnce(item, ":");
    const auto [indexText, widthText] = Text::SplitOnce(place, ",");
    const int index = ParseInt(indexText).value_or(-1);
    const std::optional<int> width = widthText.empty() ? 0 : ParseInt(widthText);
    if (index < 0 || index >= std::ssize(arguments))
        return false;
    if (!width || *width < -MaxWidth || *width > MaxWidth)
        return false;

    const std::string text = ToText(arguments[index], style);
    const std::string padding(std::max(0, std::abs(*width) - Text::Length(text)), ' ');
    result += *width < 0 ? text + padding : padding + text;
    return true;
}

template <class Number>
std::optional<Number> Parse(std::string_view text)
{
    text = Text::Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments)
{
    std::string result;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char symbol = pattern[i];
        if (symbol != '{' && symbol != '}') {
            result += symbol;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == symbol) {
            result += pattern[++i];
        } else {
            const size_t close = pattern.find('}', i);
            if (symbol == '}' || close == pattern.npos ||
                !AppendItem(result, pattern.substr(i + 1, close - i - 1), arguments))
                return std::string(pattern);
            i = close;
        }
    }
    return result;
}

std::string ToText(const FormatArgument& argument, std::string_view style)
{
    if (const auto* whole = std::get_if<std::int64_t>(&argument.value))
        return Decimal(*whole).ToText(style);
    if (const auto* single = std::get_if<float>(&argument.value))
        return RealToText(*single, FloatDigits, style);
    if (const auto* real = std::get_if<double>(&argument.value))
        return RealToText(*real, DoubleDigits, style);
    return std::string(std::get<std::string_view>(argument.value));
}

std::optional<int> ParseInt(std::string_view text)
{
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text)
{
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    return Parse<double>(text);
}

} // namespace Engine
