/*
 * Turns numbers into short display text, draws random values, and defines small serialized value
 * types such as ranges and colors. The integer and floating-point formatters share the templates
 * at the top, so a change there reaches all of them. Random draws come from the one shared
 * generator.
 */
#include "framework/core/util/NumberExtensions.h"

#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/content/TypeBuilder.h"

namespace OrbPackage {
namespace {

using Engine::Random;

constexpr int SecondsPerMinute = 60;
constexpr int SecondsPerHour = 3600;

// The order must stay from largest to smallest, because Shortened stops at the first threshold
// that the number reaches.
constexpr std::pair<std::int64_t, std::string_view> Magnitudes[] = {
    {1'000'000'000'000'000'000, "E"},
    {1'000'000'000'000'000, "P"},
    {1'000'000'000'000, "T"},
    {1'000'000'000, "G"},
    {1'000'000, "M"},
    {1'000, "K"},
};

// Divides by the threshold and keeps at most one decimal: 1,500 becomes "1.5K" and 2,000 becomes
// "2K". Numbers below 1,000 get no suffix.
template <class Number>
std::string Shortened(Number num)
{
    for (const auto& [threshold, suffix] : Magnitudes)
        if (num >= static_cast<Number>(threshold))
            return Engine::Format("{0:0.#}{1}",
                                  static_cast<float>(num) / static_cast<float>(threshold), suffix);
    return Engine::ToText(num, "0.#");
}

template <class Number>
std::string Ordinal(Number num, bool toUpper)
{
    const char* suffix = num == 1 ? "st" : num == 2 ? "nd" : num == 3 ? "rd" : "th";
    return Engine::ToText(num) + (toUpper ? Engine::Text::ToUpper(suffix) : suffix);
}

/// Cuts the decimal digits rather than the binary value, in which 1.3 lies just below 1.3.
std::string LeadingDecimals(float value, int count)
{
    // Takes the digits after the point from a text with nine decimals. For 1.5 and a count of 2,
    // "500000000" is cut to "50"; a count above nine is filled up with zeros.
    std::string digits(Engine::Text::SplitOnce(Engine::ToText(value, "F9"), ".").second);
    digits.resize(count, '0');
    return digits;
}

} // namespace

std::string IntExtension::ToFormatted(int num)
{
    // Widened to 64 bits because the larger thresholds do not fit into an int, and Shortened casts
    // them to the type of the number.
    return Shortened<std::int64_t>(num);
}

void IntExtension::ToFormatted(int num, std::string& builder)
{
    // Replaces what the string held; it does not append.
    builder = ToFormatted(num);
}

std::string IntExtension::ToOrdinal(int num, bool toUpper)
{
    return Ordinal(num, toUpper);
}

bool IntExtension::IsWithin(int value, int minimum, int maximum)
{
    return minimum <= value && value <= maximum;
}

int IntExtension::PickRand(int max)
{
    return Random::Shared().Range(0, max);
}

int IntExtension::PickOne(int start, int length)
{
    // The second argument is a length and not an end: start 5 and length 3 ask for Range(5, 8).
    return Random::Shared().Range(start, start + length);
}

bool IntExtension::ToCoinFlipping(int percent)
{
    // The chance is counted out of 100 here, but out of 1 in FloatExtension.
    return PickRand(100) < percent;
}

std::string LongExtension::ToFormatted(std::int64_t num)
{
    return Shortened(num);
}

void LongExtension::ToFormatted(std::int64_t num, std::string& builder)
{
    builder = ToFormatted(num);
}

std::string LongExtension::ToOrdinal(std::int64_t num, bool toUpper)
{
    return Ordinal(num, toUpper);
}

std::string FloatExtension::ToFormatted(float num)
{
    return Shortened(num);
}

void FloatExtension::ToFormatted(float num, std::string& builder)
{
    builder = ToFormatted(num);
}

std::string FloatExtension::ToTimeFormatted(float seconds, int underDotLength)
{
    // The sign is set aside so that rounding works on the size: -61.2 without decimals becomes
    // "-01:02".
    const float length = std::abs(seconds);
    // Without decimals the time is rounded up, so a countdown at 0.2 seconds still shows "00:01".
    // With decimals it is rounded down, since the digits after the point carry the rest: 61.5 with
    // one decimal gives "01:01.5".
    const int whole = underDotLength == 0 ? Engine::CeilToInt(length) : Engine::FloorToInt(length);

    std::string text = seconds < 0 ? "-" : "";
    // Hours appear only from 3,600 seconds on: 3,725 gives "1:02:05", and 125 gives "02:05".
    if (whole >= SecondsPerHour)
        text += fmt::format("{}:", whole / SecondsPerHour);
    text += fmt::format("{:02}:{:02}", whole % SecondsPerHour / SecondsPerMinute,
                        whole % SecondsPerMinute);
    if (underDotLength > 0)
        text += "." + LeadingDecimals(length, underDotLength);
    return text;
}

bool FloatExtension::IsWithin(float value, float minimum, float maximum)
{
    return minimum <= value && value <= maximum;
}

float FloatExtension::PickRand(float max)
{
    return Random::Shared().Range(0.0f, max);
}

float FloatExtension::PickRandomSpread(float value)
{
    return Random::Shared().Range(-value, value);
}

bool FloatExtension::ToCoinFlipping(float ratio)
{
    return Random::Shared().Value() < ratio;
}

Engine::Vec2 FloatExtension::Deg2Vector2(float degrees)
{
    const float radians = degrees * Engine::DegToRad;
    // The angle runs from the x axis towards the y axis: 0 degrees gives (1, 0), and 90 gives
    // nearly (0, 1).
    return {std::cos(radians), std::sin(radians)};
}

Engine::Vec3 FloatExtension::Deg2Vector3(float degrees)
{
    return {Deg2Vector2(degrees), 0};
}

std::string DoubleExtension::ToFormatted(double num)
{
    return Shortened(num);
}

void DoubleExtension::ToFormatted(double num, std::string& builder)
{
    builder = ToFormatted(num);
}

std::string DoubleExtension::ToOrdinal(double num, bool toUpper)
{
    return Ordinal(num, toUpper);
}

void Range::Describe(Engine::TypeBuilder<Range>& type)
{
    type.Field("min", &Range::min);
    type.Field("max", &Range::max);
}

float Range::PickFloat() const
{
    return Engine::Random::Shared().Range(min, max);
}

int Range::PickInt() const
{
    // Rounds down, also below zero, where -0.5 becomes -1. With min 1 and max 4, a 4 comes out
    // only if the draw is exactly 4.
    return Engine::FloorToInt(PickFloat());
}

Engine::Vec3 Range::PickVector3() const
{
    // Each axis gets a draw of its own, so the points fill a cube instead of lying on its
    // diagonal.
    return {PickFloat(), PickFloat(), PickFloat()};
}

void RangeAnchor::Describe(Engine::TypeBuilder<RangeAnchor>& type)
{
    type.Field("_startAnchor", &RangeAnchor::_startAnchor);
    type.Field("_endAnchor", &RangeAnchor::_endAnchor);
}

float RangeAnchor::Distance() const
{
    // Both anchors must be set. Their positions are read on each call, so the result follows them
    // when they move.
    return glm::distance(_startAnchor->Position(), _endAnchor->Position());
}

Engine::Vec3 RangeAnchor::GetPoint(float ratio) const
{
    return Engine::Lerp(_startAnchor->Position(), _endAnchor->Position(), ratio);
}

void OrbColor::Describe(Engine::TypeBuilder<OrbColor>& type)
{
    type.Field("r", &OrbColor::r);
    type.Field("g", &OrbColor::g);
    type.Field("b", &OrbColor::b);
    type.Field("a", &OrbColor::a);
}

void OrbVector3::Describe(Engine::TypeBuilder<OrbVector3>& type)
{
    type.Field("x", &OrbVector3::x);
    type.Field("y", &OrbVector3::y);
    type.Field("z", &OrbVector3::z);
}

} // namespace OrbPackage
