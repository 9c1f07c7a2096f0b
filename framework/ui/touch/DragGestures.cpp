/*
 * Turns pointer drags and clicks into swipe events, a model's spin, forwarded button clicks and a
 * drag threshold. Swipes are measured from where the drag began, the spin from the previous drag
 * event. The spin's handlers only set a target speed; its update eases towards that and rotates
 * the anchor.
 */
#include "framework/ui/touch/DragGestures.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Pointers.h"
#include "framework/core/data/PrefOrbPackage.h"

namespace OrbPackage {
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
    const OrbAction<>* slide = _isEventOccur ? nullptr : SlideOf(event.position - _dragStartPos);
    if (!slide)
        return;
    _isEventOccur = true;
    slide->Raise();
}

const OrbAction<>* GestureDetector::SlideOf(Vec2 travel) const
{
    // Dividing both axes by the height makes equal pixels equal shares. On a screen 1000 high, (5,
    // 20) gives (0.005, 0.02) and so OnSlideUp.
    const Vec2 share = glm::abs(travel) / Engine::Screen::Size().y;
    if (share.x < StrayShare)
        return share.y <= SlideShare ? nullptr : travel.y > 0 ? &OnSlideUp : &OnSlideDown;
    if (share.y < StrayShare)
        return travel.x > 0 ? &OnSlideRight : &OnSlideLeft;
    // A diagonal matches nothing yet, but later events of the same drag are still tested.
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
    _targetSpeedLerp = _prevDragPos.x - event.position.x;
    _prevDragPos = event.position;
}

void UITouchSpin::OnEndDrag(const PointerEvent&)
{
    _dragTime = Engine::Clock::Time();
    _dragStart = false;
    // Only the target stops; OnUpdate lets the speed run down.
    _targetSpeedLerp = 0;
}

void UITouchSpin::OnPointerClick(const PointerEvent&)
{
    // The delay keeps the click that lifting a finger can cause after a drag from counting as a
    // tap.
    if (!_dragStart && Engine::Clock::Time() > _dragTime + SecondsFromDragToTap)
        onClick.Raise();
}

void UITouchSpin::OnUpdate(float deltaTime, float, float, float)
{
    if (!rotAnchor)
        return;
    _rotSpeedLerp = Engine::Lerp(_rotSpeedLerp, _targetSpeedLerp, deltaTime * _lerpSpeed);
    // Normalising keeps rounding errors from building up over many frames.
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
    // The setting is compared with squared pixels: travel (3, 4) counts as 25.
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
    // 0.5 cm at 254 dots per inch gives 50 pixels.
    Engine::Pointers::SetDragThreshold(
        static_cast<int>(_dragThresholdCM * Engine::Screen::DotsPerInch() / CentimetresPerInch));
}

} // namespace OrbPackage
