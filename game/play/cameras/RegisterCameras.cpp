/*
 * Registers the camera components in one call; CamLayerControl and CamTrailToPlayerFront have no
 * include of their own name and come in through the other camera headers.
 */
#include "game/model/RegisterGame.h"

#include "engine/content/TypeBuilder.h"
#include "game/play/cameras/CamAnimControl.h"
#include "game/play/cameras/CamFollowControl.h"
#include "game/play/cameras/CamPanOnAreaSelect.h"
#include "game/play/cameras/CamRhythmControl.h"
#include "game/play/cameras/CamUIControl.h"

namespace OrbPackage::Climbing {

void RegisterCameras()
{
    Engine::Register<CamAnimControl, CamFollowControl, CamLayerControl, CamPanOnAreaSelect,
                     CamRhythmControl, CamTrailToPlayerFront, CamUIControl>();
}

} // namespace OrbPackage::Climbing
