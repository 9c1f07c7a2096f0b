/*
 * Moves the editor's camera along the wall and turns clicks into a chosen hold. Drags, the wheel,
 * the coast after a drag and the height slider set the anchor's local position, while a glide to a
 * hold works in world positions. Of these movements the latest wins: a press or a wheel notch
 * cancels a glide, and a glide cancels the coast. The click handler and the meter are joined to
 * the panning through the shared model and the camera's object, not by calls.
 */
#include "game/editor/TouchSlideScreen.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Pointers.h"
#include "framework/ui/touch/TouchHandler.h"

namespace OrbPackage::Climbing {

namespace {

using Engine::Vec2;
using Engine::Vec3;

/// How far the camera may stray from the wall's centre line, in units.
constexpr float SideReach = 3;
/// Each frame a glide closes this many times the frame's seconds of the way to its target.
constexpr float GlideRate = 5;
// In units: closer than this, the glide ends. It closes a share of the rest in each frame, so it
// would otherwise creep on for long.
constexpr float GlideArrival = 0.1f;
/// A drag's last movement follows the finger by this much a frame.
constexpr float InertiaFollow = 0.2f;
// Offsets the frame's seconds in the coast: in a frame of 0.05 s, 0.05 * 20 is 1, and the anchor
// moves as far as the smoothed drag did.
constexpr float InertiaGain = 20;
// Below this smoothed speed the coast stops.
constexpr float InertiaRest = 0.01f;
/// In pixels: a press that moves further is a drag.
constexpr float LongestClickTravel = 1;
/// In units.
constexpr float PickReach = 100;
// The tag and the layer have to match those on the hold views in the scene, or clicks find
// nothing.
constexpr std::string_view EditedHolderTag = "EditedHolder";
constexpr std::string_view HolderLayer = "Holder";
constexpr std::string_view HeightPattern = "{0:0.0}m";

// The 2 is holds per metre, the inverse of MetresPerHold, and the two must change together. A wall
// of 10 metres with holds 1.5 units apart is 20 holds, or 30 units, high.
float WallTopOf(const StageMakerState& state)
{
    return state._maxHeight * 2 * state._holderDist.y;
}

} // namespace

void TouchSlideScreen::Describe(Engine::TypeBuilder<TouchSlideScreen>& type)
{
    type.Field("_anchor", &TouchSlideScreen::_anchor);
    type.Field("_panSpeed", &TouchSlideScreen::_panSpeed);
    type.Field("_wheelStep", &TouchSlideScreen::_wheelStep);
    type.State("_useTargetPos", &TouchSlideScreen::_useTargetPos);
    type.Method("CamAlignToHolder", &TouchSlideScreen::CamAlignToHolder);
}

// The spacing is copied here once, so a later change of the model's value is seen after the next
// enabling.
void TouchSlideScreen::DoOnEnable()
{
    TouchHandler::OnTouchBegin.Add(this, &TouchSlideScreen::OnTouchBegin);
    TouchHandler::OnTouchMove.Add(this, &TouchSlideScreen::OnTouchMove);
    TouchHandler::OnTouchEnd.Add(this, &TouchSlideScreen::OnTouchEnd);
    _state = StageMakerState::Instance();
    if (_state)
        _holderDist = _state->_holderDist;
}

void TouchSlideScreen::DoOnDisable()
{
    TouchHandler::OnTouchBegin.RemoveAllOf(this);
    TouchHandler::OnTouchMove.RemoveAllOf(this);
    TouchHandler::OnTouchEnd.RemoveAllOf(this);
}

// Without a model the top is 0, which pins the height to the ground. The depth passes through
// unchanged.
Vec3 TouchSlideScreen::Clamped(Vec3 local) const
{
    const float top = _state ? WallTopOf(*_state) : 0;
    return {Engine::Clamp(local.x, -SideReach, SideReach), Engine::Clamp(local.y, 0.0f, top),
            local.z};
}

void TouchSlideScreen::OnTouchBegin(Vec2 pos)
{
    // A new press takes the camera over, so the glide and the coast both end here. The finger's
    // and the anchor's positions are kept as the fixed start for the whole drag.
    _useTargetPos = false;
    _inertiaSpeed = {};
    _touchPrevPos = _oldTouchPos = pos;
    _anchorPrevPos = _anchor->LocalPosition();
    _isTouched = true;
}

void TouchSlideScreen::OnTouchMove(Vec2 pos)
{
    if (!_state)
        return;
    // Smoothing keeps one jerky movement from deciding the coast. A steady movement of 10 gives 2,
    // 3.6 and 4.88 after one, two and three calls.
    _inertiaSpeed = Engine::Lerp(_inertiaSpeed, pos - _oldTouchPos, InertiaFollow);
    // Measured from the start of the press, not added up call by call, so that rounding and the
    // bounds leave no drift. The anchor goes against the finger: with a pan speed of 3, a finger 2
    // units up puts the anchor 6 units down.
    const Vec2 moved = (pos - _touchPrevPos) * _panSpeed;
    _anchor->SetLocalPosition(Clamped(_anchorPrevPos - Vec3(moved, 0)));
    _oldTouchPos = pos;
}

void TouchSlideScreen::OnTouchEnd(Vec2 /*pos*/)
{
    // The speed is kept; with the touch flag down, the next update begins to coast.
    _isTouched = false;
}

void TouchSlideScreen::OnUpdate(float deltaTime, float, float, float)
{
    // Comes first, because a wheel notch must be able to cancel the glide before this frame's step
    // of it.
    PanByWheel();
    if (_useTargetPos) {
        // Ease-out: in a frame of 0.02 s it covers a tenth of what is left. The path is not
        // clamped, unlike the other movements in this class.
        const Vec3 position = Engine::Lerp(_anchor->Position(), _targetPos, deltaTime * GlideRate);
        _anchor->SetPosition(position);
        _useTargetPos = glm::distance(position, _targetPos) >= GlideArrival;
    } else if (!_isTouched && glm::length(_inertiaSpeed) > InertiaRest && _state) {
        const Vec2 coast = _inertiaSpeed * deltaTime * InertiaGain * _panSpeed;
        _anchor->SetLocalPosition(Clamped(_anchor->LocalPosition() - Vec3(coast, 0)));
        // The coast fades by the pan speed times the frame's seconds, so a higher _panSpeed both
        // moves further and dies down sooner.
        _inertiaSpeed = Engine::Lerp(_inertiaSpeed, Vec2(), _panSpeed * deltaTime);
    }
}

void TouchSlideScreen::PanByWheel()
{
    if (!_state)
        return;
    for (const Engine::Input::Event& input : Engine::Input::Events())
        if (const auto* wheel = std::get_if<Engine::Input::WheelEvent>(&input)) {
            // Otherwise the glide or the coast would pull the camera away from where the wheel put
            // it.
            _useTargetPos = false;
            _inertiaSpeed = {};
            const Vec3 raised = _anchor->LocalPosition() + Vec3(0, wheel->notches * _wheelStep, 0);
            _anchor->SetLocalPosition(Clamped(raised));
        }
}

void TouchSlideScreen::SetPos(float x, float y, float z)
{
    // A world position, as the glide reads and writes Position(). The speed is cleared because a
    // coast left over from a drag would resume once the glide arrives.
    _targetPos = {x, y, z};
    _useTargetPos = true;
    _inertiaSpeed = {};
}

void TouchSlideScreen::CamAlignToHolder(int index)
{
    const float depth = _anchor->Position().z;
    if (!_state || _state->_list.empty())
        return SetPos(0, 0, depth);
    // An index outside the list goes to the nearest hold, so -1 shows the first.
    const HolderEditorProp& entry =
        _state->_list[Engine::Clamp(index, 0, static_cast<int>(_state->_list.size()) - 1)];
    // The height comes from the view, as it stands in the scene, while the column is worked out
    // from the model's index. An entry without a view counts as height 0.
    const float height = entry._target ? entry._target->GetTransform()->Position().y : 0;
    SetPos(_holderDist.x * static_cast<float>(entry._prop._xIndex), height, depth);
}

void CamAlignToHolder(int index)
{
    if (TouchSlideScreen* camera = TouchSlideScreen::Instance())
        camera->CamAlignToHolder(index);
}

void StageMakerHolderTouch::Describe(Engine::TypeBuilder<StageMakerHolderTouch>&) {}

void StageMakerHolderTouch::DoOnEnable()
{
    _state = StageMakerState::Instance();
}

void StageMakerHolderTouch::OnUpdate(float, float, float, float)
{
    for (const Engine::Input::Event& input : Engine::Input::Events()) {
        const auto* finger = std::get_if<Engine::Input::FingerEvent>(&input);
        if (!finger)
            continue;
        using Kind = Engine::Input::FingerEvent::Kind;
        // A press that begins on an interface object is not taken as a click on the wall. The
        // finger is remembered so that another finger's release does not end this click.
        if (finger->kind == Kind::Down && Engine::Pointers::ObjectsAt(finger->position).empty()) {
            _isClickStart = true;
            _finger = finger->finger;
            _clickPos = Vec3(finger->position, 0);
        } else if (finger->kind == Kind::Up && _isClickStart && finger->finger == _finger) {
            // Compares the two end points alone, so the path between them does not count.
            if (glm::distance(finger->position, Vec2(_clickPos)) > LongestClickTravel)
                continue;
            _isClickStart = false;
            Pick(finger->position);
        }
    }
}

void StageMakerHolderTouch::Pick(Vec2 screenPoint)
{
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!_state || !camera)
        return;
    const auto hit = Engine::Physics::CastRay(camera->ScreenToRay(screenPoint), PickReach,
                                              Engine::Layer::Named(HolderLayer));
    if (!hit || hit->collider->Owner().Tag() != EditedHolderTag)
        return;
    // The view's object is matched, not a stored index, because insertions and removals shift the
    // indices of the holds above.
    const Engine::SceneObject* view = &hit->collider->Owner();
    for (int i = 0; i < std::ssize(_state->_list); ++i) {
        const HolderEditorProp& entry = _state->_list[i];
        if (entry._target && entry._target->GetTransform() == view)
            return _state->_currentEditIndex.SetValue(i);
    }
}

