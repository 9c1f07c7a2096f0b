#pragma once

#include "game/model/player/PlayerState.h"

namespace OrbPackage::Climbing {

/// Rich text with a line for the climber's strength, and one for each other stat that is not the
/// standard one.
std::string GetChaInfo(const PlayerState& climber);

} // namespace OrbPackage::Climbing
