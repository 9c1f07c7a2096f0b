/*
 * Builds each spread from one scalar draw per component, and takes the angles from x and y alone.
 */
#include "framework/core/util/VectorExtensions.h"

#include "framework/core/util/NumberExtensions.h"

namespace OrbPackage {

Engine::Vec2 Vector2Extension::PickRandomSpread(Engine::Vec2 spread)
{
    return {FloatExtension::PickRandomSpread(spread.x), FloatExtension::PickRandomSpread(spread.y)};
}

float Vector2Extension::Angle(Engine::Vec2 direction)
{
    // atan2 gets x first, so it measures clockwise from +y; the subtraction gives 0 for (1, 0) and
    // 180 for (-1, 0). A zero vector gives 90.
    return (Engine::Pi / 2 - std::atan2(direction.x, direction.y)) * Engine::RadToDeg;
}

Engine::Vec3 Vector3Extension::PickRandomSpread(Engine::Vec3 spread)
{
    return {Vector2Extension::PickRandomSpread(spread), FloatExtension::PickRandomSpread(spread.z)};
}

float Vector3Extension::Angle(Engine::Vec3 direction)
{
    return Vector2Extension::Angle(direction);
}

} // namespace OrbPackage
