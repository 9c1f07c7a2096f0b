/*
 * Works out the poses an element comes from and leaves by, and tweens it between those and its
 * rest. Opening notes the resting look once, re-aims the off-screen positions, may jump to the
 * start pose, then moves to rest; Closing moves from wherever the element stands to its leaving
 * pose. Both read Menu::isReverseOpen to choose between the open and close states, and both go
 * through MoveTo, which replaces the tween in _seq. The short forms and presets fill in the fields
 * that these two read.
 */
#include "framework/ui/menu/TweenTarget.h"

#include "engine/content/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"
#include "framework/core/util/TransformExtension.h"
#include "framework/ui/menu/Menu.h"

#include <fmt/format.h>

namespace OrbPackage {
namespace {

using Engine::AnchoredRect;
using Engine::Color;
using Engine::SceneObject;
using Engine::Vec2;
using Engine::Vec3;
using RectTransformExtension::AnchoredPosition3D;

/// Canvas units between the screen's edge and an element that waits beyond it.
constexpr float OffScreenMargin = 100;
constexpr float PresetOpeningSeconds = 0.5f;
constexpr float PresetClosingSeconds = 0.3f;

// Without a fade a Group on the element is ignored, and colour goes to its graphic or sprite.
Engine::Group* FadedGroup(const SceneObject& element, bool isFade)
{
    return isFade ? element.Get<Engine::Group>() : nullptr;
}

// Looks for a Group, a graphic, then a sprite, the same order as in Paint, so that a tween starts
// from the colour of the component it will change.
std::optional<Color> ColorOf(const SceneObject& element, bool isFade)
{
    if (const Engine::Group* group = FadedGroup(element, isFade))
        return Color().WithAlpha(group->Alpha());
    if (const auto* graphic = element.Get<Engine::Graphic>())
        return graphic->Tint();
    if (const auto* sprite = element.Get<Engine::SpriteRenderer>())
        return sprite->Tint();
    return std::nullopt;
}

bool IsText(const Engine::Graphic& graphic)
{
    return dynamic_cast<const Engine::Label*>(&graphic) != nullptr;
}

// Fills the slot of each component present. A faded Group at alpha 0.8 puts 0.8 in all three, so
// any slot can serve as its rest.
InitColor CaptureInitColor(const SceneObject& element, bool isFade)
{
    if (const Engine::Group* group = FadedGroup(element, isFade)) {
        const Color faded = Color().WithAlpha(group->Alpha());
        return {faded, faded, faded};
    }
    InitColor colors;
    if (const auto* graphic = element.Get<Engine::Graphic>())
        (IsText(*graphic) ? colors.textColor : colors.imgColor) = graphic->Tint();
    if (const auto* sprite = element.Get<Engine::SpriteRenderer>())
        colors.sprColor = sprite->Tint();
    return colors;
}

/// The resting colour of the component that Paint colours.
Color RestingColor(const SceneObject& element, const InitColor& colors, bool isFade)
{
    if (FadedGroup(element, isFade))
        return colors.imgColor;
    if (const auto* graphic = element.Get<Engine::Graphic>())
        return IsText(*graphic) ? colors.textColor : colors.imgColor;
    if (element.Get<Engine::SpriteRenderer>())
        return colors.sprColor;
    return Color();
}

void Paint(const SceneObject& element, Color color, bool isFade)
{
    // A fade keeps the component's present tint and changes only its alpha. The clamp matters with
    // eases that overshoot, such as OutBack, which can carry alpha past 1.
    if (isFade)
        color = ColorOf(element, isFade).value_or(color).WithAlpha(Engine::Clamp01(color.a));
    if (Engine::Group* group = FadedGroup(element, isFade))
        group->SetAlpha(color.a);
    else if (auto* graphic = element.Get<Engine::Graphic>())
        graphic->SetTint(color);
    else if (auto* sprite = element.Get<Engine::SpriteRenderer>())
        sprite->SetTint(color);
}

void SetPosition(SceneObject& element, Vec3 position, bool isAnchored)
{
    if (isAnchored)
        RectTransformExtension::SetAnchoredPosition3D(AnchoredRect::Of(element), position);
    else
        element.SetLocalPosition(position);
}

// An index into a vector: 0 for x, 1 for y. None would also give 1, so AimBeyondEdges rules it out
// first.
int AxisOf(ScreenEdge edge)
{
    return edge == ScreenEdge::Left || edge == ScreenEdge::Right ? 0 : 1;
}

/// How far along the edge's axis the element is from being out of sight, in canvas units.
float DistanceBeyond(ScreenEdge edge, const AnchoredRect& rect)
{
    const Engine::Canvas* nearest = rect.FindCanvas();
    // With no canvas there is no edge to measure from, and the waiting position stays at the
    // present one on that axis.
    if (!nearest)
        return 0;
    const Engine::Canvas& canvas = nearest->Root();
    const int axis = AxisOf(edge);
    const float side = edge == ScreenEdge::Top || edge == ScreenEdge::Right ? 1.0f : -1.0f;
    const Vec2 pivot = canvas.Owner().PointToLocal(rect.Owner().Position());
    const Vec2 center = pivot + rect.LocalBounds().Center();
    // Half the canvas plus half the element puts the element just past the edge, before the
    // margin. For Top, a canvas 1080 high and an element 200 high give 540 + 100 + 100 = 740; if
    // the element's centre is already at 300, 440 remains.
    return side * ((canvas.Size()[axis] + rect.Size()[axis]) / 2 + OffScreenMargin) - center[axis];
}

} // namespace

void TransState::Describe(Engine::TypeBuilder<TransState>& type)
{
    type.Field("pos", &TransState::pos);
    type.Field("rot", &TransState::rot);
    type.Field("scale", &TransState::scale);
}

// Writes both edges, so a field applied afterwards can change one: fromRight and then exitEdge:
// Left enters from the right and leaves to the left.
template <ScreenEdge Edge>
void TweenTarget::AuthorSlide(Engine::Handle<SceneObject> element)
{
    mainTarget = element;
    useRectTransform = useLocalPos = true;
    entryEdge = exitEdge = Edge;
}

// Changes only the scale of the two outer states, not their positions, so it can be combined with
// a slide.
void TweenTarget::AuthorPop(Engine::Handle<SceneObject> element)
{
    mainTarget = element;
    useLocalScale = true;
    _openState.scale = _closeState.scale = Vec3(0);
    openEase = Engine::Ease::OutBack;
    closeEase = Engine::Ease::InBack;
}

void TweenTarget::AuthorFade(Engine::Handle<SceneObject> element)
{
    mainTarget = element;
    useFade = true;
}

void TweenTarget::Describe(Engine::TypeBuilder<TweenTarget>& type)
{
    type.Field("mainTarget", &TweenTarget::mainTarget);
    type.Field("useOneDirMode", &TweenTarget::useOneDirMode);
    type.Field("useRectTransform", &TweenTarget::useRectTransform);
    type.Field("useLocalPos", &TweenTarget::useLocalPos);
    type.Field("useLocalScale", &TweenTarget::useLocalScale);
    type.Field("useLocalRot", &TweenTarget::useLocalRot);
    type.Field("useImage", &TweenTarget::useImage);
    type.Field("useText", &TweenTarget::useText);
    type.Field("useQuillText", &TweenTarget::useQuillText);
    type.Field("useSpriteRender", &TweenTarget::useSpriteRender);
    type.Field("useFade", &TweenTarget::useFade);
    type.Field("useRealTime", &TweenTarget::useRealTime);
    type.Field("fromColor", &TweenTarget::fromColor);
    type.Field("toColor", &TweenTarget::toColor);
    type.Field("delay", &TweenTarget::delay);
    type.Field("openEase", &TweenTarget::openEase);
    type.Field("openiningTime", &TweenTarget::openiningTime);
    type.Field("closeEase", &TweenTarget::closeEase);
    type.Field("closingTime", &TweenTarget::closingTime);
    type.Field("_initState", &TweenTarget::_initState);
    type.Field("_openState", &TweenTarget::_openState);
    type.Field("_closeState", &TweenTarget::_closeState);
    type.Field("entryEdge", &TweenTarget::entryEdge);
    type.Field("exitEdge", &TweenTarget::exitEdge);
    type.Setter("fromTop", &TweenTarget::AuthorSlide<ScreenEdge::Top>);
    type.Setter("fromBottom", &TweenTarget::AuthorSlide<ScreenEdge::Bottom>);
    type.Setter("fromLeft", &TweenTarget::AuthorSlide<ScreenEdge::Left>);
    type.Setter("fromRight", &TweenTarget::AuthorSlide<ScreenEdge::Right>);
    type.Setter("pop", &TweenTarget::AuthorPop);
    type.Setter("fade", &TweenTarget::AuthorFade);
}

// Gives the first problem found. A Rect is asked for only when sliding by anchored position, since
// a local position needs none.
std::string TweenTarget::FindProblem() const
{
    if (!mainTarget)
        return "a tween needs an element";
    if (useLocalPos && useRectTransform && !AnchoredRect::Of(*mainTarget))
        return fmt::format("'{}' needs a Rect to slide", mainTarget->Name());
    if (UsesColor() && !ColorOf(*mainTarget, useFade))
        return fmt::format("'{}' needs a Group, Image or Label to fade", mainTarget->Name());
    return {};
}

// Must run before the element is first moved or painted, because what it sees becomes the rest.
// Opening and Closing run it once; a direct call reads the colours afresh but keeps an _initState
// that is already set.
void TweenTarget::InitAnim()
{
    _isInited = true;
    if (!mainTarget)
        return;
    _initColor = CaptureInitColor(*mainTarget, useFade);
    if (!_initState)
        _initState = CurrentPlacement();
}

void TweenTarget::Opening(std::function<void()> openCallback, bool initToStart)
{
    if (!_isInited)
        InitAnim();
    ENGINE_ASSERT(mainTarget && _initState);
    // Comes before the jump below, which shows the states being aimed here.
    AimBeyondEdges();
    // In reverse the element enters from where it would otherwise leave. The jump is immediate, so
    // the element waits out the delay in its start pose.
    if (initToStart)
        Menu::isReverseOpen ? InitToEnd() : InitToStart();
    // The resting colour does not pass through PoseOf, which would set a faded element's alpha to
    // 0.
    MoveTo({*_initState, RestingColor(*mainTarget, _initColor, useFade)}, openiningTime,
           std::move(openCallback))
        .Delayed(delay)
        .Eased(openEase);
}

void TweenTarget::Closing(std::function<void()> closeCallback)
{
    if (!_isInited)
        InitAnim();
    AimBeyondEdges();
    const bool isReverse = Menu::isReverseOpen;
    // Going forwards this is _closeState, or _openState with useOneDirMode; in reverse the two
    // swap. In reverse with useOneDirMode, true == true picks _closeState, which is where Opening
    // brought the element in from. The colour depends on the direction alone.
    const Pose destination = PoseOf(isReverse == useOneDirMode ? _closeState : _openState,
                                    isReverse ? fromColor : toColor);
    MoveTo(destination, closingTime, std::move(closeCallback)).Eased(closeEase);
}

// Needs _initState when an edge is set. Repeated for each opening and closing, as the canvas or
// the element may have changed size since.
void TweenTarget::AimBeyondEdges()
{
    const auto aim = [this](TransState& state, ScreenEdge edge) {
        if (edge == ScreenEdge::None)
            return;
        const int axis = AxisOf(edge);
        // The other axis stays at its resting value, so the slide runs straight.
        state.pos = _initState->pos;
        // The distance is measured from where the element is now, so the sum comes out the same in
        // mid-slide: 0 with 740 to go and 300 with 440 to go both give 740.
        state.pos[axis] = Rect().AnchoredPosition()[axis] + DistanceBeyond(edge, Rect());
    };
    aim(_openState, entryEdge);
    aim(_closeState, exitEdge);
}

// Serves the two outer poses: a fade starts and ends at alpha 0, whatever alpha fromColor and
// toColor hold.
TweenTarget::Pose TweenTarget::PoseOf(const TransState& placement, Color color) const
{
    return {placement, useFade ? color.WithAlpha(0) : color};
}

// Applies only the aspects that are switched on; the pose's other values have no effect.
void TweenTarget::Show(const Pose& pose) const
{
    if (useLocalPos)
        SetPosition(*mainTarget, pose.placement.pos, useRectTransform);
    if (useLocalScale)
        mainTarget->SetLocalScale(pose.placement.scale);
    if (useLocalRot)
        mainTarget->SetLocalEuler(pose.placement.rot);
    if (UsesColor())
        Paint(*mainTarget, pose.color, useFade);
}

Engine::Tween TweenTarget::MoveTo(const Pose& pose, float seconds, std::function<void()> callback)
{
    namespace Tweens = Engine::Tweens;
    SceneObject* element = mainTarget;
    // These callbacks hold copies of the element pointer and flags, not this record, so a later
    // change of flag does not reach a running tween.
    const auto place = [element, isAnchored = useRectTransform](Vec3 position) {
        SetPosition(*element, position, isAnchored);
    };
    const auto paint = [element, isFade = useFade](Color color) { Paint(*element, color, isFade); };

    // Two tweens would fight over the element. Killing the old one also drops its callback, so a
    // Closing cut short by Opening does not report completion.
    _seq.Kill();
    _seq = Engine::Tween::Group(element).InRealTime(useRealTime);
    // Starts from the present placement, so turning round halfway makes no jump.
    if (useLocalPos)
        _seq.Join(
            Tweens::Value(element, CurrentPlacement().pos, pose.placement.pos, seconds, place));
    if (useLocalRot)
        _seq.Join(Tweens::RotateLocal(element, pose.placement.rot, seconds));
    if (useLocalScale)
        _seq.Join(Tweens::Scale(element, pose.placement.scale, seconds));
    if (const std::optional<Color> color = ColorOf(*element, useFade); color && UsesColor())
        _seq.Join(Tweens::Value(element, *color, pose.color, seconds, paint));
    return callback ? _seq.OnComplete(std::move(callback)) : _seq;
}

// One flag is enough, whichever it is: Paint picks the component by what the element has.
bool TweenTarget::UsesColor() const
{
    return useImage || useText || useQuillText || useSpriteRender || useFade;
}

// Falls back to the local position when the element has no Rect, where Rect() would assert.
TransState TweenTarget::CurrentPlacement() const
{
    const bool isAnchored = useRectTransform && AnchoredRect::Of(*mainTarget);
    return {isAnchored ? AnchoredPosition3D(&Rect()) : mainTarget->LocalPosition(),
            mainTarget->LocalEuler(), mainTarget->LocalScale()};
}

AnchoredRect& TweenTarget::Rect() const
{
    AnchoredRect* rect = AnchoredRect::Of(*mainTarget);
    ENGINE_ASSERT(rect);
    return *rect;
}

void TweenTarget::SaveRectTransformState(TransState& state, const AnchoredRect& rect)
{
    state = {AnchoredPosition3D(&rect), rect.Owner().LocalEuler(), rect.Owner().LocalScale()};
}

void TweenTarget::LoadRectTransformState(const TransState& state, AnchoredRect& rect)
{
    SetPosition(rect.Owner(), state.pos, true);
    rect.Owner().SetLocalEuler(state.rot);
    rect.Owner().SetLocalScale(state.scale);
}

void TweenTarget::PresetTime()
{
    openEase = closeEase = Engine::Ease::OutQuint;
    openiningTime = PresetOpeningSeconds;
    closingTime = PresetClosingSeconds;
}

void TweenTarget::UseRectMove()
{
    useImage = useLocalScale = false;
    useRectTransform = useLocalPos = true;
}

// Puts the element at worldPosition for a moment to learn its anchored position there, stores that
// for both outer states, and puts the element back at rest. The readings come from the element
// passed in; mainTarget is not set here.
void TweenTarget::MoveAndSave(SceneObject* element, Vec3 worldPosition)
{
    AnchoredRect& rect = *AnchoredRect::Of(*element);
    UseRectMove();
    // An edge left set would make AimBeyondEdges overwrite the positions saved below.
    entryEdge = exitEdge = ScreenEdge::None;
    SaveRectTransformState(_initState.emplace(), rect);
    element->SetPosition(worldPosition);
    SaveRectTransformState(_openState, rect);
    _closeState = _openState;
    LoadRectTransformState(*_initState, rect);
}

// The order matters: UseRectMove makes CurrentPlacement read an anchored position, and
// AimBeyondEdges reads the _initState set here.
void TweenTarget::PresetSlide(ScreenEdge edge)
{
    PresetTime();
    UseRectMove();
    _initState = _openState = _closeState = CurrentPlacement();
    entryEdge = exitEdge = edge;
    AimBeyondEdges();
}

void TweenTarget::PresetScale()
{
    PresetTime();
    useImage = useLocalPos = false;
    useRectTransform = useLocalScale = true;
    _initState = _openState = CurrentPlacement();
    _openState.scale = Vec3(0);
    _closeState = _openState;
}

// Sets no colours: fromColor and toColor stay as they are, and InitAnim reads the resting colour.
void TweenTarget::PresetImage()
{
    PresetTime();
    useRectTransform = useLocalPos = useLocalScale = false;
    useImage = true;
}

} // namespace OrbPackage
