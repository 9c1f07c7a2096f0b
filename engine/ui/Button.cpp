#include "engine/ui/Button.h"

#include "engine/content/TypeBuilder.h"

namespace Engine {

void Button::Describe(TypeBuilder<Button>& type)
{
    type.Base<Control>();
    type.Field("onClick", &Button::_onClick);
    type.Method("Click", &Button::Click);
    type.Shorthand("onClick");
}

void Button::Click()
{
    // Listeners come first: an authored call may destroy the screen, which would silence them.
    OnClick.Raise();
    std::ranges::for_each(_onClick, &MethodCall::Invoke);
}

void Button::OnPointerClick(const PointerEvent&)
{
    if (IsUsable())
        Click();
}

} // namespace Engine
