#include "game/screens/RegisterScreens.h"

#include "engine/content/TypeBuilder.h"
#include "game/screens/PrefLinks.h"
#include "game/screens/play/display/RegisterDisplay.h"
#include "game/screens/play/ready/RegisterReady.h"

namespace OrbPackage::Climbing {

void RegisterScreens()
{
    Engine::Register<PrefLinks>();
    RegisterReady();
    RegisterDisplay();
}

} // namespace OrbPackage::Climbing
