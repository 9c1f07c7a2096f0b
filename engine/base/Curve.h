#pragma once

#include <vector>

namespace Engine {

/// How a curve goes on beyond its first or last key.
enum class WrapMode { Clamp, Loop, PingPong };

/// Tangents are slopes, in value per unit of time. An infinite one holds the earlier key's value.
struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const CurveKey&) const = default;
};

/// A function of one float, made of Hermite segments between keys in order of time.
struct Curve {
    std::vector<CurveKey> keys;
    WrapMode wrapBefore = WrapMode::Clamp;
    WrapMode wrapAfter = WrapMode::Clamp;

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    /// The time of the last key; 0 without keys.
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
    /// Sets every tangent so that straight lines join the keys.
    void Straighten();

    bool operator==(const Curve&) const = default;
};

} // namespace Engine
