/*
 * Passes component types to Engine::Register in three groups: the ready panels with their
 * equipment slot, the stage goal, and what serves the climbing buttons.
 */
#include "game/screens/play/ready/RegisterReady.h"

#include "engine/content/TypeBuilder.h"
#include "game/screens/play/ready/ClimbKeys.h"
#include "game/screens/play/ready/UIFocusBtn.h"
#include "game/screens/play/ready/UIGameControl.h"
#include "game/screens/play/ready/UIGameReadyRhythm.h"
#include "game/screens/play/ready/UIStageGoal.h"

namespace OrbPackage::Climbing {

void RegisterReady()
{
    Engine::Register<UIGameReady, UIGameReadyRhythm, UIGameReadyMyMusic, UIItemEquipSlot>();
    Engine::Register<UIStageGoal>();
    Engine::Register<UIGameControl, ClimbKeys, UIFocusBtn>();
}

} // namespace OrbPackage::Climbing
