#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <iterator>
#include <string>

// ToFormatted gives the short form of a number, "999", "1.2K" or "2.5G", or puts it in place of
// what a builder holds. ToOrdinal gives "1st", "2nd", "3rd", and "th" after any other number.
// Random picks draw from Engine::Random::Shared().

namespace OrbPackage::IntExtension {

std::string ToFormatted(int num);
void ToFormatted(int num, std::string& builder);
std::string ToOrdinal(int num, bool toUpper);
bool IsWithin(int value, int minimum, int maximum);
/// In [0, max).
int PickRand(int max);
/// In [start, start + length).
int PickOne(int start, int length);
/// True in `percent` cases of a hundred.
bool ToCoinFlipping(int percent);

template <class List>
bool IsInRange(int index, const List& list)
{
    return index >= 0 && index < std::ssize(list);
}

template <class List>
typename List::value_type PickOneOrDefault(int index, const List& list)
{
    return IsInRange(index, list) ? list[index] : typename List::value_type{};
}

} // namespace OrbPackage::IntExtension

namespace OrbPackage::LongExtension {

std::string ToFormatted(std::int64_t num);
void ToFormatted(std::int64_t num, std::string& builder);
std::string ToOrdinal(std::int64_t num, bool toUpper);

} // namespace OrbPackage::LongExtension

namespace OrbPackage::FloatExtension {

std::string ToFormatted(float num);
void ToFormatted(float num, std::string& builder);
/// "01:15", "1:02:05" or "01:05.25". Without decimals the seconds are rounded up, with them cut.
std::string ToTimeFormatted(float seconds, int underDotLength);
bool IsWithin(float value, float minimum, float maximum);
/// In [0, max].
float PickRand(float max);
/// In [-value, value].
float PickRandomSpread(float value);
/// True with that probability.
bool ToCoinFlipping(float ratio);
/// The direction that many degrees anticlockwise from +x.
Engine::Vec2 Deg2Vector2(float degrees);
Engine::Vec3 Deg2Vector3(float degrees);

} // namespace OrbPackage::FloatExtension

namespace OrbPackage::DoubleExtension {

std::string ToFormatted(double num);
void ToFormatted(double num, std::string& builder);
std::string ToOrdinal(double num, bool toUpper);

} // namespace OrbPackage::DoubleExtension
