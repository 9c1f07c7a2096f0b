/*
 * Hands the types GameState and PrefClimb to the engine's registry in a single call.
 */
#include "game/model/RegisterGame.h"

#include "engine/content/TypeBuilder.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"

namespace OrbPackage::Climbing {

void RegisterClimb()
{
    Engine::Register<GameState, PrefClimb>();
}

} // namespace OrbPackage::Climbing
