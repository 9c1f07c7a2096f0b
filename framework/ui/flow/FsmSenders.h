#pragma once

#include "framework/ui/menu/MenuHandlers.h"
#include "framework/ui/widgets/OnButtonAction.h"

// Components through which a button, or the back key of a screen whose back control is
// InvokeBackEvent, moves the current state machine.

namespace OrbPackage {

/// `MenuOptFsmBack:` sends "BACK", and `MenuOptFsmBack: EXIT` that event.
class MenuOptFsmBack final : public Engine::Component, public IMenuManagerEventHandler {
public:
    static void Describe(Engine::TypeBuilder<MenuOptFsmBack>& type);
    void OnBackEvent() override;

private:
    std::string _eventName = "BACK";
};

class MenuOptFsmStateBack final : public Engine::Component, public IMenuManagerEventHandler {
public:
    void OnBackEvent() override;
};

/// `OnButtonFsmEvent: SELECT`
class OnButtonFsmEvent final : public OnButtonAction {
public:
    static void Describe(Engine::TypeBuilder<OnButtonFsmEvent>& type);
    void ButtonAct() override;

private:
    std::string _eventName;
};

class OnButtonFsmStateBack final : public OnButtonAction {
public:
    void ButtonAct() override;
};

} // namespace OrbPackage
