/*
 * Keeps track of the fingers on a control and derives its look from them, and lets buttons and
 * press triggers act on them. Pointer events only change the finger list and the release time;
 * CurrentLook works out the press from these whenever it is asked, so no animation has to be
 * advanced. Button acts on a click, PressTrigger already on the touch.
 */
#include "engine/ui/Control.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"

namespace Engine {
namespace {

/// Even the quickest tap is seen.
constexpr float LingerSeconds = 0.04f;
constexpr float RiseSeconds = 0.1f;

} // namespace

void Control::Describe(TypeBuilder<Control>& type)
{
    type.Field("interactable", &Control::_interactable);
    type.Field("pressedScale", &Control::_pressedScale);
    type.Field("pressedOffset", &Control::_pressedOffset);
    type.Field("pressedTint", &Control::_pressedTint);
    type.Field("pressedSprite", &Control::_pressedSprite);
    type.Field("disabledTint", &Control::_disabledTint);
    type.Field("disabledSprite", &Control::_disabledSprite);
    type.Method("SetInteractable", &Control::SetInteractable);
}

bool Control::IsUsable() const
{
    // One running group that is not interactable, on this object or anywhere above, is enough to
    // make the control unusable.
    for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
        const Group* group = object->Get<Group>();
        if (group && group->IsRunning() && !group->IsInteractable())
            return false;
    }
    return _interactable && IsRunning();
}

void Control::ShowPress()
{
    _releaseRealTime = Clock::RealTime();
}

Control::Look Control::CurrentLook() const
{
    if (!IsUsable())
        return {.tint = _disabledTint, .sprite = _disabledSprite};

    float depth = IsHeld() ? 1 : 0;
    // Fully pressed until 0.04 seconds after the release, then rising: at 0.09 the depth is 1 -
    // 0.05 / 0.1 = 0.5, where offset and sprite have switched back, and at 0.14 it is 0.
    if (!IsHeld() && _releaseRealTime)
        depth = 1 - Clamp01((Clock::RealTime() - *_releaseRealTime - LingerSeconds) / RiseSeconds);
    const bool isDown = depth > 0.5f;
    return {.tint = Lerp(Color(), _pressedTint, depth),
            .scale = Lerp(1.0f, _pressedScale, depth),
            .childOffset = isDown ? _pressedOffset : Vec2(0),
            .sprite = isDown ? _pressedSprite.Get() : nullptr};
}

void Control::OnPointerDown(const PointerEvent& event)
{
    if (IsUsable())
        _fingers.push_back(event.finger);
}

void Control::OnPointerUp(const PointerEvent& event)
{
    // A finger that went down while the control was unusable was not recorded, so lifting it shows
    // no press.
    if (std::erase(_fingers, event.finger) > 0)
        ShowPress();
}

void Control::KeepStillWhenPressed()
{
    _pressedScale = 1;
    _pressedTint = {};
}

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
    // The finger is recorded before Press, whose authored calls may destroy this control.
    Control::OnPointerDown(event);
    if (IsUsable())
        Press();
}

} // namespace Engine
