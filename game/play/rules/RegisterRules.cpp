/*
 * Makes the concrete rules controllers known to the engine; GameControl is abstract and so not
 * listed.
 */
#include "game/model/RegisterGame.h"

#include "engine/content/TypeBuilder.h"
#include "game/play/rules/GameControl.h"
#include "game/play/rules/GameControlMatch.h"

namespace OrbPackage::Climbing {

void RegisterRules()
{
    Engine::Register<GameControlSpeed, GameControlInfinity, GameControlMatch>();
}

} // namespace OrbPackage::Climbing
