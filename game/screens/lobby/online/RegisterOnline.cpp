/*
 * Registers the duel's lobby, its two stands and the cape's capsule in one call, then its two
 * choice lists.
 */
#include "game/screens/lobby/online/RegisterOnline.h"

#include "engine/content/TypeBuilder.h"
#include "game/screens/lobby/online/OnlineLobby.h"

namespace OrbPackage::Climbing {

void RegisterOnline()
{
    Engine::Register<UISelectOnlineMatch, UIOnlineAreaShowcase, UIOnlineRivalShowcase,
                     ShowcaseLandCollider>();
    Engine::Register<UISelectMatchArea, UISelectMatchReward>();
}

} // namespace OrbPackage::Climbing
