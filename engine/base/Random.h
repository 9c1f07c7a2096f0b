#pragma once

#include "engine/base/Math.h"

#include <cstdint>

namespace Engine {

/// A generator that gives the same numbers for the same seed on every platform (PCG32).
///
/// Game rules draw from `Random::Shared()`. Effects keep a generator of their own, so that what is
/// drawn on screen never changes how a climb goes. A copy is a saved state: assign it to go back.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    /// Seeded differently in every run, until someone calls `Seed`. Main thread only.
    static Random& Shared();

    void Seed(std::uint64_t seed);

    /// In [0, 1].
    float Value();
    /// Includes both ends, which may come in either order.
    float Range(float min, float max);
    /// Includes `min` and excludes `max`, also when `max` is the lower; `min` when they are equal.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    Vec3 OnUnitSphere();
    std::uint32_t NextBits();

private:
    std::uint64_t _state = 0;
};

} // namespace Engine
