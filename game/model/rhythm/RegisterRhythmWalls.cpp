/*
 * Hands the engine the two song wall builders as component types, in one call.
 */
#include "game/model/RegisterGame.h"

#include "engine/content/TypeBuilder.h"
#include "game/model/rhythm/SwingStageBuilder.h"

namespace OrbPackage::Climbing {

void RegisterRhythmWalls()
{
    Engine::Register<RhythmStageBuilder, MyMusicStageBuilder>();
}

} // namespace OrbPackage::Climbing
