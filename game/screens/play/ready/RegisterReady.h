#pragma once

namespace OrbPackage::Climbing {

/// The ready panels and the climbing buttons.
void RegisterReady();

} // namespace OrbPackage::Climbing
