/*
 * Holds the catalogue of event kinds and looks them up by type. Init fills the map from the loaded
 * list, and has to run before lookups such as the one Holder makes for its hazards.
 */
#include "game/model/wall/HolderEventItem.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage::Climbing {

void HolderEventItem::Arg::Describe(Engine::TypeBuilder<Arg>& type)
{
    type.Field("_default", &Arg::_default);
    type.Field("_second", &Arg::_second);
    type.Field("_step", &Arg::_step);
    type.Field("_name", &Arg::_name);
}

void HolderEventItem::Describe(Engine::TypeBuilder<HolderEventItem>& type)
{
    type.Field("_type", &HolderEventItem::_type);
    type.Field("_eventName", &HolderEventItem::_eventName);
    type.Field("_prefab", &HolderEventItem::_prefab);
    type.Field("_showcasePrefab", &HolderEventItem::_showcasePrefab);
    type.Field("_activeType", &HolderEventItem::_activeType);
    type.Field("_posType", &HolderEventItem::_posType);
    type.Field("_affectArea", &HolderEventItem::_affectArea);
    type.Field("_arg", &HolderEventItem::_arg);
}

void HolderEventItem::Init()
{
    ModelList::Init();
    // Emptied first so that a repeated Init keeps no old entries. If two entries share a type, the
    // later one wins.
    _of.clear();
    for (HolderEventItem* kind : list)
        _of[kind->_type] = kind;
}

Engine::SceneObject* HolderEventItem::GetPrefab(int index) const
{
    if (_prefab.empty())
        return nullptr;
    // With three variants, index 5 gives variant 2 and index -1 gives variant 0.
    return _prefab[Engine::Clamp(index, 0, static_cast<int>(_prefab.size()) - 1)];
}

HolderEvent HolderEventItem::GetDefaultEvent() const
{
    // The entry must list at least two arguments, or at() throws.
    return {_type, _arg.at(0)._default, _arg.at(1)._default};
}

} // namespace OrbPackage::Climbing
