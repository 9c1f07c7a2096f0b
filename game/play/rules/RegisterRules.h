#pragma once

namespace OrbPackage::Climbing {

void RegisterRules();

} // namespace OrbPackage::Climbing
