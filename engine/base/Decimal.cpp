/*
 * Turns numbers into text by way of decimal digits, so that rounding and layout work on the digits
 * themselves. A value is 0.DIGITS times ten to the power of _point, with the sign kept apart and
 * no zeros at the end. ToText picks the way: the shortest form for an empty style, otherwise a
 * picture, either written out in the style or derived from a lettered one. InSections chooses the
 * section by sign, rounds, and hands over to InPicture.
 */
#include "engine/base/Decimal.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"

#include <cmath>

#include <fmt/format.h>

namespace Engine {
namespace {

constexpr int DefaultDecimals = 2;
constexpr int MaxStyleDigits = 99;
constexpr int SmallestPlainExponent = -4;
constexpr int GroupSize = 3;

std::string Grouped(std::string digits)
{
    // Goes from right to left, so that inserted commas do not shift the places still to come:
    // 1234567 gets its commas at 4 and then at 1. Stopping above 0 avoids a comma in front.
    for (auto i = std::ssize(digits) - GroupSize; i > 0; i -= GroupSize)
        digits.insert(i, 1, ',');
    return digits;
}

/// The picture that a lettered style such as "N0" stands for; nothing for any other style.
std::optional<std::string> StandardPicture(std::string_view style)
{
    // Reads the first character, so the style must not be empty; ToText sees to that.
    const bool isWhole = style[0] == 'D' || style[0] == 'd';
    const int usualCount = isWhole ? 1 : DefaultDecimals;
    // A letter alone takes the usual count; a rest that is no number becomes -1 and is turned away
    // below.
    const int count = style.size() == 1 ? usualCount : ParseInt(style.substr(1)).value_or(-1);
    if (count < 0 || count > MaxStyleDigits)
        return std::nullopt;

    const std::string zeros(count, '0');
    if (isWhole)
        return count > 0 ? zeros : "0";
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
        // A section without digit places puts start and end at its size, so all of it becomes the
        // prefix and hasDigits stays false.
        const size_t start = std::min(section.find_first_of("0#."), section.size());
        const size_t end = std::min(section.find_first_not_of(places, start), section.size());
        const auto [whole, fraction] = Text::SplitOnce(section.substr(start, end - start), ".");
        prefix = section.substr(0, start);
        suffix = section.substr(end);
        hasDigits = start < end;
        isGrouped = Text::Contains(whole, ",");
        isPercent = Text::Contains(section, "%");
        // A '#' counts only after a '0': "#,0" asks for at least one digit, "0##" for three.
        for (char place : whole)
            minimumWhole += place == '0' || (place == '#' && minimumWhole > 0);
        // Decimals up to the last '0' are always shown, later ones only if they are needed: "0.0#"
        // has a minimum of 1 and a maximum of 2. Without a '0', npos + 1 wraps to 0.
        minimumDecimals = static_cast<int>(fraction.rfind('0') + 1);
        maximumDecimals = static_cast<int>(fraction.size());
    }

    /// The value that this picture shows for a number.
    Decimal Shown(Decimal number) const
    {
        // Moving the point by two places multiplies by 100. Zero is left out, so that its point
        // stays 0.
        if (isPercent && !number.IsZero())
            number._point += 2;
        return number.Rounded(maximumDecimals);
    }

    // These look into the section's text, which must outlive the picture.
    std::string_view prefix, suffix;
    int minimumWhole = 0, minimumDecimals = 0, maximumDecimals = 0;
    bool hasDigits = false, isGrouped = false, isPercent = false;
};

Decimal::Decimal(std::int64_t number) : _digits(std::to_string(number)), _isNegative(number < 0)
{
    // Taking the minus off the text avoids negating the number, which would overflow for the
    // smallest one.
    if (_isNegative)
        _digits.erase(0, 1);
    _point = static_cast<int>(_digits.size());
    TrimZeros();
}

Decimal::Decimal(double number, int significantDigits)
    : _significantDigits(significantDigits), _isNegative(number < 0)
{
    const std::string scientific = fmt::format("{:.{}e}", std::abs(number), significantDigits - 1);
    const auto [mantissa, exponent] = Text::SplitOnce(scientific, "e");
    _digits = Text::Replace(mantissa, ".", "");
    // Scientific form has one digit before the point, hence the 1: 0.05 has exponent -2, digits
    // "5" and a point of -1.
    _point = *ParseInt(exponent) + 1;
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
    // How many digits stay. This may be negative for a tiny number; then no digit is left, DigitAt
    // gives '0', and the result is zero.
    const int kept = _point + decimals;
    if (kept >= std::ssize(_digits))
        return *this;

    Decimal result = *this;
    result._digits.resize(std::max(kept, 0));
    // Halves go away from zero, as the sign is not looked at. For 9.995 at two decimals, "999" is
    // kept; all the nines fall away, "0" takes their place with the point moved to 2, and adding
    // one gives "1", which is 10.
    if (DigitAt(kept) >= '5') {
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

void Decimal::TrimZeros()
{
    _digits.erase(_digits.find_last_not_of('0') + 1);
    // Zero has one form only, so a negative number that rounds to zero loses its minus.
    if (IsZero()) {
        _point = 0;
        _isNegative = false;
    }
}

std::string Decimal::WholeDigits(int minimumCount) const
{
    std::string digits;
    // Starts left of the digits when more are asked for: 5 with a minimum of 3 gives "005". With a
    // minimum of 0, a number below 1 gives no whole digits.
    for (int i = std::min(0, _point - minimumCount); i < _point; ++i)
        digits += DigitAt(i);
    return digits;
}

std::string Decimal::FractionDigits(int minimumCount) const
{
    std::string digits;
    // A negative point yields the zeros after the decimal point: 0.05 starts at -1 and gives
    // ".05".
    for (int i = _point; i < std::ssize(_digits) || i < _point + minimumCount; ++i)
        digits += DigitAt(i);
    return digits.empty() ? digits : "." + digits;
}

std::string Decimal::InShortestForm() const
{
    const int exponent = _point - 1;
    if (exponent >= SmallestPlainExponent && exponent < _significantDigits)
        return (_isNegative ? "-" : "") + WholeDigits(1) + FractionDigits(0);

    Decimal mantissa = *this;
    // With the point at 1 the exponent is 0, so the inner call takes the plain branch and does not
    // recurse again.
    mantissa._point = 1;
    return fmt::format("{}E{:+03}", mantissa.InShortestForm(), exponent);
}

std::string Decimal::InSections(std::string_view style) const
{
    const auto [positive, others] = Text::SplitOnce(style, ";");
    const auto [negative, zero] = Text::SplitOnce(others, ";");

    // A section for negative numbers brings its own sign, if it wants one; otherwise a minus goes
    // in front.
    const bool hasOwnSign = _isNegative && !negative.empty();
    const Picture picture(hasOwnSign ? negative : positive);
    const Decimal shown = picture.Shown(*this);
    // Tested after rounding: -0.001 in "0.00" counts as zero and shows "0.00", without a minus.
    if (shown.IsZero())
        return shown.InPicture(Picture(zero.empty() ? positive : zero));
    return (_isNegative && !hasOwnSign ? "-" : "") + shown.InPicture(picture);
}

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

} // namespace Engine
