/*
 * Registers the area types and the RhythmCategory model with the engine, in the single call that
 * RegisterAreas offers for this folder.
 */
#include "game/model/RegisterGame.h"

#include "engine/content/TypeBuilder.h"
#include "game/model/areas/Area.h"
#include "game/model/areas/AreaMatch.h"
#include "game/model/areas/AreaRhythm.h"
#include "game/model/areas/AreaSpeed.h"

namespace OrbPackage::Climbing {

void RegisterAreas()
{
    Engine::Register<AreaSpeed, AreaMatch, AreaInfinity, AreaOnlineMatch, AreaRhythm>();
    Engine::Register<RhythmCategory>();
}

} // namespace OrbPackage::Climbing
