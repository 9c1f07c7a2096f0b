/*
 * Fires when the finger goes down instead of waiting for a click: the base control handles the
 * press first, then Press raises the event before the authored calls.
 */
#include "engine/ui/PressTrigger.h"

#include "engine/content/TypeBuilder.h"

namespace Engine {

void PressTrigger::Describe(TypeBuilder<PressTrigger>& type)
{
    type.Base<Control>();
    type.Field("onPress", &PressTrigger::_onPress);
    type.Method("Press", &PressTrigger::Press);
    type.Shorthand("onPress");
}

void PressTrigger::Press()
{
    OnPress.Raise();
    std::ranges::for_each(_onPress, &MethodCall::Invoke);
}

void PressTrigger::OnPointerDown(const PointerEvent& event)
{
    Control::OnPointerDown(event);
    if (IsUsable())
        Press();
}

} // namespace Engine
