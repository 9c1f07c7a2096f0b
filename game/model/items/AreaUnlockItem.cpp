#include "game/model/items/AreaUnlockItem.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage::Climbing {

void AreaUnlockItem::Describe(Engine::TypeBuilder<AreaUnlockItem>& type)
{
    type.Base<Item>();
    type.Field("_areaType", &AreaUnlockItem::_areaType);
    type.Field("_areaId", &AreaUnlockItem::_areaId);
}

} // namespace OrbPackage::Climbing
