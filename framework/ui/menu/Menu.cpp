/*
 * Carries a screen through its life steps and tells the components on its object about them.
 * Opening, Live and Closing each store the step before they call Notify, so a handler that asks
 * for LifeStep sees the new one. Nothing here moves on to the next step by itself; variants or
 * callers do that.
 */
#include "framework/ui/menu/Menu.h"

#include "engine/content/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/menu/MenuManager.h"

namespace OrbPackage {

void Menu::Describe(Engine::TypeBuilder<Menu>& type)
{
    type.Base<Component>();
    type.Field("menuLifeType", &Menu::menuLifeType);
    type.Field("menuIndexType", &Menu::menuIndexType);
    type.Field("backControl", &Menu::backControl);
    type.State("_MenuLifeStep", &Menu::_MenuLifeStep);
    type.State("_menuState", &Menu::_menuState);
    type.Method("Open", &Menu::Open);
    type.Method("Close", &Menu::Close);
    type.Method("Live", &Menu::Live);
    type.Method("Dead", &Menu::Dead);
    type.Method("Disable", &Menu::Disable);
    type.Method("CloseMenu", &Menu::CloseMenu);
    type.Method("StateChange", static_cast<void (Menu::*)(int)>(&Menu::StateChange));
}

// The handler interfaces do not derive from Component, so each component is cast across to find
// out whether it implements one. Disabled and destroyed components hear nothing.
template <class Handler>
void Menu::Notify(void (Handler::*notification)())
{
    for (Component* component : Owner().GetAll<Component>()) {
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && component->IsEnabled() && !component->IsDestroyed())
            (handler->*notification)();
    }
}

bool Menu::IsOpen() const
{
    return _MenuLifeStep == MenuLifeStep::Opening || _MenuLifeStep == MenuLifeStep::Live;
}

void Menu::Opening()
{
    // Shown first, so that the handlers run on an object that has been activated.
    SetShown(true);
    _MenuLifeStep = MenuLifeStep::Opening;
    Notify(&IMenuEventHandler::OnMenuOpening);
}

void Menu::Live()
{
    _MenuLifeStep = MenuLifeStep::Live;
    Notify(&IMenuEventHandler::OnMenuLive);
}

bool Menu::IsOpenAround(const Engine::SceneObject& object)
{
    const Menu* menu = object.GetInParents<Menu>();
    // An object outside any screen counts as open.
    return !menu || menu->IsOpen();
}

void Menu::Closing()
{
    _MenuLifeStep = MenuLifeStep::Closing;
    Notify(&IMenuEventHandler::OnMenuClosing);
}

// Handlers are not told of this step; Closing is the last they hear.
void Menu::Dead()
{
    _MenuLifeStep = MenuLifeStep::Dead;
    if (menuLifeType == MenuLifeType::Instant)
        Owner().Destroy();
    else
        SetShown(false);
}

void Menu::Disable()
{
    _MenuLifeStep = MenuLifeStep::Dead;
    SetShown(false);
}

void Menu::SetShown(bool shown)
{
    auto* canvas =
        menuLifeType == MenuLifeType::CanvasLive ? Owner().Get<Engine::Canvas>() : nullptr;
    // With a canvas to switch off, the object stays active when hidden. A CanvasLive screen
    // without a canvas is deactivated like the others.
    if (shown || !canvas)
        Owner().SetActive(shown);
    if (canvas)
        canvas->SetEnabled(shown);
}

void Menu::StateChange(int menuState)
{
    _menuState = menuState;
    Notify(&IMenuEventHandler::OnMenuStateChange);
}

// Handlers that read MenuState here find the number set earlier.
void Menu::StateChange(const std::string&)
{
    Notify(&IMenuEventHandler::OnMenuStateChange);
}

void Menu::CloseMenu()
{
    if (MenuManager* manager = MenuManager::Instance())
        manager->CloseMenu(this);
}

void Menu::DeliverBackEvent()
{
    Notify(&IMenuManagerEventHandler::OnBackEvent);
}

} // namespace OrbPackage
