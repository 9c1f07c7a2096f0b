/*
 * Drives the bottom bar: a state change retitles it, and its back key and equipment button send
 * events to the flow. Both events pass through SendUnlessBusy, so neither gets out while a focused
 * action is active.
 */
#include "game/screens/play/options/UIBottomState.h"

#include "engine/content/TypeBuilder.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/flow/FsmEntity.h"
#include "game/model/climb/GameState.h"

namespace OrbPackage::Climbing {
namespace {

void SendUnlessBusy(const std::string& event)
{
    // An event that arrives during a focused action is dropped, not queued.
    if (!GameState::Instance()->_focusedActionActived)
        FsmEntity::SendEvent(event);
}

} // namespace

void UIBottomState::Describe(Engine::TypeBuilder<UIBottomState>& type)
{
    type.Field("_tState", &UIBottomState::_tState);
    type.Field("_backEvent", &UIBottomState::_backEvent);
    type.Method("OnBackEvent", &UIBottomState::OnBackEvent);
    type.Method("OnButtonEquipment", &UIBottomState::OnButtonEquipment);
}

void UIBottomState::StateChange(const std::string& menuState)
{
    MenuImmediatly::StateChange(menuState);
    // The state doubles as the text key, so a new state needs a localized text of the same name.
    _tState->SetText(Localization::Get(menuState));
}

void UIBottomState::OnBackEvent()
{
    SendUnlessBusy(_backEvent);
}

void UIBottomState::OnButtonEquipment()
{
    SendUnlessBusy("EQUIPMENT");
}

} // namespace OrbPackage::Climbing
