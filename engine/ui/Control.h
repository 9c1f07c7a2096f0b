#pragma once

#include "engine/content/MethodCall.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

/// Something that the player presses. While it is held or disabled, it and everything below it are
/// drawn differently; the objects themselves stay as they are, so tweens and hit areas are not
/// disturbed. The look runs on real time.
class Control : public Component, public PressHandler {
public:
    struct Look {
        Color tint;
        float scale = 1;
        Vec2 childOffset;
        const Sprite* sprite = nullptr; ///< Replaces that of the image on the same object.
    };

    static void Describe(TypeBuilder<Control>& type);

    /// The control's own switch.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Running and interactable, as is every group around it.
    bool IsUsable() const;
    bool IsHeld() const { return !_fingers.empty(); }

    /// Looks pressed for a moment, as when a key stands in for a finger.
    void ShowPress();
    Look CurrentLook() const;

    /// Overrides call these.
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    /// For a control that should not move under the finger.
    void KeepStillWhenPressed();
    void OnDisabled() override { _fingers.clear(); }

private:
    bool _interactable = true;
    float _pressedScale = 0.94f;
    Vec2 _pressedOffset;
    Color _pressedTint{0.9f, 0.9f, 0.9f};
    Color _disabledTint{0.62f, 0.62f, 0.66f};
    Handle<Sprite> _pressedSprite;
    Handle<Sprite> _disabledSprite;

    std::vector<int> _fingers;
    std::optional<float> _releaseRealTime;
};

} // namespace Engine
