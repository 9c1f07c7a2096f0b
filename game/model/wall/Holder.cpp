/*
 * Turns a step's record into a hold, and carries out what a grab sets off. For a column wall, Init
 * places the hold, goes through the shorter Init for look and item, and builds the hazards last. A
 * grab shows the active look, releases the item, tells listeners, drops rocks and ends in
 * DoOnActive, where a cracking hold starts its countdown. Enabled holds enter themselves in the
 * list kept by HolderProvider, which also supplies meshes and colours.
 */
#include "game/model/wall/Holder.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/util/TransformExtension.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/obstacles/ObstacleControl.h"
#include "game/model/wall/HolderEventItem.h"
#include "game/model/wall/HolderProvider.h"
#include "game/play/field/FieldItem.h"

namespace OrbPackage::Climbing {

void Holder::Describe(Engine::TypeBuilder<Holder>& type)
{
    type.Field("_meshFilter", &Holder::_meshFilter);
    type.Field("_activeEffect", &Holder::_activeEffect);
    type.Field("_itemPos", &Holder::_itemPos);
    type.State("_property", &Holder::_property);
}

IHolderActiveEffect* Holder::ActiveEffect() const
{
    return _activeEffect ? _activeEffect->Get<IHolderActiveEffect>() : nullptr;
}

void Holder::Init(const HolderProperty& prop, Engine::SceneObject* anchor)
{
    const HolderProvider& provider = *HolderProvider::Instance();
    Owner().SetParent(anchor);
    Init(provider.GetHolderMesh(prop._xIndex), provider.GetActiveMesh(prop._xIndex), prop);
    AttachItem(prop._itemType);
    Owner().SetActive(true);
}

void Holder::Init(const HolderProperty& prop, Engine::SceneObject* anchor, bool handSide,
                  int holderIndex)
{
    const GameState& climb = *GameState::Instance();
    Engine::Vec2 spread;
    const Engine::Vec2 spacing = climb._stageBuilder->GetHolderDist(spread);
    // With a spacing of 2, column 1 is centred at 2: the right hand's hold stands at 3 and the
    // left's at 1, before jitter. Jitter is sideways only, so heights stay exact multiples of
    // spacing.y.
    const float columnCenter = prop._xIndex * spacing.x;
    const float toHand = (handSide ? 0.5f : -0.5f) * spacing.x;
    const float jitter = 0.5f * Vector2Extension::PickRandomSpread({spread.x, 0}).x;

    Owner().SetParent(anchor);
    Owner().SetLocalPosition({columnCenter + toHand + jitter, holderIndex * spacing.y, 0});
    Init(prop, anchor);
    // Hazards come last because BuildHazard reads this hold's parent and local position, which
    // must be final by then.
    for (const HolderEvent& event : prop._event)
        if (event._type != HolderEventType::None)
            BuildHazard(climb, event, columnCenter);
}

void Holder::Init(Engine::Mesh* mesh, Engine::Mesh* activeMesh, const HolderProperty& prop)
{
    _property = prop;
    _mesh = mesh;
    _activeMesh = activeMesh;
    if (_meshFilter)
        _meshFilter->SetTint(HolderProvider::Instance()->GetHolderColor(prop._xIndex));
    if (IHolderActiveEffect* effect = ActiveEffect())
        effect->SetHolderXPos(prop._xIndex);
    // Puts on the plain mesh and hides the effect, so it has to follow the assignment of _mesh.
    Deactive();
}

// A hold without a mesh renderer ignores the grab altogether: its item stays, no listener is told
// and no rock falls.
void Holder::Active()
{
    if (!_meshFilter)
        return;
    _meshFilter->SetMesh(_activeMesh);
    if (_activeEffect)
        _activeEffect->SetActive(true);
    if (IHolderActiveEffect* effect = ActiveEffect())
        effect->Active();

    _instantItemAttached = false;
    // The field is emptied before OnExit runs, so a second grab cannot release the same item
    // again.
    if (FieldItemComp* item = std::exchange(_attachedItem, nullptr))
        item->OnExit(this);
    // Cleared before the listeners run, so they see a hold without an item, and AttachInstantItem
    // may fill it later.
    _property._itemType = FieldItemType::None;

    OnHolderActive.Raise();
    DropRocks();
    DoOnActive();
}

void Holder::Deactive()
{
    if (_meshFilter && _mesh)
        _meshFilter->SetMesh(_mesh);
    if (IHolderActiveEffect* effect = ActiveEffect())
        effect->Deactive();
    if (_activeEffect)
        _activeEffect->SetActive(false);
}

// The type is recorded even if the catalogue has no entry or prefab for it, so a set _itemType
// does not prove that an item object exists.
void Holder::AttachItem(FieldItemType itemType)
{
    _property._itemType = itemType;
    const auto entry = FieldItem::_of.find(itemType);
    if (itemType == FieldItemType::None || entry == FieldItem::_of.end())
        return;
    const Engine::SceneObject* original = entry->second->GetPrefab(0);
    if (!original)
        return;

    Engine::SceneObject* item = Engine::Instantiate(original, &Owner());
    item->SetLocalPosition(_itemPos);
    _attachedItem = item->Get<FieldItemComp>();
    _attachedItem->OnEnter(this);
}

// The step's own item has precedence. The flag marks the item as temporary, so that
// DetachInstantItem leaves the step's items alone.
void Holder::AttachInstantItem(FieldItemType itemType)
{
    if (_property._itemType != FieldItemType::None)
        return;
    _instantItemAttached = true;
    AttachItem(itemType);
}

// Does nothing once the hold has been grabbed, since Active clears the flag. The item's object is
// switched off, not destroyed.
void Holder::DetachInstantItem()
{
    if (!_instantItemAttached)
        return;
    _property._itemType = FieldItemType::None;
    HideItem();
}

// Together with OnDisabled this keeps the provider's list equal to the enabled holds. Both accept
// that there is no provider.
void Holder::OnEnabled()
{
    if (HolderProvider* provider = HolderProvider::Instance())
        provider->AllHolder().emplace_back(this);
}

void Holder::OnDisabled()
{
    if (HolderProvider* provider = HolderProvider::Instance())
        std::erase(provider->AllHolder(), this);
}

void Holder::HideItem()
{
    _instantItemAttached = false;
    if (_attachedItem)
        _attachedItem->Owner().SetActive(false);
}

// The area picks the variant, and without an area it is variant 0. A kind missing from the
// catalogue makes at() throw, while a kind that acts on the grab, or has no prefab, builds
// nothing.
void Holder::BuildHazard(const GameState& climb, const HolderEvent& event, float columnCenter)
{
    const HolderEventItem& kind = *HolderEventItem::_of.at(event._type);
    const Area* area = climb._currentArea;
    const Engine::SceneObject* original =
        kind.GetPrefab(area ? area->_holderItemIndex.GetIndex(event._type) : 0);
    if (kind._activeType != HolderEventActiveType::MakeWithHolder || !original)
        return;

    // Only x is changed, so the hazard keeps its hold's height. For a hold at x 3 in a column
    // centred at 2, the three position types give 3, 2 and 0.
    Engine::Vec3 place = LocalPos();
    if (kind._posType == HolderEventItemPosType::CenterOfPos)
        place.x = columnCenter;
    else if (kind._posType == HolderEventItemPosType::CenterOfCliff)
        place.x = 0;

    Engine::SceneObject* hazard = Engine::Instantiate(original, Owner().Parent());
    hazard->SetLocalPosition(place);
    if (auto* control = hazard->Get<ObstacleControl>())
        control->Init(this, event);
}

// Runs at each grab, so a hold grabbed twice drops its rocks twice. A grab during fever drops
// none, and they are not made up for later.
void Holder::DropRocks() const
{
    const GameState& climb = *GameState::Instance();
    for (const HolderEvent& event : _property._event)
        if (event._type == HolderEventType::RockFall && !climb._isFeverTime.Value())
            climb._stageBuilder->GenerateRock(static_cast<int>(event._arg1));
}

Engine::Sequence CrackTimer::CountTo(const GameState& climb, float limitSeconds)
{
    Rewind();
    co_await Engine::NextFrame();
    // Rewind only resets the seconds, so a rewound count goes on in this same loop.
    while (_seconds < limitSeconds) {
        if (!climb._isFeverTime.Value())
            _seconds += Engine::Clock::DeltaTime();
        co_await Engine::NextFrame();
    }
    Stop();
}

void HolderCracked::Describe(Engine::TypeBuilder<HolderCracked>& type)
{
    type.Base<Holder>();
    type.Field("_destroyEffectOffset", &HolderCracked::_destroyEffectOffset);
}

// A new grab during the countdown restarts it rather than adding a second sequence, so the hold
// breaks once, a full delay after the latest grab.
void HolderCracked::DoOnActive()
{
    if (crackTimer.IsRunning())
        crackTimer.Rewind();
    else
        StartSequence(TimerForCrack());
}

void HolderCracked::OnDisabled()
{
    Holder::OnDisabled();
    // Stopping the sequence cuts CountTo off before its own Stop. Without the explicit Stop below,
    // IsRunning would stay true, and the next grab would rewind a count that nothing advances.
    StopAllSequences();
    crackTimer.Stop();
}

Engine::Sequence HolderCracked::TimerForCrack()
{
    const GameState& climb = *GameState::Instance();
    co_await crackTimer.CountTo(climb, PrefClimb::Instance()->_crackedHolderDestroyTime);

    const HolderProvider& provider = *HolderProvider::Instance();
    Engine::Instantiate(provider._holderCrackEffect, Pos() + _destroyEffectOffset, Engine::Quat());
    // Raised before the hold is replaced, so listeners can still compare it with the one they hang
    // on.
    OnHolderDisable.Raise(this);
    // With more players the hold stays, and as CountTo has stopped the timer, the next grab starts
    // a new countdown.
    if (climb._playerNumber <= 1)
        provider.ReplaceWithBone(*this);
}

void HolderRhythm::Describe(Engine::TypeBuilder<HolderRhythm>& type)
{
    type.Base<Holder>();
    type.Field("_activeState", &HolderRhythm::_activeState);
}

void HolderRhythm::SelectActive(int num)
{
    _activeState.Select(num);
}

void HolderLine::Describe(Engine::TypeBuilder<HolderLine>& type)
{
    type.Field("_spr", &HolderLine::_spr);
}

namespace {

constexpr float SpriteAlpha = 0.5f;

} // namespace

void HolderActiveSprColor::Describe(Engine::TypeBuilder<HolderActiveSprColor>& type)
{
    type.Field("_spr", &HolderActiveSprColor::_spr);
}

void HolderActiveSprColor::SetHolderXPos(int xIndex)
{
    const Engine::Color color = HolderProvider::Instance()->GetHolderColor(xIndex);
    for (Engine::SpriteRenderer* sprite : _spr)
        sprite->SetTint(color.WithAlpha(SpriteAlpha));
}

} // namespace OrbPackage::Climbing
