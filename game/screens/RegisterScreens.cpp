#include "game/screens/RegisterScreens.h"

namespace OrbPackage::Climbing {

void RegisterScreens() {}

} // namespace OrbPackage::Climbing
