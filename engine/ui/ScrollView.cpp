/*
 * Scrolls by changing the content's anchored position, which Range confines to a box of allowed
 * positions. A drag belongs to one finger from OnBeginDrag to OnEndDrag; meanwhile OnLateFrame
 * measures the content's speed, and after the release Glide uses it up. OnLateFrame also compares
 * positions between frames, so movement by wheel, glide or other code is reported in the same way.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"

namespace Engine {
namespace {

/// The share of its speed that gliding content still has after a second.
constexpr float SpeedKeptEachSecond = 0.1f;
constexpr float RestingSpeed = 2;
constexpr float RestingDistance = 0.1f;
constexpr float SpringSeconds = 0.09f;
/// How quickly the remembered speed follows the finger's, each second.
constexpr float SpeedFollowRate = 25;
// The share of the finger's movement that the content follows just past an end.
constexpr float StretchResistance = 0.55f;
constexpr float UnitsPerWheelNotch = 90;

/// Follows the finger less and less, and never further than the view is long.
float Stretched(float beyond, float viewLength)
{
    // In a view 550 long, a finger 1000 beyond the end gives a pull of 550 and shows a stretch of
    // 275.
    const float pull = std::abs(beyond) * StretchResistance;
    return beyond == 0 ? 0 : std::copysign(viewLength * pull / (viewLength + pull), beyond);
}

// The inverse of Stretched: 275 shown in a view of 550 gives back 1000.
float Unstretched(float beyond, float viewLength)
{
    // The divisor below nears zero as the stretch nears the view's length, so the stretch is
    // capped at nine tenths of it.
    const float shown = std::min(std::abs(beyond), 0.9f * viewLength);
    const float pull = shown > 0 ? viewLength * shown / (viewLength - shown) : 0;
    return std::copysign(pull / StretchResistance, beyond);
}

Vec2 NearestIn(const Rect& range, Vec2 position)
{
    return glm::clamp(position, range.min, range.Max());
}

} // namespace

void ScrollView::Describe(TypeBuilder<ScrollView>& type)
{
    type.Base<Mask>();
    type.Field("content", &ScrollView::_content);
    type.Field("axes", &ScrollView::_axes);
    type.Field("elastic", &ScrollView::_elastic);
    type.Field("inertia", &ScrollView::_inertia);
    type.Field("onScroll", &ScrollView::_onScroll);
    type.Shorthand("content");
}

Vec2 ScrollView::AxisMask() const
{
    return Vec2(_axes != ScrollAxes::Vertical, _axes != ScrollAxes::Horizontal);
}

Rect ScrollView::Range() const
{
    const Rect view = _content->ParentBounds();
    // Never less than the view, so the slack cannot be negative. Smaller content gets a range of a
    // single point, placed by its pivot.
    const Vec2 size = glm::max(_content->Size() * Vec2(_content->Owner().LocalScale()), view.size);
    // Where an anchored position of zero lies in the parent's coordinates.
    const Vec2 anchor = Vec2(_content->Owner().LocalPosition()) - _content->AnchoredPosition();
    // Here the content's lower edge meets the view's. With a view from 0 to 400, content 1000
    // high, pivot 1 and anchor 400, this is 600 and the range runs from 0 to 600.
    const Vec2 highest = view.min + size * _content->Pivot() - anchor;
    const Vec2 slack = size - view.size;
    return {highest - slack, slack};
}

void ScrollView::SetNormalizedPosition(Vec2 position)
{
    if (!_content)
        return;
    const Rect range = Range();
    _content->SetAnchoredPosition(
        glm::mix(_content->AnchoredPosition(), range.Max() - range.size * position, AxisMask()));
    _velocity = {};
}

void ScrollView::OnDisabled()
{
    // Pointers passes over components that are not running, so OnEndDrag may not arrive; a finger
    // kept here would block later drags.
    _finger.reset();
    _velocity = {};
    _lastPosition.reset();
}

void ScrollView::OnLateFrame()
{
    const float seconds = Clock::RealDeltaTime();
    if (!_content || seconds <= 0)
        return;
    // While dragging, the speed is a running average: a frame of 0.02 seconds moves it halfway to
    // the newest measurement. Without inertia it is not measured.
    if (!IsDragging())
        Glide(seconds);
    else if (_inertia && _lastPosition)
        _velocity = Lerp(_velocity, (_content->AnchoredPosition() - *_lastPosition) / seconds,
                         SpeedFollowRate * seconds);

    // An empty last position differs from every position, so the first late frame with content
    // also reports.
    if (std::exchange(_lastPosition, _content->AnchoredPosition()) !=
        _content->AnchoredPosition()) {
        OnScrolled.Raise();
        std::ranges::for_each(_onScroll, &MethodCall::Invoke);
    }
}

void ScrollView::Glide(float seconds)
{
    Vec2 position = _content->AnchoredPosition();
    const Rect range = Range();
    const Vec2 nearest = NearestIn(range, position);
    for (int axis : {0, 1}) {
        float& speed = _velocity[axis];
        if (AxisMask()[axis] == 0) {
            speed = 0;
        } else if (_elastic && std::abs(position[axis] - nearest[axis]) > RestingDistance) {
            position[axis] =
                SmoothDamp(position[axis], nearest[axis], speed, SpringSeconds, seconds);
        } else {
            // Raising to the power of the time makes the decay independent of the frame rate: two
            // half seconds keep the same tenth as one whole second.
            speed *= std::pow(SpeedKeptEachSecond, seconds);
            position[axis] = nearest[axis] + speed * seconds;
            const float inside = NearestIn(range, position)[axis];
            // Content that is not elastic stops dead at an end. Elastic content may run past it,
            // and the spring takes over in a later frame.
            if (std::abs(speed) < RestingSpeed || (!_elastic && inside != position[axis])) {
                speed = 0;
                position[axis] = inside;
            }
        }
    }
    _content->SetAnchoredPosition(position);
}

Vec2 ScrollView::ToLocal(Vec2 screenPoint) const
{
    return AnchoredRect::Around(&Owner())->ScreenToLocal(screenPoint).value_or(Vec2(0));
}

void ScrollView::OnDragPossible(const PointerEvent&)
{
    // Sent for a press on or below this view, so a touch halts the glide even if no drag follows.
    _velocity = {};
}

bool ScrollView::WantsDrag(const PointerEvent& event) const
{
    const Vec2 travel = glm::abs(event.position - event.pressPosition);
    const Vec2 along = travel * AxisMask();
    // For a vertical view, travel of (3, 10) gives 10 >= 10 and is accepted, while (10, 3) gives 3
    // >= 10 and passes upwards.
    return _content && !IsDragging() && along.x + along.y >= std::max(travel.x, travel.y);
}

void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    if (!_content || IsDragging())
        return;
    _finger = event.finger;
    const Vec2 nearest = NearestIn(Range(), _content->AnchoredPosition());
    const Vec2 beyond = _content->AnchoredPosition() - nearest;
    const Vec2 view = _content->ParentBounds().size;
    // Undoing the stretch keeps content caught beyond its end from jumping. The finger's place
    // before this movement is used because OnDrag follows at once and applies the movement.
    _grabOffset = nearest + Vec2(Unstretched(beyond.x, view.x), Unstretched(beyond.y, view.y)) -
                  ToLocal(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    if (!_content || _finger != event.finger)
        return;
    const Vec2 wanted = ToLocal(event.position) + _grabOffset;
    Vec2 position = NearestIn(Range(), wanted);
    if (_elastic) {
        const Vec2 beyond = wanted - position;
        const Vec2 view = _content->ParentBounds().size;
        position += Vec2(Stretched(beyond.x, view.x), Stretched(beyond.y, view.y));
    }
    _content->SetAnchoredPosition(glm::mix(_content->AnchoredPosition(), position, AxisMask()));
}

void ScrollView::OnEndDrag(const PointerEvent& event)
{
    if (_finger == event.finger)
        _finger.reset();
}

void ScrollView::OnWheel(float notches)
{
    if (!_content || IsDragging())
        return;
    const Vec2 way = _axes == ScrollAxes::Horizontal ? Vec2(1, 0) : Vec2(0, -1);
    const Vec2 position = _content->AnchoredPosition();
    // Two notches from 300 in a vertical range of 0 to 600 lead to 120. The wheel stops at the
    // ends and never stretches.
    const Vec2 moved = NearestIn(Range(), position + way * notches * UnitsPerWheelNotch);
    _content->SetAnchoredPosition(glm::mix(position, moved, AxisMask()));
    _velocity = {};
}

} // namespace Engine
