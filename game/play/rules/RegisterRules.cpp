#include "game/play/rules/RegisterRules.h"

#include "engine/content/TypeBuilder.h"
#include "game/play/rivals/GameControlMatchRival.h"
#include "game/play/rules/GameControl.h"
#include "game/play/rules/GameControlMatch.h"

namespace OrbPackage::Climbing {

void RegisterRules()
{
    Engine::Register<GameControl, GameControlMatch, GameControlMatchRival>();
}

} // namespace OrbPackage::Climbing
