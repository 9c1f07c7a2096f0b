/*
 * Hands the wall's types to the engine in one call, grouped as holds, provider parts, builders and
 * snippet events.
 */
#include "game/model/RegisterGame.h"

#include "engine/content/TypeBuilder.h"
#include "game/model/wall/Holder.h"
#include "game/model/wall/HolderEventItem.h"
#include "game/model/wall/HolderProvider.h"
#include "game/model/wall/InfinityStageBuilder.h"
#include "game/model/wall/MatchStageBuilder.h"
#include "game/model/wall/SnippetState.h"
#include "game/model/wall/SpeedStageBuilder.h"

namespace OrbPackage::Climbing {

void RegisterWall()
{
    Engine::Register<Holder, HolderBone, HolderCracked, HolderRhythm, HolderLine>();
    Engine::Register<HolderProvider, HolderActive, HolderActiveSprColor>();
    // These are the concrete builders; ColumnStageBuilder, the base that they share, is not in the
    // list.
    Engine::Register<SpeedStageBuilder, InfinityStageBuilder, MatchStageBuilder>();
    Engine::Register<HolderEventItem, HolderEventSnippet, SnippetState>();
}

} // namespace OrbPackage::Climbing
