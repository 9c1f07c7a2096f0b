#pragma once

namespace OrbPackage::Climbing {

/// Makes the classes of `game/model` and `game/play` known by name.
void RegisterGame();

} // namespace OrbPackage::Climbing
