#pragma once

#include "engine/base/Math.h"
#include "engine/base/Object.h"

namespace OrbPackage {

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
