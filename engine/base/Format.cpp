/*
 * Turns numbers and text into strings for the player, and parses numbers back. FormatList copies a
 * pattern and hands what stands between braces to AppendItem, which gets the argument's text from
 * ToText and pads it. Finite numbers become a Decimal, a digit string with a point position, so
 * that rounding and padding are edits of decimal digits. An empty style gives the shortest form; a
 * lettered one is first expanded into a picture, and InSections then picks a section, rounds and
 * writes. The number parsers share one template, which this code also uses for indexes, widths,
 * digit counts and exponents.
 */
#include "engine/base/Format.h"

#include "engine/base/Assert.h"
#include "engine/base/Text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace Engine {

/// A finite number as decimal digits, on which the formatter rounds. Rounding the binary value
/// would turn 1.05f, which is stored as 1.04999995, into "1.0".
class Decimal {
public:
    explicit Decimal(std::int64_t number);
    Decimal(double number, int significantDigits);

    /// The styles are described in Format.h.
    std::string ToText(std::string_view style) const;

private:
    struct Picture;

    bool IsZero() const { return _digits.empty(); }
    // Positions outside the stored digits read as '0', which lets the writers below pad on both
    // sides without special cases.
    char DigitAt(int position) const;
    Decimal Rounded(int decimals) const;
    void TrimZeros();
    std::string WholeDigits(int minimumCount) const;
    std::string FractionDigits(int minimumCount) const;
    std::string InShortestForm() const;
    std::string InSections(std::string_view style) const;
    std::string InPicture(const Picture& picture) const;

    /// Without zeros at either end.
    std::string _digits;
    /// How many digits stand before the point; may lie outside `_digits` on either side.
    int _point = 0;
    // The largest 64-bit integer has 19 digits, so whole numbers are never written with an
    // exponent.
    int _significantDigits = 19;
    bool _isNegative = false;
};

namespace {

constexpr int DefaultDecimals = 2;
constexpr int MaxStyleDigits = 99;
constexpr int SmallestPlainExponent = -4;
constexpr int GroupSize = 3;

// Works from the right, so earlier insertions don't shift later ones: "1234567" becomes
// "1234,567", then "1,234,567". Three digits or fewer stay as they are.
std::string Grouped(std::string digits)
{
    for (auto i = std::ssize(digits) - GroupSize; i > 0; i -= GroupSize)
        digits.insert(i, 1, ',');
    return digits;
}

/// The picture that a lettered style such as "N0" stands for; nothing for any other style.
std::optional<std::string> StandardPicture(std::string_view style)
{
    // Reads the first character, so the style must not be empty; ToText handles that case before
    // it calls this.
    const bool isWhole = style[0] == 'D' || style[0] == 'd';
    const int usualCount = isWhole ? 1 : DefaultDecimals;
    // A tail that is not a number gives -1 and so no standard picture, which leaves a style such
    // as "0.00" to be read as a picture itself.
    const int count = style.size() == 1 ? usualCount : ParseInt(style.substr(1)).value_or(-1);
    if (count < 0 || count > MaxStyleDigits)
        return std::nullopt;

    const std::string zeros(count, '0');
    if (isWhole)
        return count > 0 ? zeros : "0";
    // With "N0" the picture ends in a bare point, which allows no decimals: 1234.5 is shown as
    // 1,235.
    if (style[0] == 'N' || style[0] == 'n')
        return "#,0." + zeros;
    if (style[0] == 'F' || style[0] == 'f')
        return "0." + zeros;
    return std::nullopt;
}

} // namespace

/// One section of a style: a run of digit places, with literal text before and after it.
struct Decimal::Picture {
    explicit Picture(std::string_view section)
    {
        constexpr std::string_view places = "0#.,";
        // A comma can't start the run, so one in the leading text stays literal. Without any digit
        // place, start and end both become the section's size and the whole section is prefix.
        const size_t start = std::min(section.find_first_of("0#."), section.size());
        const size_t end = std::min(section.find_first_not_of(places, start), section.size());
        const auto [whole, fraction] = Text::SplitOnce(section.substr(start, end - start), ".");
        prefix = section.substr(0, start);
        suffix = section.substr(end);
        hasDigits = start < end;
        isGrouped = Text::Contains(whole, ",");
        isPercent = Text::Contains(section, "%");
        // Once a '0' was seen, each later '#' counts as well, because a digit must stand there:
        // "#,0" needs one digit, "0#" two and "##" none.
        for (char place : whole)
            minimumWhole += place == '0' || (place == '#' && minimumWhole > 0);
        // Places up to the last '0' are required and the rest are optional, so "0.0#" shows one or
        // two decimals. Without a '0', rfind gives npos, and adding 1 wraps it to 0.
        minimumDecimals = static_cast<int>(fraction.rfind('0') + 1);
        maximumDecimals = static_cast<int>(fraction.size());
    }

