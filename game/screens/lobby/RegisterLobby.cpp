#include "game/screens/lobby/RegisterLobby.h"

#include "engine/content/TypeBuilder.h"
#include "game/screens/lobby/UIModeCard.h"
#include "game/screens/lobby/UIQuickStart.h"
#include "game/screens/lobby/UISelectGame.h"
#include "game/screens/lobby/UIStageInfoObj.h"
#include "game/screens/lobby/wardrobe/RegisterWardrobe.h"

namespace OrbPackage::Climbing {

void RegisterLobby()
{
    Engine::Register<UISelectGame, UIQuickStart, UIStageInfoObj, UIModeCard>();
    RegisterWardrobe();
}

} // namespace OrbPackage::Climbing
