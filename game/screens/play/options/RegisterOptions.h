#pragma once

namespace OrbPackage::Climbing {

void RegisterOptions();

} // namespace OrbPackage::Climbing
