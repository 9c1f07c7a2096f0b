/*
 * Registers the fields of the duel wall by name, after those of the shared Area base. The heights
 * and the rock ratio are single values here, not curves, since the area holds one wall and no list
 * of stages.
 */
#include "game/model/areas/AreaOnlineMatch.h"

#include "engine/content/TypeBuilder.h"
#include "framework/ui/effects/RenderSettingGrab.h"

namespace OrbPackage::Climbing {

void AreaOnlineMatch::Describe(Engine::TypeBuilder<AreaOnlineMatch>& type)
{
    type.Base<Area>();
    type.Field("_isPreDesignedMode", &AreaOnlineMatch::_isPreDesignedMode);
    type.Field("_goalHeight", &AreaOnlineMatch::_goalHeight);
    type.Field("_straightMinHeight", &AreaOnlineMatch::_straightMinHeight);
    type.Field("_straightMaxHeight", &AreaOnlineMatch::_straightMaxHeight);
    type.Field("_rockThrowRatio", &AreaOnlineMatch::_rockThrowRatio);
    type.Field("_showcasePrefab", &AreaOnlineMatch::_showcasePrefab);
    type.Field("_renderSettingGrab", &AreaOnlineMatch::_renderSettingGrab);
}

} // namespace OrbPackage::Climbing
