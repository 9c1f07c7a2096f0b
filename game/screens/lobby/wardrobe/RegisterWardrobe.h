#pragma once

namespace OrbPackage::Climbing {

/// The wardrobe's screens and their parts.
void RegisterWardrobe();

} // namespace OrbPackage::Climbing
