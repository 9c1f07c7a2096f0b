#pragma once

namespace OrbPackage::Climbing {

/// The rhythm mode's song picker.
void RegisterSongs();

} // namespace OrbPackage::Climbing
