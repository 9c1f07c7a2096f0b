#pragma once

#include "engine/ui/Button.h"
#include "framework/core/OrbAction.h"
#include "framework/core/UpdatableMonobehaviour.h"

// Components that make something of a finger that moves over their element. Lengths are pixels.

namespace OrbPackage {

/// Recognises at most one straight swipe in each drag.
class GestureDetector final : public Engine::Component, public Engine::DragHandler {
public:
    OrbAction<> OnSlideUp, OnSlideDown, OnSlideLeft, OnSlideRight;

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override { OnDrag(event); }

private:
    const OrbAction<>* SlideOf(Engine::Vec2 travel) const;

    Engine::Vec2 _dragStartPos;
    bool _isEventOccur = false;
};

/// Spins a model with sideways drags, and reports taps. The spin eases out after the finger lifts.
class UITouchSpin final : public UpdatableMonobehaviour,
                          public Engine::DragHandler,
                          public Engine::PressHandler {
public:
    static void Describe(Engine::TypeBuilder<UITouchSpin>& type);

    Engine::Handle<Engine::SceneObject> rotAnchor;
    OrbAction<> onClick;

private:
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;
    void OnUpdate(float deltaTime, float, float, float) override;

    /// Degrees about each axis for a pixel dragged to the left.
    Engine::Vec3 _rotDir{0, 0.5f, 0};
    float _lerpSpeed = 10;

    Engine::Vec2 _prevDragPos;
    /// Pixels a frame.
    float _rotSpeedLerp = 0;
    float _targetSpeedLerp = 0;
    float _dragTime = 0;
    bool _dragStart = false;
};

/// Clicks a button elsewhere when a finger is lifted about where it went down on this element.
class DisableDragButtonClick final : public Engine::Component, public Engine::PressHandler {
public:
    static void Describe(Engine::TypeBuilder<DisableDragButtonClick>& type);

private:
    void OnPointerClick(const Engine::PointerEvent& event) override;

    Engine::Handle<Engine::Button> _button;
};

/// Makes the way that a finger travels before it drags the same on every screen.
class PhysicalDragThreshold final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PhysicalDragThreshold>& type);

    void SetDragThreshold() const;

private:
    void OnStarted() override { SetDragThreshold(); }

    float _dragThresholdCM = 0.5f;
};

} // namespace OrbPackage
