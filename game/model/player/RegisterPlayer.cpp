/*
 * Hands the player record, its keeper, the settings and the climber model to the engine's type
 * registration in one call.
 */
#include "game/model/RegisterGame.h"

#include "engine/content/TypeBuilder.h"
#include "game/model/player/GameCoreState.h"
#include "game/model/player/PlayerState.h"
#include "game/model/player/PrefStandard.h"
#include "game/model/player/UserData.h"

namespace OrbPackage::Climbing {

void RegisterPlayer()
{
    Engine::Register<UserData, GameCoreState, PrefStandard, PlayerState>();
}

} // namespace OrbPackage::Climbing
