#include "game/screens/RegisterScreens.h"

#include "engine/content/TypeBuilder.h"
#include "game/screens/PMControl.h"
#include "game/screens/PrefLinks.h"
#include "game/screens/lobby/RegisterLobby.h"
#include "game/screens/lobby/missions/RegisterMissions.h"
#include "game/screens/lobby/sidebar/RegisterSideBar.h"
#include "game/screens/play/AreaMusic.h"
#include "game/screens/play/display/RegisterDisplay.h"
#include "game/screens/play/notices/RegisterNotices.h"
#include "game/screens/play/options/RegisterOptions.h"
#include "game/screens/play/ready/RegisterReady.h"
#include "game/screens/play/results/RegisterResults.h"
#include "game/screens/play/rewards/RegisterRewards.h"
#include "game/screens/play/shop/RegisterShop.h"

namespace OrbPackage::Climbing {

void RegisterScreens()
{
    Engine::Register<PMControl, PrefLinks, AreaMusic>();
    RegisterLobby();
    RegisterSideBar();
    RegisterMissions();
    RegisterReady();
    RegisterDisplay();
    RegisterResults();
    RegisterNotices();
    RegisterRewards();
    RegisterShop();
    RegisterOptions();
}

} // namespace OrbPackage::Climbing
