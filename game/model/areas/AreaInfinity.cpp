/*
 * Registers the fields of the endless wall by name, after those of the shared Area base, so a
 * member added to the class stays out of the description until it gets a line of its own here.
 */
#include "game/model/areas/AreaInfinity.h"

#include "engine/content/TypeBuilder.h"
#include "framework/ui/effects/RenderSettingGrab.h"

namespace OrbPackage::Climbing {

void AreaInfinity::Describe(Engine::TypeBuilder<AreaInfinity>& type)
{
    type.Base<Area>();
    type.Field("_isPreDesignedMode", &AreaInfinity::_isPreDesignedMode);
    type.Field("_straightMinHeight", &AreaInfinity::_straightMinHeight);
    type.Field("_straightMaxHeight", &AreaInfinity::_straightMaxHeight);
    type.Field("_rockThrowRatio", &AreaInfinity::_rockThrowRatio);
    type.Field("_goalTimePerPeriod", &AreaInfinity::_goalTimePerPeriod);
    type.Field("_snippetVar", &AreaInfinity::_snippetVar);
    type.Field("_renderSettingGrab", &AreaInfinity::_renderSettingGrab);
}

} // namespace OrbPackage::Climbing
