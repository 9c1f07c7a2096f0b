/*
 * Registers the hazard component types with the engine, grouped into three calls. The base
 * ObstacleControl is not in the lists, although kinds built on it, such as ObsCtrStd and
 * ObsTimeDisable, are.
 */
#include "game/model/RegisterGame.h"

#include "engine/content/TypeBuilder.h"
#include "game/model/obstacles/ObsCtrCrusher.h"
#include "game/model/obstacles/ObsCtrElecShock.h"
#include "game/model/obstacles/ObsCtrWallCrack.h"
#include "game/model/obstacles/ObstacleControl.h"
#include "game/model/obstacles/ObstacleDetect.h"
#include "game/model/obstacles/RockFallControl.h"

namespace OrbPackage::Climbing {

void RegisterObstacles()
{
    Engine::Register<ObstacleComp, ObsCompDestoyable, ObstacleDetect, TriggerComp>();
    Engine::Register<ObsCtrStd, ObsCtrCrusher, ObsCtrWallCrack, ObsTimeDisable>();
    Engine::Register<ObsCtrElecShock, ObsTimePulser, RockFallControl, RockWarningSign>();
}

} // namespace OrbPackage::Climbing
