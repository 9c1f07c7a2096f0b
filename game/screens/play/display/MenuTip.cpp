/*
 * Runs the small menus and components around pausing a climb. MenuTip, if so set, and
 * ModalInGameExit take a pause as they open, whereas UIForceResume acts on PauseGame directly. The
 * exit dialog and UIPause report leaving or restarting as FsmEntity events. The elimination
 * message is opened by a static call that then fills it through Init.
 */
#include "game/screens/play/display/MenuTip.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/PauseGame.h"
#include "framework/ui/flow/FsmEntity.h"
#include "framework/ui/menu/MenuManager.h"
#include "game/model/climb/GameState.h"

namespace OrbPackage::Climbing {

void MenuTip::Describe(Engine::TypeBuilder<MenuTip>& type)
{
    type.Field("_pauseTime", &MenuTip::_pauseTime);
    type.Field("_disableBackProc", &MenuTip::_disableBackProc);
    type.Method("OnButtonClose", &MenuTip::OnButtonClose);
}

void MenuTip::OnButtonClose()
{
    if (!IsOpen())
        return;
    // The callback is copied first, so it stays valid even if it calls Init and replaces _callback
    // while running. It runs before CloseMenu is called.
    if (const auto callback = _callback)
        callback();
    CloseMenu();
}

void MenuTip::Opening()
{
    PausingMenu::Opening();
    if (_pauseTime)
        _pause.Take();
}

void MenuTip::Closing()
{
    PausingMenu::Closing();
    // Release is called even when _pauseTime was false and nothing was taken, so it has to
    // tolerate that.
    _pause.Release();
}

void MenuTip::OnBackEvent()
{
    // With _disableBackProc set the back key is ignored; otherwise it takes the close button's
    // path, callback included.
    if (!_disableBackProc)
        OnButtonClose();
}

void MenuRetireMessage::Describe(Engine::TypeBuilder<MenuRetireMessage>& type)
{
    type.Field("_iProfile", &MenuRetireMessage::_iProfile);
    type.Field("_tMsg", &MenuRetireMessage::_tMsg);
}

void MenuRetireMessage::Announce(const std::string& name)
{
    MenuManager* manager = MenuManager::Instance();
    if (auto* message = manager ? manager->OpenMenu<MenuRetireMessage>() : nullptr)
        message->Init(nullptr, name);
}

void MenuRetireMessage::Init(Engine::Sprite* spr, const std::string& name)
{
    if (spr)
        _iProfile->SetSprite(spr);
    if (!name.empty())
        _tMsg->SetText(Engine::Format("{0}\n{1}", name, Localization::Get("elimination")));
}

void ModalInGameExit::Describe(Engine::TypeBuilder<ModalInGameExit>& type)
{
    type.Method("OnButtonYes", &ModalInGameExit::OnButtonYes);
    type.Method("OnButtonSub", &ModalInGameExit::OnButtonSub);
    type.Method("OnButtonNo", &ModalInGameExit::OnButtonNo);
}

void ModalInGameExit::Opening()
{
    _pause.Take();
    PausingMenu::Opening();
}

void ModalInGameExit::GiveUp(const char* event) const
{
    // Play is marked as over before the event goes out, so whatever reacts to EXIT or RELOAD
    // already finds _isPlaying false.
    GameState::Instance()->_isPlaying.SetValue(false);
    FsmEntity::SendEvent(event);
}

void UIPause::Describe(Engine::TypeBuilder<UIPause>& type)
{
    type.Method("OnButtonPause", &UIPause::OnButtonPause);
    type.Method("GameExit", &UIPause::GameExit);
}

void UIPause::OnButtonPause()
{
    MenuManager::Instance()->PopDefaultBackEventMenu();
}

void UIPause::GameExit()
{
    FsmEntity::SendEvent("EXIT");
}

void UIForceResume::OnEnabled()
{
    PauseGame::Resume();
}

} // namespace OrbPackage::Climbing
