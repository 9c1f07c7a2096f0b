/*
 * Registers the rival's rules component, GameControlMatchRival, with the engine.
 */
#include "game/model/RegisterGame.h"

#include "engine/content/TypeBuilder.h"
#include "game/play/rivals/GameControlMatchRival.h"

namespace OrbPackage::Climbing {

void RegisterRivals()
{
    Engine::Register<GameControlMatchRival>();
}

} // namespace OrbPackage::Climbing
