#pragma once

/// What a climb reads for itself (its place, its screens, its results) is let go once the player
/// is back in the lobby, so that the lobby holds the same after two hundred climbs as after ten.
/// The climb scenes, and what they name, were read before the climb began and stay: every climb
/// needs them, and reading them again would keep the cover up longer.
namespace OrbPackage::Climbing::ClimbContent {

/// From start-up on, for the rest of the run.
void Watch();

} // namespace OrbPackage::Climbing::ClimbContent
