#pragma once

namespace OrbPackage::Climbing {

void RegisterShop();

} // namespace OrbPackage::Climbing
