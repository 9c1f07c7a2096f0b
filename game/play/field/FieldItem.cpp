#include "game/play/field/FieldItem.h"

#include "engine/content/TypeBuilder.h"
#include "framework/core/util/NumberExtensions.h"

namespace OrbPackage::Climbing {

void FieldItem::Describe(Engine::TypeBuilder<FieldItem>& type)
{
    type.Field("_type", &FieldItem::_type);
    type.Field("_prefab", &FieldItem::_prefab);
    type.Field("_showcasePrefab", &FieldItem::_showcasePrefab);
}

void FieldItem::Init()
{
    ModelList::Init();
    _of.clear();
    for (FieldItem* entry : list)
        _of[entry->_type] = entry;
}

Engine::SceneObject* FieldItem::GetPrefab(int index) const
{
    return IntExtension::PickOneOrDefault(IntExtension::IsInRange(index, _prefab) ? index : 0,
                                          _prefab);
}

} // namespace OrbPackage::Climbing
