#pragma once

namespace OrbPackage::Climbing {

void RegisterOnline();

} // namespace OrbPackage::Climbing
