/*
 * Steps a 64-bit state and scrambles it into 32-bit numbers, from which all floats, integers and
 * points are derived.
 */
#include "engine/base/Random.h"

#include <bit>
#include <cmath>
#include <random>

namespace Engine {
namespace {

constexpr std::uint64_t Multiplier = 6364136223846793005u;
constexpr std::uint64_t Increment = 1442695040888963407u;
/// The most bits that a float holds exactly.
constexpr int FloatBits = 24;

} // namespace

Random& Random::Shared()
{
    static Random shared{std::random_device{}()};
    return shared;
}

void Random::Seed(std::uint64_t seed)
{
    // One output is dropped so that the seed is multiplied into the state before a number is used.
    _state = seed + Increment;
    NextBits();
}

std::uint32_t Random::NextBits()
{
    const std::uint64_t state = _state;
    _state = state * Multiplier + Increment;
    const auto mixed = static_cast<std::uint32_t>(((state >> 18) ^ state) >> 27);
    return std::rotr(mixed, static_cast<int>(state >> 59));
}

float Random::Value()
{
    // Dividing the top 24 bits by 16777215 makes both 0 and 1 reachable.
    return static_cast<float>(NextBits() >> (32 - FloatBits)) / ((1 << FloatBits) - 1);
}

float Random::Range(float min, float max)
{
    return Clamp(LerpUnclamped(min, max, Value()), std::min(min, max), std::max(min, max));
}

int Random::Range(int min, int max)
{
    const auto count = static_cast<std::uint64_t>(std::abs(std::int64_t{max} - min));
    // Scales 32 bits to [0, count) without a modulo: for a count of 10, 0x80000000 gives 5.
    const auto offset = static_cast<std::int64_t>((NextBits() * count) >> 32);
    return static_cast<int>(max < min ? min - offset : min + offset);
}

Vec2 Random::InsideUnitCircle()
{
    const float angle = Range(0.0f, 2 * Pi);
    // The square root spreads points evenly over the area; without it they crowd at the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 Random::OnUnitSphere()
{
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Pi);
    const float radius = std::sqrt(1 - z * z);
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

} // namespace Engine
