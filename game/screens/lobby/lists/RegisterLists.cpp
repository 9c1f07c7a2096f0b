/*
 * Registers the two slot types and the five concrete pickers with the engine; their shared base
 * classes are not registered.
 */
#include "game/screens/lobby/lists/RegisterLists.h"

#include "engine/content/TypeBuilder.h"
#include "game/screens/lobby/lists/ListPickers.h"

namespace OrbPackage::Climbing {

void RegisterLists()
{
    Engine::Register<UISlotArea, UISlotStage>();
    Engine::Register<UISelectSpeed, UISelectMatch, UISelectInfinity>();
    Engine::Register<UISelectSpeedStep, UISelectMatchStep>();
}

} // namespace OrbPackage::Climbing
