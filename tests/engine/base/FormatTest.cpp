/*
 * Checks number styles, composite patterns and number parsing, which must give the same text under
 * any process locale.
 */
#include "engine/base/Format.h"

#include <locale>

namespace Engine {
namespace {

TEST(Format, WritesNumbersInEveryStyle)
{
    // Rounding takes halves away from zero and works on the shortest decimal digits: 1.05f is
    // stored slightly below 1.05 yet gives 1.1. Floats keep seven digits, hence 123456800. After a
    // semicolon comes the style for negatives, then one for zero, which also takes values that
    // round to zero.
    const struct {
        std::string_view style;
        FormatArgument value;
        std::string_view text;
    } cases[] = {
        {"0.#", 1.05f, "1.1"},
        {"0.#", 999.95f, "1000"},
        {"0.##", 0.005f, "0.01"},
        {"0.##", -0.004f, "0"},
        {"0.00", 0.0004, "0.00"},
        {"0", -2.5f, "-3"},
        {"0", 123456789.0f, "123456800"},
        {"00", 7, "07"},
        {"#.#", 0.5f, ".5"},
        {"0%", 0.256f, "26%"},
        {"N0", 1234567, "1,234,567"},
        {"n0", INT64_MIN, "-9,223,372,036,854,775,808"},
        {"N", 999.999, "1,000.00"},
        {"D3", -5, "-005"},
        {"+0.##;-0.##", 0.0f, "+0"},
        {"+0.##;-0.##", -1.5f, "-1.5"},
        {"+0.00;-0.00;0", 0.1f, "+0.10"},
        {"+0.00;-0.00;0", -0.001f, "0"},
        {"", 0.1f, "0.1"},
        {"", 1e7f, "1E+07"},
        {"", 0.00001234, "1.234E-05"},
        {"", 1200, "1200"},
        {"0.0", NAN, "NaN"},
    };
    for (const auto& [style, value, text] : cases)
        EXPECT_EQ(ToText(value, style), text) << style;
}

/// A process locale that writes decimal commas and groups with points.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character's value is the group size, so this is the byte 3 and not the digit '3'.
    std::string do_grouping() const override { return "\3"; }
};

TEST(Format, IgnoresTheProcessLocale)
{
    // The locale takes ownership of the facet, so nothing here deletes it.
    const std::locale before = std::locale::global(std::locale(std::locale(), new CommaDecimals));
    const std::string text = Format("{0:0.##} {0:N0} {0}", 1234.5f);
    const auto parsed = ParseFloat("1.5");
    // Restored before the expectations, so that a failure is not reported in the changed locale.
    std::locale::global(before);
    EXPECT_EQ(text, "1234.5 1,235 1234.5");
    EXPECT_EQ(parsed, 1.5f);
}

TEST(Format, FillsItemsAndShowsABadPatternAsItIs)
{
    // Widths count characters, not bytes: the three-byte "한" still gets two spaces to fill 3.
    EXPECT_EQ(Format("{{{1}}} {0:00}|{0,3}|{1,-3}|", 4, "한"), "{한} 04|  4|한  |");
    for (std::string_view bad : {"{1}", "{0", "0}", "{}", "{x}", "{-1}", "{0,99999999}"})
        EXPECT_EQ(Format(bad, 1), bad);
}

TEST(Format, ParsesOnlyWholeFiniteNumbers)
{
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-1.5E+02"), -150.0f);
    for (std::string_view bad : {"", "1,5", "1x", "+-1", "nan", "inf", "1e99"})
        EXPECT_FALSE(ParseFloat(bad)) << bad;
    EXPECT_FALSE(ParseInt("2147483648"));
}

} // namespace
} // namespace Engine
