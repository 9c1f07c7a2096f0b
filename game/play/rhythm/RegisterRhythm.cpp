#include "game/play/rhythm/RegisterRhythm.h"

#include "engine/content/TypeBuilder.h"
#include "game/model/rhythm/SwingStageBuilder.h"
#include "game/play/rhythm/GameControlRhythm.h"
#include "game/play/rhythm/PlayerRhythmControl.h"

namespace OrbPackage::Climbing {

void RegisterRhythm()
{
    Engine::Register<RhythmStageBuilder, MyMusicStageBuilder, GameControlRhythm,
                     PlayerRhythmControl>();
}

} // namespace OrbPackage::Climbing
