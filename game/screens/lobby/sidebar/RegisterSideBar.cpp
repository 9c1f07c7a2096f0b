/*
 * Registers the side bar's components together with UIGameServices, the account panel whose
 * methods are defined in SideBar.cpp.
 */
#include "game/screens/lobby/sidebar/RegisterSideBar.h"

#include "engine/content/TypeBuilder.h"
#include "game/screens/lobby/sidebar/SideBar.h"
#include "game/screens/lobby/sidebar/UIGameServices.h"

namespace OrbPackage::Climbing {

void RegisterSideBar()
{
    Engine::Register<UISide, UISelectMain, UIQuickSub, UISideSub, UISubTab, UIGameServices>();
}

} // namespace OrbPackage::Climbing
