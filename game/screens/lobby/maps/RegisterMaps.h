#pragma once

namespace OrbPackage::Climbing {

void RegisterMaps();

} // namespace OrbPackage::Climbing
