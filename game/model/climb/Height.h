#pragma once

namespace OrbPackage::Climbing {

/// The height that a player is credited with for one step, whatever the wall's spacing.
constexpr float MetresPerStep = 0.5f;

} // namespace OrbPackage::Climbing
