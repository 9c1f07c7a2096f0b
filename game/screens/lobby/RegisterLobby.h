#pragma once

namespace OrbPackage::Climbing {

void RegisterLobby();

} // namespace OrbPackage::Climbing
