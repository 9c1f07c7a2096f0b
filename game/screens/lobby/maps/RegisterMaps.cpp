/*
 * Registers the lobby's concrete map, picker and slot components with the engine in one call; a
 * new one needs its own Describe and a place in these lists.
 */
#include "game/screens/lobby/maps/RegisterMaps.h"

#include "engine/content/TypeBuilder.h"
#include "game/screens/lobby/maps/AreaPickers.h"
#include "game/screens/lobby/maps/StageMaps.h"
#include "game/screens/lobby/maps/StagePickers.h"

namespace OrbPackage::Climbing {

void RegisterMaps()
{
    Engine::Register<SpeedStageObj, MatchStageObj, InfinityStageObj, RhythmStageObj>();
    Engine::Register<UISpeedAreaSelect, UIMatchAreaSelect, UIInfinityAreaSelect>();
    Engine::Register<SpeedAreaSlot, MatchAreaSlot, InfinityAreaSlot>();
    Engine::Register<UISpeedStageSelect, UIMatchStageSelect, SpeedStageSlot, MatchStageSlot>();
}

} // namespace OrbPackage::Climbing
