#pragma once

namespace OrbPackage::Climbing {

/// The pages of missions, their rows, their tab bar and their badge.
void RegisterMissions();

} // namespace OrbPackage::Climbing
