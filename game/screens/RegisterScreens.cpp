#include "game/screens/RegisterScreens.h"

#include "engine/content/TypeBuilder.h"
#include "game/screens/PMControl.h"
#include "game/screens/PrefLinks.h"
#include "game/screens/lobby/RegisterLobby.h"
#include "game/screens/play/AreaMusic.h"
#include "game/screens/play/display/RegisterDisplay.h"
#include "game/screens/play/ready/RegisterReady.h"

namespace OrbPackage::Climbing {

void RegisterScreens()
{
    Engine::Register<PrefLinks>();
    Engine::Register<PMControl, PrefLinks, AreaMusic>();
    RegisterLobby();
    RegisterReady();
    RegisterDisplay();
}

} // namespace OrbPackage::Climbing
