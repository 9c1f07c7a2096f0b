/*
 * Binds the link from a hurting part to its hazard's ObstacleControl under a name for content.
 */
#include "game/model/obstacles/ObstacleComp.h"

#include "engine/content/TypeBuilder.h"
#include "game/model/obstacles/ObstacleControl.h"

namespace OrbPackage::Climbing {

void ObstacleComp::Describe(Engine::TypeBuilder<ObstacleComp>& type)
{
    type.Field("_obstacleControl", &ObstacleComp::_obstacleControl);
}

} // namespace OrbPackage::Climbing
