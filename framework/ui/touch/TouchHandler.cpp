/*
 * Follows one finger through the frame's input events and raises begin, move and end with world
 * points, plus the object under a short tap that began clear of UI. After that come handlers for
 * single elements: swipes, a spinning model, clicks that tolerate little travel, a physical drag
 * threshold and keys that act on controls. Two-finger camera zoom closes the code. The spin and
 * the animated zoom store a target in one call and approach it in later updates.
 */
#include "framework/ui/touch/TouchHandler.h"

#include "engine/base/Clock.h"
#include "engine/base/Text.h"
#include "engine/content/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Pointers.h"
#include "framework/core/data/Pref.h"
#include "framework/ui/widgets/MarkerUICamera.h"

namespace OrbPackage {
namespace {

using Engine::Vec2;
using Engine::Input::FingerEvent;

/// World units.
constexpr float LongestTapTravel = 0.2f;
constexpr float TapReach = 1000;

Vec2 ToWorld(Vec2 screenPoint)
{
    const Engine::Camera* camera = MarkerUICamera::FindCamera();
    // Without a marker camera the points stay in pixels, and so do the distances taken between
    // them.
    return camera ? Vec2(camera->ScreenToWorld({screenPoint, 0})) : screenPoint;
}

} // namespace

void TouchHandler::Describe(Engine::TypeBuilder<TouchHandler>& type)
{
    type.Field("touchOverUI", &TouchHandler::touchOverUI);
    type.Field("touchExceptTag", &TouchHandler::touchExceptTag);
}

void TouchHandler::OnFrame()
{
    for (const Engine::Input::Event& input : Engine::Input::Events()) {
        const auto* event = std::get_if<FingerEvent>(&input);
        // While a finger is followed, the events of others are skipped. With none followed every
        // finger event passes, hence the further tests of _finger below.
        if (!event || (_finger && event->finger != *_finger))
            continue;
        if (event->kind == FingerEvent::Kind::Down)
            Press(*event);
        else if (_finger && event->kind == FingerEvent::Kind::Move)
            OnTouchMove.Raise(ToWorld(event->position));
        else if (_finger)
            Release(*event);
    }
}

void TouchHandler::Press(const FingerEvent& event)
{
    const std::vector<Engine::SceneObject*> elements = Engine::Pointers::ObjectsAt(event.position);
    // One tagged element among the hits refuses the press, even when touchOverUI is set.
    const bool isExcepted =
        !touchExceptTag.empty() &&
        std::ranges::count(elements, touchExceptTag, &Engine::SceneObject::Tag) > 0;
    // A refused press leaves _finger empty, so the rest of that touch is ignored as well.
    if (isExcepted || (!touchOverUI && !elements.empty()))
        return;
    _finger = event.finger;
    // A press over UI can still raise begin, move and end, but not the object event.
    _objTouchStart = elements.empty();
    _touchStartPos = ToWorld(event.position);
    OnTouchBegin.Raise(_touchStartPos);
}

void TouchHandler::Release(const FingerEvent& event)
{
    _finger.reset();
    const Vec2 point = ToWorld(event.position);
    // Only the ends are compared, not the path between: (1, 1) to (1.1, 1) is 0.1 and counts as a
    // tap. The object event precedes OnTouchEnd.
    if (event.kind == FingerEvent::Kind::Up && _objTouchStart &&
        glm::distance(point, _touchStartPos) < LongestTapTravel)
        SendTouchEvent(event.position);
    OnTouchEnd.Raise(point);
}

void TouchHandler::SendTouchEvent(Vec2 screenPoint)
{
    // The ray needs the main camera, not the one behind ToWorld, which is why the screen point is
    // passed in.
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        return;
    if (const auto hit = Engine::Physics::CastRay(camera->ScreenToRay(screenPoint), TapReach))
        OnTouchGameObject.Raise(&hit->collider->Owner());
}

namespace {

using Engine::PointerEvent;
using Engine::Vec2;

/// Shares of the screen's height: how far a swipe goes, and how far it may stray sideways.
constexpr float SlideShare = 0.01f;
constexpr float StrayShare = 0.03f;
constexpr float SecondsFromDragToTap = 0.2f;
constexpr float CentimetresPerInch = 2.54f;

} // namespace

void GestureDetector::OnBeginDrag(const PointerEvent& event)
{
    _isEventOccur = false;
    _dragStartPos = event.position;
}

void GestureDetector::OnDrag(const PointerEvent& event)
{
    // OnEndDrag comes here too, so a swipe that first qualifies at the lift still counts.
    const OrbAction<>* slide = _isEventOccur ? nullptr : SlideOf(event.position - _dragStartPos);
    if (!slide)
        return;
    _isEventOccur = true;
    slide->Raise();
}

const OrbAction<>* GestureDetector::SlideOf(Vec2 travel) const
{
    const Vec2 share = glm::abs(travel) / Engine::Screen::Size().y;
    // Under 30 pixels sideways on a screen 1000 high counts as vertical: (10, -15) raises
    // OnSlideDown, while (10, 8) is too short.
    if (share.x < StrayShare)
        return share.y <= SlideShare ? nullptr : travel.y > 0 ? &OnSlideUp : &OnSlideDown;
    // Sideways travel has already reached StrayShare here, so (-50, 10) raises OnSlideLeft.
    if (share.y < StrayShare)
        return travel.x > 0 ? &OnSlideRight : &OnSlideLeft;
    return nullptr;
}

void UITouchSpin::Describe(Engine::TypeBuilder<UITouchSpin>& type)
{
    type.Field("rotAnchor", &UITouchSpin::rotAnchor);
    type.Field("rotDir", &UITouchSpin::_rotDir);
    type.Field("lerpSpeed", &UITouchSpin::_lerpSpeed);
}

void UITouchSpin::OnBeginDrag(const PointerEvent& event)
{
    _dragTime = Engine::Clock::Time();
    _dragStart = true;
    _prevDragPos = event.position;
}

void UITouchSpin::OnDrag(const PointerEvent& event)
{
    // Moving from x 200 to 190 gives 10, which holds until the next drag event or the end of the
    // drag.
    _targetSpeedLerp = _prevDragPos.x - event.position.x;
    _prevDragPos = event.position;
}

void UITouchSpin::OnEndDrag(const PointerEvent&)
{
    _dragTime = Engine::Clock::Time();
    _dragStart = false;
    _targetSpeedLerp = 0;
}

void UITouchSpin::OnPointerClick(const PointerEvent&)
{
    // After a drag that ends at 5 s, a click at 5.1 s is dropped and one at 5.3 s is reported.
    if (!_dragStart && Engine::Clock::Time() > _dragTime + SecondsFromDragToTap)
        onClick.Raise();
}

void UITouchSpin::OnUpdate(float deltaTime, float, float, float)
{
    if (!rotAnchor)
        return;
    // At 0.02 s a frame and speed 10, a fifth of the remaining difference is made up.
    _rotSpeedLerp = Engine::Lerp(_rotSpeedLerp, _targetSpeedLerp, deltaTime * _lerpSpeed);
    rotAnchor->SetLocalRotation(
        glm::normalize(rotAnchor->LocalRotation() * Engine::FromEuler(_rotDir * _rotSpeedLerp)));
}

void DisableDragButtonClick::Describe(Engine::TypeBuilder<DisableDragButtonClick>& type)
{
    type.Shorthand("button");
    type.Field("button", &DisableDragButtonClick::_button);
}

void DisableDragButtonClick::OnPointerClick(const PointerEvent& event)
{
    const Vec2 travel = event.position - event.pressPosition;
    // Both sides are squares, so a setting of 100 allows less than 10 pixels.
    if (_button && glm::dot(travel, travel) < PrefOrbPackage::Instance()->preventDragClickRange)
        _button->Click();
}

void PhysicalDragThreshold::Describe(Engine::TypeBuilder<PhysicalDragThreshold>& type)
{
    type.Shorthand("dragThresholdCM");
    type.Field("dragThresholdCM", &PhysicalDragThreshold::_dragThresholdCM);
}

void PhysicalDragThreshold::SetDragThreshold() const
{
    // The cast drops the fraction: 0.5 cm at 96 dots per inch is 18.9 pixels and gives 18.
    Engine::Pointers::SetDragThreshold(
        static_cast<int>(_dragThresholdCM * Engine::Screen::DotsPerInch() / CentimetresPerInch));
}

namespace {

/// False for a control under a dialog.
bool IsWithinReach(const Engine::SceneObject& control)
{
    const Engine::Vec2 middle = Engine::AnchoredRect::Around(&control)->ScreenBounds().Center();
    const std::vector<Engine::SceneObject*> hits = Engine::Pointers::ObjectsAt(middle);
    // The front hit may be a child of the control, such as its label, hence IsInside instead of a
    // comparison.
    return !hits.empty() && hits.front()->IsInside(control);
}

} // namespace

void KeyToButton::Describe(Engine::TypeBuilder<KeyToButton>& type)
{
    type.Shorthand("_keyCode");
    type.Field("_btn", &KeyToButton::_btn);
    type.Field("_trigger", &KeyToButton::_trigger);
    type.Field("_actionType", &KeyToButton::_actionType);
    type.Field("_keyCode", &KeyToButton::_keyCode);
    type.Field("_inputCode", &KeyToButton::_inputCode);
}

std::vector<std::optional<Engine::Key>> KeyToButton::NamedKeys() const
{
    if (_actionType != ActionType::Input)
        return {_keyCode};
    std::vector<std::optional<Engine::Key>> keys;
    for (const std::string& name : Engine::Text::Split(_inputCode, ","))
        keys.push_back(Engine::FindKey(Engine::Text::Trim(name)));
    return keys;
}

std::string KeyToButton::FindContentProblem() const
{
    const bool areKnown = std::ranges::all_of(NamedKeys(), &std::optional<Engine::Key>::has_value);
    return areKnown ? "" : "'" + _inputCode + "' is no list of keys";
}

void KeyToButton::OnCreated()
{
    // Worked out once, so later changes to the codes have no effect on the keys polled.
    _keys = NamedKeys();
    if (!_btn)
        _btn = Owner().Get<Engine::Button>();
    if (!_trigger)
        _trigger = Owner().Get<Engine::PressTrigger>();
}

void KeyToButton::DoOnEnable()
{
    // This override replaces the base version, whose own enabling work must still run.
    UpdatableMonobehaviour::DoOnEnable();
    _enabledFrame = Engine::Clock::FrameCount();
}

void KeyToButton::OnUpdate(float, float, float, float)
{
    // The key that opened this screen is not meant for it.
    if (Engine::Clock::FrameCount() == _enabledFrame)
        return;
    for (const std::optional<Engine::Key> key : _keys)
        if (key && Engine::Input::WasPressed(*key))
            Act();
}

void KeyToButton::Act()
{
    if (_actionType == ActionType::Button) {
        if (!_btn || !_btn->IsUsable() || !IsWithinReach(_btn->Owner()))
            return;
        _btn->Click();
    } else {
        if (!_trigger || !_trigger->IsUsable())
            return;
        _trigger->ShowPress();
        _trigger->Press();
    }
    // Feedback comes last, after the returns above, so a refused key shows nothing.
    if (_btn)
        _btn->ShowPress();
}

namespace {

constexpr float ArrivalTolerance = 0.01f;

} // namespace

void CamPinchZoom::Describe(Engine::TypeBuilder<CamPinchZoom>& type)
{
    type.Field("fovRange", &CamPinchZoom::_fovRange);
    type.Field("othoSizeRange", &CamPinchZoom::_othoSizeRange);
    type.Field("perspectiveZoomSpeed", &CamPinchZoom::_perspectiveZoomSpeed);
    type.Field("orthoZoomSpeed", &CamPinchZoom::_orthoZoomSpeed);
    type.Field("cam", &CamPinchZoom::_cam);
    type.Field("forcedFovSpeed", &CamPinchZoom::_forcedFovSpeed);
    type.Method("SetFOV", &CamPinchZoom::SetFOV);
}

float CamPinchZoom::Zoom() const
{
    return _cam->IsOrthographic() ? _cam->OrthographicSize() : _cam->FieldOfView();
}

void CamPinchZoom::SetFOV(float fov, bool isAnimated)
{
    // Callers' values are written as given; only the pinch is clamped to a range.
    if (isAnimated)
        _forcedTargetFOV = fov;
    else if (_cam->IsOrthographic())
        _cam->SetOrthographicSize(fov);
    else
        _cam->SetFieldOfView(fov);
}

void CamPinchZoom::OnUpdate(float, float smoothDeltaTime, float, float)
{
    // isPause holds back the fingers only; an animated zoom goes on.
    if (_forcedTargetFOV != 0)
        ApproachTarget(smoothDeltaTime);
    else if (!isPause)
        FollowFingers();
}

void CamPinchZoom::ApproachTarget(float seconds)
{
    SetFOV(Engine::Lerp(Zoom(), _forcedTargetFOV, _forcedFovSpeed * seconds), false);
    // Lerp closes part of the gap each time, so without a tolerance the target might never be
    // cleared and touches would stay ignored.
    if (std::abs(Zoom() - _forcedTargetFOV) < ArrivalTolerance)
        _forcedTargetFOV = 0;
}

void CamPinchZoom::FollowFingers()
{
    const auto touches = Engine::Input::Touches();
    if (touches.size() != 2)
        return;
    const Engine::Vec2 gap = touches[0].position - touches[1].position;
    // Fingers spreading from 100 to 110 give -10, so the zoom value falls and the view narrows.
    const float closedBy =
        glm::length(gap - (touches[0].delta - touches[1].delta)) - glm::length(gap);
    const bool isFlat = _cam->IsOrthographic();
    const Range& range = isFlat ? _othoSizeRange : _fovRange;
    const float speed = isFlat ? _orthoZoomSpeed : _perspectiveZoomSpeed;
    SetFOV(Engine::Clamp(Zoom() + closedBy * speed, range.min, range.max), false);
}

void CamTargetTextureRendering::Describe(Engine::TypeBuilder<CamTargetTextureRendering>& type)
{
    type.Field("cam", &CamTargetTextureRendering::_cam);
}

} // namespace OrbPackage
