/*
 * While enabled, keeps a named button under the tip's anchor, with the mark placed on it, and
 * listens to the main climber's touches. Disabling undoes both the move and the subscription.
 */
#include "game/screens/play/ready/UIFocusBtn.h"

#include "engine/content/TypeBuilder.h"
#include "framework/ui/menu/MenuManager.h"
#include "game/model/player/PlayerState.h"
#include "game/screens/play/display/MenuTip.h"

namespace OrbPackage::Climbing {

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
    manager.ReparentTo(_targetUIName, _uiAttachAnchor, false);
    // Read after the move, so that the mark lands where the button now stands.
    if (const Engine::SceneObject* button = manager.GetNamedUI(_targetUIName).ui)
        _aTouchMark->SetPosition(button->Position());
    PlayerState::Main->OnButtonTouched.Add(this, &UIFocusBtn::OnButtonTouch);
}

void UIFocusBtn::OnDisabled()
{
    // The manager may be gone by the time this runs, so it is tested here, unlike in OnEnabled.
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
