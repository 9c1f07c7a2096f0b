/*
 * Small components that add behaviour to a screen's object. Most of them react to the
 * notifications that Menu sends: they pass them to linked screens, play sounds, select a control
 * or start a countdown to closing. NamedUI and NamedButton follow their own enabling and disabling
 * instead, and enter names in MenuManager or remove them; without a manager they do nothing.
 */
#include "framework/ui/menu/MenuCompanions.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointers.h"
#include "framework/services/audio/Audio.h"
#include "framework/ui/menu/MenuManager.h"

namespace OrbPackage {

void MenuLink::Describe(Engine::TypeBuilder<MenuLink>& type)
{
    type.Shorthand("menuList");
    type.Field("menuList", &MenuLink::_menuList);
}

// Calls the linked screens directly and ignores their answers, so one that refuses does not stop
// the rest. Empty entries are skipped.
void MenuLink::OnMenuOpening()
{
    for (Menu* menu : _menuList)
        if (menu)
            menu->Open();
}

void MenuLink::OnMenuStateChange()
{
    for (Menu* menu : _menuList)
        if (menu)
            menu->StateChange(std::string());
}

void MenuLink::OnMenuClosing()
{
    for (Menu* menu : _menuList)
        if (menu)
            menu->Close();
}

void MenuOptAudio::Describe(Engine::TypeBuilder<MenuOptAudio>& type)
{
    type.Shorthand("openingAudio");
    type.Field("openingAudio", &MenuOptAudio::_openingAudio).Names("sound");
    type.Field("liveAudio", &MenuOptAudio::_liveAudio).Names("sound");
    type.Field("closingAudio", &MenuOptAudio::_closingAudio).Names("sound");
    type.Field("stateChangeAudio", &MenuOptAudio::_stateChangeAudio).Names("sound");
}

void MenuOptAudio::OnMenuOpening()
{
    Audio::PlayOneShot(_openingAudio);
}

void MenuOptAudio::OnMenuLive()
{
    Audio::PlayOneShot(_liveAudio);
}

void MenuOptAudio::OnMenuStateChange()
{
    Audio::PlayOneShot(_stateChangeAudio);
}

void MenuOptAudio::OnMenuClosing()
{
    Audio::PlayOneShot(_closingAudio);
}

void MenuOptFocusUI::Describe(Engine::TypeBuilder<MenuOptFocusUI>& type)
{
    type.Shorthand("focusBtn");
    type.Field("focusBtn", &MenuOptFocusUI::_focusBtn);
}

void MenuOptFocusUI::OnMenuOpening()
{
    // With no control set, the selection stays as it was.
    if (_focusBtn)
        Engine::Pointers::Select(_focusBtn);
}

void TimeToCloseUpdatable::Describe(Engine::TypeBuilder<TimeToCloseUpdatable>& type)
{
    type.Shorthand("destroyTime");
    type.Field("destroyTime", &TimeToCloseUpdatable::_destroyTime);
    type.Field("isRealTime", &TimeToCloseUpdatable::_isRealTime);
}

void TimeToCloseUpdatable::OnMenuOpening()
{
    _isClosed = false;
    // Uses the same clock that OnUpdate will compare with. Opened at 10 s with a destroyTime of 2,
    // the screen is closed by the first update after 12 s. Each opening starts the count afresh.
    _endTime = (_isRealTime ? Engine::Clock::RealTime() : Engine::Clock::Time()) + _destroyTime;
}

void TimeToCloseUpdatable::OnUpdate(float, float, float currentTime, float currentRealTime)
{
    // _isClosed starts out true, so nothing is closed before the first opening.
    if (_isClosed || (_isRealTime ? currentRealTime : currentTime) <= _endTime)
        return;
    // Set before the request, so that updates which arrive while the screen is still closing do
    // not ask again.
    _isClosed = true;
    if (Menu* menu = Owner().Get<Menu>())
        menu->CloseMenu();
}

void NamedUI::Describe(Engine::TypeBuilder<NamedUI>& type)
{
    type.Shorthand("uiName");
    type.Field("uiName", &NamedUI::_uiName);
    type.Field("persistObj", &NamedUI::_persistObj);
    type.Field("onlyOne", &NamedUI::_onlyOne);
}

void NamedUI::OnEnabled()
{
    MenuManager* manager = MenuManager::Instance();
    // Without _onlyOne the element registers even if the name is already taken. With it, an
    // element that finds the name taken stays unregistered, and tries again only when it is next
    // enabled.
    if (manager && !(_onlyOne && manager->HasNamedUI(_uiName)))
        manager->RegisterNamedUI(_uiName, Owner().Parent(), &Owner());
}

void NamedUI::OnDisabled()
{
    if (MenuManager* manager = MenuManager::Instance(); manager && !_persistObj)
        manager->DeregisterNamedUI(_uiName);
}

void NamedButton::Describe(Engine::TypeBuilder<NamedButton>& type)
{
    type.Shorthand("buttonName");
    type.Field("buttonName", &NamedButton::_buttonName);
}

void NamedButton::OnEnabled()
{
    Engine::Button* button = Owner().Get<Engine::Button>();
    // An object without a button registers nothing.
    if (MenuManager* manager = MenuManager::Instance(); manager && button)
        manager->RegisterNamedButton(_buttonName, button);
}

void NamedButton::OnDisabled()
{
    // A later copy of the same name may hold it by now.
    MenuManager* manager = MenuManager::Instance();
    if (manager && manager->GetNamedButton(_buttonName) == Owner().Get<Engine::Button>())
        manager->DeregisterNamedButton(_buttonName);
}

} // namespace OrbPackage
