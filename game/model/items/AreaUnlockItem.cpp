/*
 * Describes the area item's fields on top of Item's. The header only declares RenderSettingGrab,
 * so its full definition is included here.
 */
#include "game/model/items/AreaUnlockItem.h"

#include "engine/content/TypeBuilder.h"
#include "framework/ui/effects/RenderSettingGrab.h"

namespace OrbPackage::Climbing {

void AreaUnlockItem::Describe(Engine::TypeBuilder<AreaUnlockItem>& type)
{
    type.Base<Item>();
    type.Field("_areaType", &AreaUnlockItem::_areaType);
    type.Field("_areaId", &AreaUnlockItem::_areaId);
    type.Field("_renderSetting", &AreaUnlockItem::_renderSetting);
}

} // namespace OrbPackage::Climbing
