#include "game/play/avatar/RegisterClimbers.h"

#include "engine/content/TypeBuilder.h"
#include "game/play/avatar/PlayerControl.h"
#include "game/play/avatar/PlayerRivalControl.h"
#include "game/play/cameras/CamAnimControl.h"
#include "game/play/cameras/CamFollowControl.h"
#include "game/play/cameras/CamPanOnAreaSelect.h"
#include "game/play/cameras/CamRhythmControl.h"
#include "game/play/cameras/CamUIControl.h"
#include "game/play/props/BpmScalePulse.h"
#include "game/play/props/ChaPoolOpener.h"
#include "game/play/props/ClimbHelp.h"
#include "game/play/props/GoalCelebration.h"
#include "game/play/props/LagSimuator.h"
#include "game/play/props/PosFollow.h"
#include "game/play/rig/AccessoryAttachment.h"
#include "game/play/rig/CharComp.h"

namespace OrbPackage::Climbing {

void RegisterClimbers()
{
    Engine::Register<PlayerControl, PlayerRivalControl>();
    Engine::Register<CharComp, AccessoryCloth, AccessotyTrail, BodyScale, ChaTailAnim,
                     CharOption>();
    Engine::Register<CamAnimControl, CamFollowControl, CamLayerControl, CamPanOnAreaSelect,
                     CamRhythmControl, CamTrailToPlayerFront, CamUIControl>();
    Engine::Register<BpmScalePulse, BuzzerAnim, ChaMapOpener, ChaPoolOpener, ClimbHelp,
                     GoalCelebration, HeightToCoin, LagSimuator, LookAtTargetZ, PosFollow,
                     TimeScaleChange>();
}

} // namespace OrbPackage::Climbing
