/*
 * Moves and fills the two stands beside the duel's lobby and sizes the capsule that a climber's
 * cape rests on. Both stands start at their hidden position when enabled, and ActiveShowcase and
 * DeactiveShowcase slide them in and out through the shared Slide helper. Their contents come by
 * events: the place follows the record's chosen index, while the rival waits for Tools to announce
 * it. Every component here keeps a single tween, so a new motion first ends the one before.
 */
#include "game/screens/lobby/online/OnlineShowcases.h"

#include "engine/anim/Animator.h"
#include "engine/content/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "framework/core/util/NumberExtensions.h"
#include "framework/core/util/TransformExtension.h"
#include "game/model/Tools.h"
#include "game/model/areas/AreaMatch.h"
#include "game/model/climb/GameState.h"
#include "game/model/items/Item.h"
#include "game/model/player/UserData.h"
#include "game/play/rig/CharComp.h"
#include "game/play/rig/ToolsCharacters.h"

namespace OrbPackage::Climbing {

namespace {

constexpr float SlideInSeconds = 0.3f;
constexpr float SlideOutSeconds = 0.5f;
// Growth time of a newly chosen place. Inside ShowcaseLandCollider the class's own GrowSeconds of
// 1 hides this 0.3.
constexpr float GrowSeconds = 0.3f;
constexpr float ShrunkScale = 0.75f;

/// Stops what the stand was doing, and slides it to `to`.
void Slide(Engine::Tween& tween, Engine::SceneObject& anchor, Engine::Vec3 to, float seconds)
{
    // The old tween must be ended before its handle is overwritten; afterwards nothing here could
    // reach it, and two motions could pull at one anchor.
    tween.Kill();
    tween = Engine::Tweens::MoveLocal(&anchor, to, seconds).Eased(Engine::Ease::OutSine);
}

} // namespace

void UIOnlineAreaShowcase::Describe(Engine::TypeBuilder<UIOnlineAreaShowcase>& type)
{
    type.Field("_anchor", &UIOnlineAreaShowcase::_anchor);
    type.Field("_deactivePos", &UIOnlineAreaShowcase::_deactivePos);
    type.Field("_activePos", &UIOnlineAreaShowcase::_activePos);
    type.Method("ActiveShowcase", &UIOnlineAreaShowcase::ActiveShowcase);
    type.Method("DeactiveShowcase", &UIOnlineAreaShowcase::DeactiveShowcase);
}

void UIOnlineAreaShowcase::OnEnabled()
{
    Singleton::OnEnabled();
    // Without a game state nothing is subscribed, and OnDisabled makes the same test before it
    // unsubscribes.
    if (!GameState::Instance())
        return;
    _tween.Kill();
    _anchor->SetLocalPosition(_deactivePos);
    // UpdateArea drops the scale to 0.75, and a slide may end its growth early, so the full size
    // is restored here.
    _anchor->SetLocalScale(Engine::Vec3{1});
    UserData::Instance()->_recentOnlineMatchIndex.Add(this, &UIOnlineAreaShowcase::UpdateArea);
}

void UIOnlineAreaShowcase::OnDisabled()
{
    if (GameState::Instance())
        UserData::Instance()->_recentOnlineMatchIndex.Remove(this,
                                                             &UIOnlineAreaShowcase::UpdateArea);
    Singleton::OnDisabled();
}

void UIOnlineAreaShowcase::UpdateArea(int index)
{
    const AreaOnlineMatch* area = IntExtension::PickOneOrDefault(index, Area::onlineMatchList);
    // An index that yields no area leaves the present model, scale and tween untouched.
    if (!area)
        return;
    Engine::SceneObject* model =
        TransformExtension::FillObject(_anchor, area->_showcasePrefab, false);
    // The anchor is scaled, not the model, so the effect is the same for every prefab: it jumps to
    // 0.75 and grows to 1 in 0.3 seconds.
    _anchor->SetLocalScale(Engine::Vec3{ShrunkScale});
    _tween.Kill();
    _tween = Engine::Tweens::Scale(_anchor, Engine::Vec3{1}, GrowSeconds);
    if (auto* animator = model ? model->Get<Engine::Animator>() : nullptr)
        animator->Play("active");
}

void UIOnlineAreaShowcase::ActiveShowcase()
{
    Slide(_tween, *_anchor, _activePos, SlideInSeconds);
}

void UIOnlineAreaShowcase::DeactiveShowcase()
{
    Slide(_tween, *_anchor, _deactivePos, SlideOutSeconds);
}

void UIOnlineRivalShowcase::Describe(Engine::TypeBuilder<UIOnlineRivalShowcase>& type)
{
    type.Field("_anchor", &UIOnlineRivalShowcase::_anchor);
    type.Field("_deactivePos", &UIOnlineRivalShowcase::_deactivePos);
    type.Field("_activePos", &UIOnlineRivalShowcase::_activePos);
    type.Field("_stateTab", &UIOnlineRivalShowcase::_stateTab);
    type.Field("_aRival", &UIOnlineRivalShowcase::_aRival);
    type.Field("_completeEffect", &UIOnlineRivalShowcase::_completeEffect);
}

void UIOnlineRivalShowcase::OnEnabled()
{
    Singleton::OnEnabled();
    _tween.Kill();
    _anchor->SetLocalPosition(_deactivePos);
    // Each opening starts with the unknown climber, so a rival from an earlier search is not shown
    // again.
    _stateTab.Select(AnonymousPage);
    // ShowRivalShowcase switches the effect on and nothing else here switches it off.
    _completeEffect->SetActive(false);
    if (Tools* tools = Tools::Instance())
        tools->OnShowRivalShowcase.Add(this, &UIOnlineRivalShowcase::ShowRivalShowcase);
}

void UIOnlineRivalShowcase::OnDisabled()
{
    if (Tools* tools = Tools::Instance())
        tools->OnShowRivalShowcase.Remove(this, &UIOnlineRivalShowcase::ShowRivalShowcase);
    Singleton::OnDisabled();
}

void UIOnlineRivalShowcase::ActiveShowcase()
{
    Slide(_tween, *_anchor, _activePos, SlideInSeconds);
}

void UIOnlineRivalShowcase::DeactiveShowcase()
{
    Slide(_tween, *_anchor, _deactivePos, SlideOutSeconds);
}

void UIOnlineRivalShowcase::ShowRivalShowcase()
{
    _stateTab.Select(RivalPage);
    // Index 0 is the duel's one opponent, and its entry in `_aiPlayer` is read below, so the rival
    // must be chosen before Tools raises the event.
    const Character* character = ToolsCharacters::RivalCharOf(0);
    if (!character)
        character = Item::Find<Character>(DefaultCharacter);
    // If even the default character is not found, the model stays null; the dressing is skipped
    // when FillObject returns nothing, but the effect still plays.
    const Engine::SceneObject* model = character ? character->_rivalShowcasePrefab : nullptr;
    if (Engine::SceneObject* rival = TransformExtension::FillObject(_aRival, model, false)) {
        if (auto* comp = rival->GetInChildren<CharComp>()) {
            ToolsCharacters::UpdateAIOutfit(comp, GameState::Instance()->_aiPlayer.at(0));
            if (auto* animator = comp->BaseCharObj()->Get<Engine::Animator>())
                animator->Play("ready");
        }
    }
    _completeEffect->SetActive(true);
}

void ShowcaseLandCollider::Describe(Engine::TypeBuilder<ShowcaseLandCollider>& type)
{
    type.Field("_collider", &ShowcaseLandCollider::_collider);
    type.Field("_size", &ShowcaseLandCollider::_size);
}

void ShowcaseLandCollider::ResetCollider()
{
    _tween.Kill();
    _animR = _size.min;
    // The small radius is applied at once, not at the tween's first step, so that new cloth does
    // not meet the wide capsule.
    UpdateColliderRadius();
    // The setter holds this handle and tests it, so a step that arrives after the component is
    // gone writes nothing.
    const Engine::Handle<ShowcaseLandCollider> self(this);
    _tween = Engine::Tweens::To(
        this, [this] { return _animR; },
        [self](float radius) {
            if (self) {
                self->_animR = radius;
                self->UpdateColliderRadius();
            }
        },
        _size.max, GrowSeconds);
}

} // namespace OrbPackage::Climbing
