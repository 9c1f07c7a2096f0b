/*
 * Registers the props' component types with the engine in one call. LagSimuator.h also declares
 * HeightToCoin and TimeScaleChange, and PosFollow.h declares LookAtTargetZ, so these need no
 * include of their own here.
 */
#include "game/model/RegisterGame.h"

#include "engine/content/TypeBuilder.h"
#include "game/play/props/BpmScalePulse.h"
#include "game/play/props/ChaPoolOpener.h"
#include "game/play/props/ClimbHelp.h"
#include "game/play/props/GoalCelebration.h"
#include "game/play/props/LagSimuator.h"
#include "game/play/props/PosFollow.h"

namespace OrbPackage::Climbing {

void RegisterProps()
{
    Engine::Register<BpmScalePulse, BuzzerAnim, ChaMapOpener, ChaPoolOpener, ClimbHelp,
                     GoalCelebration, HeightToCoin, LagSimuator, LookAtTargetZ, PosFollow,
                     TimeScaleChange>();
}

} // namespace OrbPackage::Climbing
