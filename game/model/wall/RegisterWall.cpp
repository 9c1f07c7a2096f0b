#include "game/model/wall/RegisterWall.h"

#include "engine/content/TypeBuilder.h"
#include "game/model/backgrounds/BgControl.h"
#include "game/model/backgrounds/BgLoader.h"
#include "game/model/backgrounds/BgState.h"
#include "game/model/backgrounds/RhythmBgControl.h"
#include "game/model/obstacles/ObsCtrCrusher.h"
#include "game/model/obstacles/ObsCtrElecShock.h"
#include "game/model/obstacles/ObsCtrWallCrack.h"
#include "game/model/obstacles/ObstacleControl.h"
#include "game/model/obstacles/ObstacleDetect.h"
#include "game/model/obstacles/RockFallControl.h"
#include "game/model/wall/Holder.h"
#include "game/model/wall/HolderProvider.h"
#include "game/model/wall/InfinityStageBuilder.h"
#include "game/model/wall/MatchStageBuilder.h"
#include "game/model/wall/SnippetState.h"
#include "game/model/wall/SpeedStageBuilder.h"
#include "game/play/field/FeverEffectControl.h"
#include "game/play/field/FieldItem.h"
#include "game/play/field/MedalLineControl.h"

namespace OrbPackage::Climbing {

void RegisterWall()
{
    Engine::Register<Holder, HolderBone, HolderCracked, HolderRhythm, HolderLine>();
    Engine::Register<HolderProvider, HolderActive, HolderActiveSprColor>();
    Engine::Register<SpeedStageBuilder, InfinityStageBuilder, MatchStageBuilder>();
    Engine::Register<HolderEventSnippet, SnippetState>();

    Engine::Register<ObstacleComp, ObsCompDestoyable, ObstacleDetect, TriggerComp>();
    Engine::Register<ObsCtrStd, ObsCtrCrusher, ObsCtrWallCrack, ObsTimeDisable>();
    Engine::Register<ObsCtrElecShock, ObsTimePulser, RockFallControl, RockWarningSign>();

    Engine::Register<AreaBgLoader, MyMusicBGLoader, SceneryByMode, CameraFollower>();
    Engine::Register<BgState, BgControl, InfinityBgControl>();
    Engine::Register<RhythmBgControl, RhythmPartsInfo, RhythmLandControl>();

    Engine::Register<FieldItem, FieldItemComp, FieldItemCheckPoint, HideWhileShown>();
    Engine::Register<FeverEffectControl, MedalLineControl>();
}

} // namespace OrbPackage::Climbing
