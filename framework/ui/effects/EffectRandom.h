#pragma once

#include "engine/base/Random.h"

namespace OrbPackage {

/// The generator for what is only seen or heard, so that it never changes how a game goes.
inline Engine::Random& EffectRandom()
{
    static Engine::Random random;
    return random;
}

/// Each part lies between minus and plus that of `reach`.
inline Engine::Vec3 RandomSpread(Engine::Vec3 reach)
{
    Engine::Random& random = EffectRandom();
    return {random.Range(-reach.x, reach.x), random.Range(-reach.y, reach.y),
            random.Range(-reach.z, reach.z)};
}

} // namespace OrbPackage
