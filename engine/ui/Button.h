#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Control.h"

namespace Engine {

/// Acts when a finger that went down on it is lifted over it.
class Button : public Control {
public:
    static void Describe(TypeBuilder<Button>& type);

    /// Raised before the authored calls.
    Event<> OnClick;

    /// Acts as if clicked, whether or not the button is usable.
    void Click();

protected:
    void OnPointerClick(const PointerEvent& event) override;

private:
    std::vector<MethodCall> _onClick;
};

/// Acts the moment a finger goes down on it, for every finger, also while others hold it.
class PressTrigger final : public Control {
public:
    static void Describe(TypeBuilder<PressTrigger>& type);

    /// Raised before the authored calls.
    Event<> OnPress;

    /// Acts as if pressed, whether or not the trigger is usable.
    void Press();

private:
    void OnPointerDown(const PointerEvent& event) override;

    std::vector<MethodCall> _onPress;
};

} // namespace Engine
