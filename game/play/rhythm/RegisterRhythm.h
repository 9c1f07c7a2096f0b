#pragma once

namespace OrbPackage::Climbing {

void RegisterRhythm();

} // namespace OrbPackage::Climbing
