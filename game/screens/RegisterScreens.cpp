#include "game/screens/RegisterScreens.h"

#include "game/screens/play/display/RegisterDisplay.h"
#include "game/screens/play/ready/RegisterReady.h"

namespace OrbPackage::Climbing {

void RegisterScreens()
{
    RegisterReady();
    RegisterDisplay();
}

} // namespace OrbPackage::Climbing
