#pragma once

#include "engine/base/Math.h"

// PickRandomSpread draws each component from between its negative and itself. Angle gives the
// direction of (x, y) in degrees anticlockwise from +x, from -90 (straight down) to 270.

namespace OrbPackage::Vector2Extension {

Engine::Vec2 PickRandomSpread(Engine::Vec2 spread);
float Angle(Engine::Vec2 direction);

} // namespace OrbPackage::Vector2Extension

namespace OrbPackage::Vector3Extension {

Engine::Vec3 PickRandomSpread(Engine::Vec3 spread);
float Angle(Engine::Vec3 direction);

} // namespace OrbPackage::Vector3Extension
