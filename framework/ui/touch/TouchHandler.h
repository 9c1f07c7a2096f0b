#pragma once

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "framework/core/Observable.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "framework/core/util/NumberExtensions.h"

#include <optional>

namespace OrbPackage {

/// Follows one finger that went down away from the interface, and reports taps on colliders.
/// Positions are world points of the interface camera.
class TouchHandler final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TouchHandler>& type);

    static TouchHandler* Instance() { return _instance; }

    /// Reports the object that the main camera sees at that screen point, if any.
    static void SendTouchEvent(Engine::Vec2 screenPoint);

    static inline OrbAction<Engine::Vec2> OnTouchBegin;
    static inline OrbAction<Engine::Vec2> OnTouchMove;
    /// Also for a finger that was cancelled.
    static inline OrbAction<Engine::Vec2> OnTouchEnd;
    static inline OrbAction<Engine::SceneObject*> OnTouchGameObject;

    /// Also follows fingers that go down on the interface, unless on an element with this tag.
    bool touchOverUI = false;
    std::string touchExceptTag;

private:
    void OnCreated() override { _instance = this; }
    void OnDisabled() override { _finger.reset(); }
    void OnFrame() override;

    void Press(const Engine::Input::FingerEvent& event);
    void Release(const Engine::Input::FingerEvent& event);

    static inline Engine::Handle<TouchHandler> _instance;

    std::optional<int> _finger;
    bool _objTouchStart = false;
    Engine::Vec2 _touchStartPos;
};

// Components that make something of a finger that moves over their element. Lengths are pixels.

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

/// Lets a key stand in for a finger on a control, while a finger could use that control.
/// `KeyToButton: Enter`, or `{_actionType: Input, _inputCode: "Left, A"}`.
class KeyToButton final : public UpdatableMonobehaviour {
public:
    /// A click by `_keyCode`, a press by `_keyCode`, or a press by any key of `_inputCode`.
    enum class ActionType { Button, PointDown, Input };

    static void Describe(Engine::TypeBuilder<KeyToButton>& type);

    std::string FindContentProblem() const override;

private:
    void OnCreated() override;
    void DoOnEnable() override;
    void OnUpdate(float, float, float, float) override;
    std::vector<std::optional<Engine::Key>> NamedKeys() const;
    void Act();

    /// Unless authored, those on this object.
    Engine::Handle<Engine::Button> _btn;
    Engine::Handle<Engine::PressTrigger> _trigger;
    ActionType _actionType = ActionType::Button;
    Engine::Key _keyCode = Engine::Key::None;
    std::string _inputCode;

    std::vector<std::optional<Engine::Key>> _keys;
    std::int64_t _enabledFrame = 0;
};

ENGINE_ENUM(KeyToButton::ActionType, Button, PointDown, Input)

/// Zooms a camera with two fingers. The zoom is its field of view, or its orthographic size.
class CamPinchZoom final : public UpdatableMonobehaviour {
public:
    static void Describe(Engine::TypeBuilder<CamPinchZoom>& type);

    /// Fingers are ignored until an animated zoom has arrived.
    void SetFOV(float fov, bool isAnimated);

    static inline bool isPause = false;

private:
    void DoOnEnable() override { _forcedTargetFOV = 0; }
    void OnUpdate(float, float smoothDeltaTime, float, float) override;

    float Zoom() const;
    void ApproachTarget(float seconds);
    void FollowFingers();

    Range _fovRange{20, 90};
    Range _othoSizeRange{1, 20};
    /// For each pixel that the fingers close.
    float _perspectiveZoomSpeed = 0.5f;
    float _orthoZoomSpeed = 0.5f;
    Engine::Handle<Engine::Camera> _cam;
    float _forcedFovSpeed = 1;
    /// 0 for none.
    float _forcedTargetFOV = 0;
};

/// Has a camera draw in every frame, whoever switches it off. Cameras draw only to the screen.
class CamTargetTextureRendering final : public UpdatableMonobehaviour {
public:
    static void Describe(Engine::TypeBuilder<CamTargetTextureRendering>& type);

private:
    void OnUpdate(float, float, float, float) override { _cam->SetEnabled(true); }

    Engine::Handle<Engine::Camera> _cam;
};

} // namespace OrbPackage
