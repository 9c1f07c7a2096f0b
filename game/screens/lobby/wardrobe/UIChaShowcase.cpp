/*
 * Puts the chosen character's model on the lobby's stump and sizes the ground below it. While
 * enabled, the showcase listens to two values: the worn character's id, looked up among the items,
 * and the selected index, looked up in the character list. Both paths end in Show. The ground
 * works apart from this: each reset restarts a sequence that widens its capsule frame by frame.
 */
#include "game/screens/lobby/wardrobe/UIChaShowcase.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"
#include "framework/core/util/TransformExtension.h"
#include "game/model/climb/GameState.h"
#include "game/model/items/Item.h"
#include "game/model/player/UserData.h"

namespace OrbPackage::Climbing {

namespace {

/// Thin enough to start inside any cloth.
constexpr float LeastRadius = 0.01f;

void Show(Engine::SceneObject* anchor, const Character* character)
{
    // A null character, or one without a showcase prefab, leaves the anchor untouched, so whatever
    // stands there stays.
    if (!character || !character->_showcasePrefab)
        return;
    Engine::SceneObject* model =
        TransformExtension::FillObject(anchor, character->_showcasePrefab, false);
    model->SetLocalPosition({});
    model->SetLocalEuler({});
    model->SetLocalScale(Engine::Vec3{1});
}

} // namespace

void UIChaShowcase::Describe(Engine::TypeBuilder<UIChaShowcase>& type)
{
    type.Base<Component>();
    type.Field("_aCharacter", &UIChaShowcase::_aCharacter);
    type.Method("EnableShowcase", &UIChaShowcase::EnableShowcase);
    type.Method("DisableShowcase", &UIChaShowcase::DisableShowcase);
}

void UIChaShowcase::OnEnabled()
{
    GameState* game = GameState::Instance();
    if (!game)
        return;
    UserData::Instance()->_character.Add(this, &UIChaShowcase::OnChaChange);
    game->_selectedItemIndex.Add(this, &UIChaShowcase::OnChaPreviewChange);
}

void UIChaShowcase::OnDisabled()
{
    if (GameState* game = GameState::Instance()) {
        if (UserData* record = UserData::Instance())
            record->_character.RemoveAllOf(this);
        game->_selectedItemIndex.RemoveAllOf(this);
    }
}

void UIChaShowcase::OnChaChange(const std::string& cha)
{
    Show(_aCharacter, Item::Find<Character>(cha));
}

void UIChaShowcase::OnChaPreviewChange(int index)
{
    const GameState& game = *GameState::Instance();
    // The index means a character only while that type is selected. With 5 characters, 0 to 4
    // pass, while -1 or 5 changes nothing.
    const bool isPreviewed = game._usePreviewItem.Value() &&
                             game._selectedItemType == ItemType::Character && index >= 0 &&
                             index < std::ssize(Item::characterList);
    if (isPreviewed)
        Show(_aCharacter, Item::characterList[index]->As<Character>());
}

void LinkTouchSpinToCha::Describe(Engine::TypeBuilder<LinkTouchSpinToCha>& type)
{
    type.Base<Component>();
    type.Field("_touchSpin", &LinkTouchSpinToCha::_touchSpin);
}

void LinkTouchSpinToCha::OnStarted()
{
    if (UIChaShowcase* showcase = UIChaShowcase::Instance())
        _touchSpin->rotAnchor = showcase->Anchor();
}

void UIShowcaseLand::Describe(Engine::TypeBuilder<UIShowcaseLand>& type)
{
    type.Base<Component>();
    type.Field("_capsule", &UIShowcaseLand::_capsule);
    type.Field("_radius", &UIShowcaseLand::_radius);
    type.Field("_growSeconds", &UIShowcaseLand::_growSeconds);
}

void UIShowcaseLand::ResetCollider()
{
    // A growth still running would go on writing its own radius, so it is ended before the new one
    // starts.
    StopAllSequences();
    StartSequence(Grow());
}

Engine::Sequence UIShowcaseLand::Grow()
{
    const float start = Engine::Clock::Time();
    // With the default 0.3 over 0.6 seconds, the radius starts at the least 0.01 and is 0.15 after
    // 0.3 seconds. The loop ends at or past 1, so the exact radius is set after it.
    for (float grown = 0; grown < 1; grown = (Engine::Clock::Time() - start) / _growSeconds) {
        _capsule->SetRadius(std::max(LeastRadius, _radius * grown));
        co_await Engine::NextFrame();
    }
    _capsule->SetRadius(_radius);
}

} // namespace OrbPackage::Climbing
