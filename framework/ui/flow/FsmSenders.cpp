/*
 * Turns button presses and back events into calls of FsmEntity's static functions. The components
 * hold no machine of their own: whichever is current at that moment is moved, and with none
 * running the press has no effect.
 */
#include "framework/ui/flow/FsmSenders.h"

#include "engine/content/TypeBuilder.h"
#include "framework/ui/flow/FsmEntity.h"

namespace OrbPackage {

void MenuOptFsmBack::Describe(Engine::TypeBuilder<MenuOptFsmBack>& type)
{
    type.Shorthand("eventName");
    type.Field("eventName", &MenuOptFsmBack::_eventName);
}

void MenuOptFsmBack::OnBackEvent()
{
    FsmEntity::SendEvent(_eventName);
}

void MenuOptFsmStateBack::OnBackEvent()
{
    FsmEntity::GoToPreviousState();
}

void OnButtonFsmEvent::Describe(Engine::TypeBuilder<OnButtonFsmEvent>& type)
{
    type.Shorthand("eventName");
    type.Field("eventName", &OnButtonFsmEvent::_eventName);
}

void OnButtonFsmEvent::ButtonAct()
{
    FsmEntity::SendEvent(_eventName);
}

void OnButtonFsmStateBack::ButtonAct()
{
    FsmEntity::GoToPreviousState();
}

} // namespace OrbPackage
