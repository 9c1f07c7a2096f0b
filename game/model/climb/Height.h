#pragma once

#include "engine/base/Format.h"

#include <string>

namespace OrbPackage::Climbing {

/// The height that a player is credited with for one step, whatever the wall's spacing.
constexpr float MetresPerStep = 0.5f;

/// How every screen writes a height, so that the climb, its ready panel and its result agree: a
/// half metre shows, a whole metre has no decimals.
inline std::string HeightText(float metres)
{
    return Engine::Format("{0:0.#}m", metres);
}

} // namespace OrbPackage::Climbing