    /// The value that this picture shows for a number.
    Decimal Shown(Decimal number) const
    {
        // Moving the point two places multiplies by 100, so 0.25 becomes 25. Zero must keep its
        // point at 0, or it would be written as "00".
        if (isPercent && !number.IsZero())
            number._point += 2;
        return number.Rounded(maximumDecimals);
    }

    std::string_view prefix, suffix;
    int minimumWhole = 0, minimumDecimals = 0, maximumDecimals = 0;
    bool hasDigits = false, isGrouped = false, isPercent = false;
};

Decimal::Decimal(std::int64_t number) : _digits(std::to_string(number)), _isNegative(number < 0)
{
    // Dropping the minus from the text, rather than negating the number, also works for the
    // smallest 64-bit integer.
    if (_isNegative)
        _digits.erase(0, 1);
    // The point is set before trimming, which shortens the digits but not the value: 1200 is kept
    // as "12" with the point at 4.
    _point = static_cast<int>(_digits.size());
    TrimZeros();
}

Decimal::Decimal(double number, int significantDigits)
    : _significantDigits(significantDigits), _isNegative(number < 0)
{
    // Scientific form puts a nonzero digit first for any number but zero, so no leading zeros get
    // in. With seven digits 1.05f gives "1.050000e+00", stored as "105" with the point at 1; 0.05
    // is stored as "5" with the point at -1.
    const std::string scientific = fmt::format("{:.{}e}", std::abs(number), significantDigits - 1);
    const auto [mantissa, exponent] = Text::SplitOnce(scientific, "e");
    _digits = Text::Replace(mantissa, ".", "");
    const std::optional<int> power = ParseInt(exponent);
    ENGINE_ASSERT(power && "the scientific form always has an exponent");
    _point = *power + 1;
    TrimZeros();
}

std::string Decimal::ToText(std::string_view style) const
{
    if (style.empty())
        return InShortestForm();
    if (const auto picture = StandardPicture(style))
        return InSections(*picture);
    return InSections(style);
}

char Decimal::DigitAt(int position) const
{
    return position >= 0 && position < std::ssize(_digits) ? _digits[position] : '0';
}

Decimal Decimal::Rounded(int decimals) const
{
    // The count of leading digits that survive. It is negative when even the first dropped place
    // lies before the stored digits, as for 0.004 at one decimal; DigitAt then reads '0' and the
    // result is zero.
    const int kept = _point + decimals;
    if (kept >= std::ssize(_digits))
        return *this;

    Decimal result = *this;
    result._digits.resize(std::max(kept, 0));
    if (DigitAt(kept) >= '5') {
        // Nines that would carry become zeros, which are not stored, so they are simply cut and
        // the digit before them can be raised without passing '9'. If nothing is left, a new
        // leading digit is needed: 9.96 at one decimal goes from "99" to "0" with the point moved
        // to 2, then to "1", which is 10.
        result._digits.erase(result._digits.find_last_not_of('9') + 1);
        if (result._digits.empty()) {
            result._digits = "0";
            ++result._point;
        }
        ++result._digits.back();
    }
    result.TrimZeros();
    return result;
}

// Zero has one form, with no digits, no sign and the point at 0. This is why a small negative
// number that rounds to zero shows no minus.
void Decimal::TrimZeros()
{
    _digits.erase(_digits.find_last_not_of('0') + 1);
    if (IsZero()) {
        _point = 0;
        _isNegative = false;
    }
}

