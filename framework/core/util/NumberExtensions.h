#pragma once

#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/scene/Component.h"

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

namespace OrbPackage {

/// An authored interval. Random picks include both ends.
struct Range {
    static void Describe(Engine::TypeBuilder<Range>& type);

    float Length() const { return max - min; }
    float Lerp(float t) const { return Engine::Lerp(min, max, t); }
    float PickFloat() const;
    /// The floor of PickFloat, so a whole `max` hardly ever comes.
    int PickInt() const;
    Engine::Vec3 PickVector3() const;

    float min = 0;
    float max = 0;
};

/// The line between two objects, in the world.
struct RangeAnchor {
    static void Describe(Engine::TypeBuilder<RangeAnchor>& type);

    float Distance() const;
    Engine::Vec3 GetPoint(float ratio) const;

    Engine::Handle<Engine::SceneObject> _startAnchor;
    Engine::Handle<Engine::SceneObject> _endAnchor;
};

/// A colour in a form that a save file can hold.
struct OrbColor {
    static void Describe(Engine::TypeBuilder<OrbColor>& type);

    OrbColor() = default;
    OrbColor(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha)
    {}
    explicit OrbColor(Engine::Color color) : OrbColor(color.r, color.g, color.b, color.a) {}

    Engine::Color Color() const { return {r, g, b, a}; }
    void SetColor(Engine::Color color) { *this = OrbColor(color); }

    float r = 0, g = 0, b = 0, a = 0;
};

/// A vector in a form that a save file can hold.
struct OrbVector3 {
    static void Describe(Engine::TypeBuilder<OrbVector3>& type);

    OrbVector3() = default;
    OrbVector3(float right, float up, float forward) : x(right), y(up), z(forward) {}
    explicit OrbVector3(Engine::Vec3 vector) : OrbVector3(vector.x, vector.y, vector.z) {}

    Engine::Vec3 Vector() const { return {x, y, z}; }
    void SetVector(Engine::Vec3 vector) { *this = OrbVector3(vector); }

    float x = 0, y = 0, z = 0;
};

} // namespace OrbPackage
