/*
 * Hands the engine both climber types, the player's and the rival's, in a single call.
 */
#include "game/model/RegisterGame.h"

#include "engine/content/TypeBuilder.h"
#include "game/play/avatar/PlayerControl.h"
#include "game/play/avatar/PlayerRivalControl.h"

namespace OrbPackage::Climbing {

void RegisterClimbers()
{
    Engine::Register<PlayerControl, PlayerRivalControl>();
}

} // namespace OrbPackage::Climbing
