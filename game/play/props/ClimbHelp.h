#pragma once

#include "framework/ui/menu/Menu.h"
#include "framework/ui/menu/MenuWithTween.h"
#include "framework/ui/tabs/TabSelect.h"

namespace OrbPackage::Climbing {

/// The help screen. A number as its state opens that page; the state "back" makes the back key
/// return the flow to where it came from.
class ClimbHelp final : public MenuImmediatly<ClimbHelp>, public IMenuManagerEventHandler {
public:
    static void Describe(Engine::TypeBuilder<ClimbHelp>& type);

    void StateChange(int menuState) override;
    void StateChange(const std::string& menuState) override;
    void OnBackEvent() override;

private:
    void OnEnabled() override;

    /// The back button's two looks: plain, and "back to the previous".
    TabSelectValue _btnState;
    Engine::Handle<UIHelp> _help;

    bool _isBackToPrevStateMode = false;
};

} // namespace OrbPackage::Climbing
