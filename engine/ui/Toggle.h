#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Control.h"

namespace Engine {

/// Of the toggles below it, at most one is on.
class ToggleGroup final : public Component {
public:
    static void Describe(TypeBuilder<ToggleGroup>& type);

    /// Whether a click may switch off the one that is on.
    bool AllowsNone() const { return _allowNone; }

private:
    bool _allowNone = false;
};

/// A switch that a click flips.
class Toggle final : public Control {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    /// Raised before the authored calls.
    Event<bool> OnChanged;

    bool IsOn() const { return _isOn; }
    /// Reports a change, as a click does.
    void SetOn(bool on);
    void SetOnSilently(bool on);

private:
    void OnCreated() override { ShowMarks(); }
    void OnPointerClick(const PointerEvent& event) override;
    std::vector<Toggle*> Rivals() const;
    void ShowMarks();

    bool _isOn = false;
    Handle<SceneObject> _onMark;
    Handle<SceneObject> _offMark;
    std::vector<MethodCall> _onChange;
    std::vector<MethodCall> _onChosen; ///< Only when it goes on.
};

} // namespace Engine
