#pragma once

namespace OrbPackage::Climbing {

void RegisterResults();

} // namespace OrbPackage::Climbing
