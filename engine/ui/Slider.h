#pragma once

#include "engine/base/Event.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Control.h"

namespace Engine {

/// Chooses a number along its rectangle, growing to the right or upwards. It moves the anchors of
/// its knob and of the far end of its fill.
class Slider final : public Control, public DragHandler {
public:
    static void Describe(TypeBuilder<Slider>& type);

    Slider() { KeepStillWhenPressed(); }

    /// Raised before the authored calls.
    Event<float> OnChanged;

    float Value() const { return _value; }
    /// Reports a change, as a drag does.
    void SetValue(float value);
    void SetValueSilently(float value);

private:
    void OnCreated() override { SetValueSilently(_value); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { Follow(event); }
    void Follow(const PointerEvent& event);
    int Axis() const { return _vertical ? 1 : 0; }

    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _vertical = false;
    Handle<AnchoredRect> _fill;
    Handle<AnchoredRect> _knob;
    std::vector<MethodCall> _onChange;
};

} // namespace Engine
