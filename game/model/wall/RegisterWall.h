#pragma once

namespace OrbPackage::Climbing {

/// Holds, builders, snippets, hazards, backgrounds and the items that lie on the wall.
void RegisterWall();

} // namespace OrbPackage::Climbing
