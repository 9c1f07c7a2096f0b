/*
 * Passes the concrete mission components to the engine's registration in one call; the abstract
 * `UIMissionList` is not named itself.
 */
#include "game/screens/lobby/missions/RegisterMissions.h"

#include "engine/content/TypeBuilder.h"
#include "game/screens/lobby/missions/UIMissionList.h"

namespace OrbPackage::Climbing {

void RegisterMissions()
{
    Engine::Register<UISlotMission, UIMissionDailyList, UIMissionAllTimeList, UIMissionBadge,
                     UIMissionTop>();
}

} // namespace OrbPackage::Climbing
