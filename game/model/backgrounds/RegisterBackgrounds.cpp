/*
 * Registers with the engine the loaders that bring in a place's scene and the components that move
 * or fill the backdrop within it, for column climbs and songs alike.
 */
#include "game/model/RegisterGame.h"

#include "engine/content/TypeBuilder.h"
#include "game/model/backgrounds/BgControl.h"
#include "game/model/backgrounds/BgLoader.h"
#include "game/model/backgrounds/BgState.h"
#include "game/model/backgrounds/RhythmBgControl.h"

namespace OrbPackage::Climbing {

void RegisterBackgrounds()
{
    Engine::Register<AreaBgLoader, MyMusicBGLoader, SceneryByMode, CameraFollower>();
    Engine::Register<BgState, BgControl, InfinityBgControl>();
    Engine::Register<RhythmBgControl, RhythmPartsInfo, RhythmLandControl>();
}

} // namespace OrbPackage::Climbing
