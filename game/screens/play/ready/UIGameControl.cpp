/*
 * Carries input from the climbing buttons to the climbers. A press reaches PlayerState::Press
 * through UIGameControl, whether it began on the button or as a key that ClimbKeys turned into a
 * press. UIFocusBtn listens at the far end, to the main climber's touch event, and closes its tip
 * when the number is the one it waits for.
 */
#include "game/screens/play/ready/UIGameControl.h"

#include "engine/content/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointers.h"
#include "framework/ui/menu/MenuManager.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/PlayerState.h"
#include "game/screens/play/display/MenuTip.h"

namespace OrbPackage::Climbing {

void UIGameControl::Describe(Engine::TypeBuilder<UIGameControl>& type)
{
    type.Method("OnButtonUp", &UIGameControl::OnButtonUp);
    type.Method("OnButtonUpRival", &UIGameControl::OnButtonUpRival);
}

void UIGameControl::OnButtonUp(int num)
{
    PlayerState::Main->Press(num, *GameState::Instance());
}

void UIGameControl::OnButtonUpRival(int rivalIndex, int num)
{
    // Rivals are counted from 0 but start at the second entry of the list: rival 0 is entry 1, and
    // rival 2 is entry 3.
    PlayerState::list.at(rivalIndex + 1)->Press(num, *GameState::Instance());
}

namespace {

using Engine::Key;

constexpr std::array LeftKeys{Key::Left, Key::F};
constexpr std::array RightKeys{Key::Right, Key::J};

} // namespace

void ClimbKeys::Describe(Engine::TypeBuilder<ClimbKeys>& type)
{
    type.Field("_leftHint", &ClimbKeys::_leftHint);
    type.Field("_rightHint", &ClimbKeys::_rightHint);
}

void ClimbKeys::OnFrame()
{
    const Engine::Vec2 center = Engine::AnchoredRect::Of(Owner())->ScreenBounds().Center();
    // The side is taken from the button's centre on every frame, so it follows the layout as it
    // stands and needs no setting of its own.
    const bool isOnLeft = Engine::Camera::ScreenToViewport({center, 0}).x < 0.5f;
    _leftHint->SetActive(isOnLeft);
    _rightHint->SetActive(!isOnLeft);

    auto* button = Owner().Get<Engine::PressTrigger>();
    for (const Key key : isOnLeft ? LeftKeys : RightKeys) {
        // All three must hold in the same frame. The last asks what a press at the centre would
        // hit, so another press target lying over that point silences the keys.
        if (Engine::Input::WasPressed(key) && button->IsUsable() &&
            Engine::Pointers::PressTargetAt(center) == &Owner()) {
            button->ShowPress();
            button->Press();
        }
    }
}

void ClimbKeys::OnDisabled()
{
    // A hint may be empty here, and is then skipped.
    for (const auto& hint : {_leftHint, _rightHint})
        if (hint)
            hint->SetActive(false);
}

void UIFocusBtn::Describe(Engine::TypeBuilder<UIFocusBtn>& type)
{
    type.Field("_btnIndex", &UIFocusBtn::_btnIndex);
    type.Field("_targetUIName", &UIFocusBtn::_targetUIName);
    type.Field("_aTouchMark", &UIFocusBtn::_aTouchMark);
    type.Field("_uiAttachAnchor", &UIFocusBtn::_uiAttachAnchor);
}

void UIFocusBtn::OnEnabled()
{
    MenuManager& manager = *MenuManager::Instance();
    // The button is moved by its name in the manager, and OnDisabled uses the same name to send it
    // back, so _targetUIName must not change in between.
    manager.ReparentTo(_targetUIName, _uiAttachAnchor, false);
    if (const Engine::SceneObject* button = manager.GetNamedUI(_targetUIName).ui)
        _aTouchMark->SetPosition(button->Position());
    PlayerState::Main->OnButtonTouched.Add(this, &UIFocusBtn::OnButtonTouch);
}

void UIFocusBtn::OnDisabled()
{
    if (MenuManager* manager = MenuManager::Instance())
        manager->ReparentToOrigin(_targetUIName);
    PlayerState::Main->OnButtonTouched.RemoveAllOf(this);
}

void UIFocusBtn::OnButtonTouch(int num)
{
    if (num == _btnIndex)
        Owner().Get<MenuTip>()->OnButtonClose();
}

} // namespace OrbPackage::Climbing