void UIHeightMeter::Describe(Engine::TypeBuilder<UIHeightMeter>& type)
{
    type.Field("_sliderHeight", &UIHeightMeter::_sliderHeight);
    type.Field("_tMaxHeight", &UIHeightMeter::_tMaxHeight);
    type.Field("_tEditMaxHeight", &UIHeightMeter::_tEditMaxHeight);
    type.Field("_sliderRange", &UIHeightMeter::_sliderRange);
    type.Field("_camAnchor", &UIHeightMeter::_camAnchor);
    type.Method("OnSliderChange", &UIHeightMeter::OnSliderChange);
}

void UIHeightMeter::DoOnEnable()
{
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!_camAnchor && camera)
        _camAnchor = &camera->Owner();
}

// Gives 0 without a model, which both users below treat as no wall to measure.
float UIHeightMeter::WallTop() const
{
    const StageMakerState* state = StageMakerState::Instance();
    return state ? WallTopOf(*state) : 0;
}

void UIHeightMeter::OnSliderChange()
{
    if (!_camAnchor || WallTop() <= 0)
        return;
    Vec3 position = _camAnchor->LocalPosition();
    // The slider's value is a share of the wall: 0.25 on a wall of 30 units puts the camera at
    // 7.5. Side position and depth stay.
    position.y = WallTop() * _sliderHeight->Value();
    _camAnchor->SetLocalPosition(position);
}

void UIHeightMeter::OnUpdate(float, float, float, float)
{
    const StageMakerState* state = StageMakerState::Instance();
    // A wall top above 0 also means that _maxHeight is not 0, which the divisions below rely on.
    if (!state || !_camAnchor || WallTop() <= 0)
        return;
    const float designed = static_cast<float>(state->_list.size()) * StageMakerState::MetresPerHold;
    _tMaxHeight->SetText(Engine::Format(HeightPattern, state->_maxHeight));
    _tEditMaxHeight->SetText(Engine::Format(HeightPattern, designed));
    // Puts the label at the designed share of the range: 8 holds are 4 metres, and on a wall of 10
    // metres that is 0.4. The clamp holds it at the end of the range when the list outgrows the
    // wall.
    _tEditMaxHeight->Owner().SetPosition(
        _sliderRange.GetPoint(Engine::Clamp(designed / state->_maxHeight, 0.0f, 1.0f)));
    // Set silently, so that following the camera does not count as a move of the slider and push
    // the camera in turn.
    _sliderHeight->SetValueSilently(_camAnchor->LocalPosition().y / WallTop());
}

} // namespace OrbPackage::Climbing
