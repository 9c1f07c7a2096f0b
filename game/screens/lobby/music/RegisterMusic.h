#pragma once

namespace OrbPackage::Climbing {

/// The library of the player's own songs, and the screen of one song.
void RegisterMusic();

} // namespace OrbPackage::Climbing
