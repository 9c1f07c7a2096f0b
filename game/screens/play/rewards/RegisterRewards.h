#pragma once

namespace OrbPackage::Climbing {

/// The free rewards of the lobby: the advertisement ladder, the lucky wheel, the random box, the
/// trophy road, their tab bars and their badges.
void RegisterRewards();

} // namespace OrbPackage::Climbing
