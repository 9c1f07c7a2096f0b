/*
 * Turns a finger's position into a value and the value into anchors. Presses and drags both pass
 * through Follow to SetValue, which leaves clamping and placing to SetValueSilently.
 */
#include "engine/ui/Slider.h"

#include "engine/content/TypeBuilder.h"

namespace Engine {

void Slider::Describe(TypeBuilder<Slider>& type)
{
    type.Base<Control>();
    type.Field("value", &Slider::_value);
    type.Field("min", &Slider::_min);
    type.Field("max", &Slider::_max);
    type.Field("vertical", &Slider::_vertical);
    type.Field("fill", &Slider::_fill);
    type.Field("knob", &Slider::_knob);
    type.Field("onChange", &Slider::_onChange);
    type.Method("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float value)
{
    const float before = _value;
    SetValueSilently(value);
    // Compared after clamping, so pushing further at an end reports nothing.
    if (_value == before)
        return;
    OnChanged.Raise(_value);
    std::ranges::for_each(_onChange, &MethodCall::Invoke);
}

void Slider::SetValueSilently(float value)
{
    _value = Clamp(value, _min, _max);
    // Replaces the anchor on the slider's axis only: 5 between 0 and 20 becomes 0.25.
    const auto moved = [this](Vec2 anchor) {
        anchor[Axis()] = InverseLerp(_min, _max, _value);
        return anchor;
    };
    if (_fill)
        _fill->SetAnchors(_fill->AnchorMin(), moved(_fill->AnchorMax()));
    if (_knob)
        _knob->SetAnchors(moved(_knob->AnchorMin()), moved(_knob->AnchorMax()));
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    Control::OnPointerDown(event);
    Follow(event);
}

void Slider::Follow(const PointerEvent& event)
{
    // The knob's anchors are fractions of its parent, so the finger is measured against that same
    // rectangle.
    const AnchoredRect* track = AnchoredRect::Around(_knob ? _knob->Owner().Parent() : &Owner());
    if (!IsUsable() || !track)
        return;
    if (const std::optional<Vec2> point = track->ScreenToLocal(event.position)) {
        const Rect bounds = track->LocalBounds();
        // On a track from -50 to 150, a finger at 0 is a quarter along; with limits 0 and 20 the
        // value is 5.
        SetValue(Lerp(_min, _max,
                      InverseLerp(bounds.min[Axis()], bounds.Max()[Axis()], (*point)[Axis()])));
    }
}

} // namespace Engine
