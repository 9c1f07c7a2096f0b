/*
 * Turns menu states into help pages and chooses what the back key does. Numbers set the page,
 * while text sets the back mode that OnBackEvent reads.
 */
#include "game/play/props/ClimbHelp.h"

#include "engine/content/TypeBuilder.h"
#include "framework/ui/flow/FsmEntity.h"

namespace OrbPackage::Climbing {

void ClimbHelp::Describe(Engine::TypeBuilder<ClimbHelp>& type)
{
    type.Field("_btnState", &ClimbHelp::_btnState);
    type.Field("_help", &ClimbHelp::_help);
    type.Method("OnBackEvent", &ClimbHelp::OnBackEvent);
}

void ClimbHelp::OnEnabled()
{
    MenuImmediatly::OnEnabled();
    // Forgets the mode of the last visit, so back sends "BACK" until the state "back" arrives.
    _isBackToPrevStateMode = false;
}

void ClimbHelp::StateChange(int menuState)
{
    MenuImmediatly::StateChange(menuState);
    _help->currentPage = menuState;
    _help->UpdateUI();
}

// Any text other than "back" restores the plain look and mode.
void ClimbHelp::StateChange(const std::string& menuState)
{
    MenuImmediatly::StateChange(menuState);
    _isBackToPrevStateMode = menuState == "back";
    _btnState.Select(_isBackToPrevStateMode ? 1 : 0);
}

void ClimbHelp::OnBackEvent()
{
    if (_isBackToPrevStateMode)
        FsmEntity::GoToPreviousState();
    else
        FsmEntity::SendEvent("BACK");
}

} // namespace OrbPackage::Climbing
