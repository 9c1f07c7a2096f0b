/*
 * Fills the catalogue of items by type and runs the behaviour of the checkpoint block and of
 * objects that stand in for others. A checkpoint is labelled and has its effects hidden when it
 * enters a hold, and shows them on exit.
 */
#include "game/play/field/FieldItem.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/core/util/NumberExtensions.h"
#include "framework/services/audio/Audio.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/Height.h"
#include "game/model/wall/Holder.h"

namespace OrbPackage::Climbing {

void FieldItem::Describe(Engine::TypeBuilder<FieldItem>& type)
{
    type.Field("_type", &FieldItem::_type);
    type.Field("_prefab", &FieldItem::_prefab);
    type.Field("_showcasePrefab", &FieldItem::_showcasePrefab);
}

// Clearing first keeps entries of an earlier load out of the static map. If two entries share a
// type, the later in the list wins.
void FieldItem::Init()
{
    ModelList::Init();
    _of.clear();
    for (FieldItem* entry : list)
        _of[entry->_type] = entry;
}

// With three prefabs, index 5 falls back to index 0.
Engine::SceneObject* FieldItem::GetPrefab(int index) const
{
    return IntExtension::PickOneOrDefault(IntExtension::IsInRange(index, _prefab) ? index : 0,
                                          _prefab);
}

void FieldItemCheckPoint::Describe(Engine::TypeBuilder<FieldItemCheckPoint>& type)
{
    type.Field("_tHeight", &FieldItemCheckPoint::_tHeight);
    type.Field("_oEffect", &FieldItemCheckPoint::_oEffect);
}

void FieldItemCheckPoint::OnEnter(Holder* holder)
{
    FieldItemComp::OnEnter(holder);
    ShowEffects(false);
    const Engine::Vec3 place = Owner().Position();
    // Centres the block on the wall: x goes to 0 in the world, while height and depth stay those
    // of the hold.
    Owner().SetPosition({0, place.y, place.z});

    const GameState& climb = *GameState::Instance();
    Engine::Vec2 spread;
    const float stepHeight = climb._stageBuilder->GetHolderDist(spread).y;
    // Rounding absorbs small float errors in the hold's place. At local height 6 with steps of 1.5
    // and a head start of 10, this gives 4 + 10 = 14 steps.
    const int steps = Engine::RoundToInt(holder->LocalPos().y / stepHeight) + climb._headStartStep;
    _tHeight->SetText(Engine::Format("{0}m", steps * MetresPerStep));
}

// Leaves out the base method, which would switch the whole object off.
void FieldItemCheckPoint::OnExit(Holder* /*holder*/)
{
    Audio::PlayOneShot("cheer");
    ShowEffects(true);
}

void FieldItemCheckPoint::ShowEffects(bool isShown) const
{
    for (Engine::SceneObject* effect : _oEffect)
        effect->SetActive(isShown);
}

void HideWhileShown::Describe(Engine::TypeBuilder<HideWhileShown>& type)
{
    type.Field("_target", &HideWhileShown::_target);
    type.Shorthand("_target");
}

void HideWhileShown::OnDisabled()
{
    if (_target)
        _target->SetActive(true);
}

} // namespace OrbPackage::Climbing