std::string Decimal::WholeDigits(int minimumCount) const
{
    std::string digits;
    // Starts before the first digit when more places are required: 5 with a minimum of three reads
    // positions -2 to 0 and gives "005".
    for (int i = std::min(0, _point - minimumCount); i < _point; ++i)
        digits += DigitAt(i);
    return digits;
}

std::string Decimal::FractionDigits(int minimumCount) const
{
    std::string digits;
    // A negative point yields the zeros after the decimal point, so 0.05 gives ".05". With no
    // digits to write, the point is left out too.
    for (int i = _point; i < std::ssize(_digits) || i < _point + minimumCount; ++i)
        digits += DigitAt(i);
    return digits.empty() ? digits : "." + digits;
}

std::string Decimal::InShortestForm() const
{
    const int exponent = _point - 1;
    if (exponent >= SmallestPlainExponent && exponent < _significantDigits)
        return (_isNegative ? "-" : "") + WholeDigits(1) + FractionDigits(0);

    // With its point at 1 the mantissa has exponent 0, so the call below takes the plain branch
    // and doesn't recurse again. The mantissa also carries the sign.
    Decimal mantissa = *this;
    mantissa._point = 1;
    return fmt::format("{}E{:+03}", mantissa.InShortestForm(), exponent);
}

std::string Decimal::InSections(std::string_view style) const
{
    const auto [positive, others] = Text::SplitOnce(style, ";");
    const auto [negative, zero] = Text::SplitOnce(others, ";");

    // A negative section is expected to write its own sign; a minus is added only when the
    // positive section has to serve for a negative number.
    const bool hasOwnSign = _isNegative && !negative.empty();
    const Picture picture(hasOwnSign ? negative : positive);
    const Decimal shown = picture.Shown(*this);
    // Tested after rounding: -0.001 in "+0.00;-0.00;0" is shown by the zero section as "0", and in
    // "0.00" as "0.00".
    if (shown.IsZero())
        return shown.InPicture(Picture(zero.empty() ? positive : zero));
    return (_isNegative && !hasOwnSign ? "-" : "") + shown.InPicture(picture);
}

// Writes no sign and doesn't round; InSections does both. A picture without digit places gives
// just its literal text.
std::string Decimal::InPicture(const Picture& picture) const
{
    std::string text(picture.prefix);
    if (picture.hasDigits) {
        const std::string whole = WholeDigits(picture.minimumWhole);
        text += picture.isGrouped ? Grouped(whole) : whole;
        text += FractionDigits(picture.minimumDecimals);
    }
    return text.append(picture.suffix);
}

namespace {

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;
constexpr int MaxWidth = 1000;

std::string RealToText(double number, int significantDigits, std::string_view style)
{
    // These have no decimal digits, so they must be caught before a Decimal is made; the style is
    // ignored for them.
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
    // The style is split off first because it may hold commas itself: "0,8:#,0" has width 8 and
    // style "#,0".
    const auto [place, style] = Text::SplitOnce(item, ":");
    const auto [indexText, widthText] = Text::SplitOnce(place, ",");
    const int index = ParseInt(indexText).value_or(-1);
    const std::optional<int> width = widthText.empty() ? 0 : ParseInt(widthText);
    if (index < 0 || index >= std::ssize(arguments))
        return false;
    // Bounds the padding that a pattern can ask for, and keeps the smallest int away from std::abs
    // below, where it would overflow.
    if (!width || *width < -MaxWidth || *width > MaxWidth)
        return false;

    const std::string text = ToText(arguments[index], style);
    const std::string padding(std::max(0, std::abs(*width) - Text::Length(text)), ' ');
    // A negative width puts the text on the left, a positive one on the right. Longer text is not
    // cut.
    result += *width < 0 ? text + padding : padding + text;
    return true;
}

template <class Number>
std::optional<Number> Parse(std::string_view text)
{
    text = Text::Trim(text);
    // from_chars takes no plus sign, so it is removed here. "+-5" keeps its plus and therefore
    // fails instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    Number number{};
    const char* end = text.data() + text.size();
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): it is given the end.
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Refuses trailing characters, as in "12px", and the words for infinity and not-a-number,
    // which from_chars accepts for real numbers.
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
            // A lone closing brace, an item without an end or an item that can't be written
            // abandons the partial result.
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
    // A float is told apart from a double so that the digits beyond its precision are rounded
    // away.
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
