/*
 * Fits outermost canvases to the screen and their camera, converts between world and screen, and
 * paints the elements below. A canvas's rectangle calls SizeOnScreen and FaceCamera when it
 * resolves, so placement follows the camera without an update step. Draw passes a painting
 * function to WalkCanvas, which goes down the tree with a state that canvases, groups, controls
 * and masks change on the way. Enabled canvases stand in one shared list, which Outermost filters
 * and sorts.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Group.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

constexpr std::string_view CameraTag = "UICamera";

std::vector<Canvas*> running;

} // namespace

void Canvas::Describe(TypeBuilder<Canvas>& type)
{
    type.Base<Renderer>();
    type.Field("camera", &Canvas::_camera);
    type.Field("width", &Canvas::_width);
    type.Field("leastHeight", &Canvas::_leastHeight);
    type.Field("distance", &Canvas::_distance);
}

std::string Canvas::FindContentProblem() const
{
    if (!AnchoredRect::Of(Owner()))
        return "a Canvas needs a Rect on its object";
    return _width > 0 ? "" : "a Canvas needs a width above zero";
}

std::vector<Canvas*> Canvas::Outermost()
{
    std::vector<Canvas*> found;
    std::ranges::copy_if(running, std::back_inserter(found),
                         [](const Canvas* canvas) { return &canvas->Root() == canvas; });
    // The sort is stable, so canvases with equal sorting orders stay in the order in which they
    // were enabled.
    std::ranges::stable_sort(found, {}, &Canvas::SortingOrder);
    return found;
}

AnchoredRect& Canvas::Area() const
{
    AnchoredRect* area = AnchoredRect::Of(Owner());
    return area ? *area : *Owner().Add<AnchoredRect>();
}

Canvas& Canvas::Root() const
{
    const Canvas* outer = Owner().Parent() ? Owner().Parent()->GetInParents<Canvas>() : nullptr;
    return outer ? outer->Root() : const_cast<Canvas&>(*this);
}

Camera* Canvas::ViewCamera() const
{
    const Canvas& root = Root();
    // The camera found is kept on the root for all canvases inside it. While there is none, the
    // frame number limits the search to one per frame, and an object outside a scene does not
    // search.
    if (!root._camera && Owner().OwnerScene() && root._frameOfCameraSearch != Clock::FrameCount()) {
        root._frameOfCameraSearch = Clock::FrameCount();
        if (const SceneObject* tagged = FindObjectTagged(CameraTag))
            root._camera = tagged->Get<Camera>();
    }
    return root._camera;
}

Vec2 Canvas::SizeOnScreen() const
{
    // With width 720 and least height 1280, an aspect of 0.5 gives 720 by 1440. An aspect of 0.75
    // would give a height of 960, so the size becomes 960 by 1280 instead.
    const float height = _width / Screen::Aspect();
    return height >= _leastHeight ? Vec2(_width, height)
                                  : Vec2(_leastHeight * Screen::Aspect(), _leastHeight);
}

float Canvas::PixelsPerUnit() const
{
    return Screen::Size().y / Root().SizeOnScreen().y;
}

Vec3 Canvas::FaceCamera()
{
    View view;
    if (const Camera* camera = _camera ? _camera.Get() : ViewCamera()) {
        view.rotation = camera->Owner().Rotation();
        view.position = camera->Owner().Position() + view.rotation * Axis::Forward * _distance;
        // The world size of one canvas unit, chosen so that the canvas exactly fills the view's
        // height: a half view of 6.4 and a canvas 1280 high give 12.8 / 1280 = 0.01.
        view.unitSize = 2 * camera->HalfViewAt(_distance).y / SizeOnScreen().y;
    }
    const SceneObject* parent = Owner().Parent();
    if (view != _view) {
        _view = view;
        Owner().SetRotation(view.rotation);
        // Dividing by the parent's world scale cancels it, so that a unit has the wanted size in
        // the world.
        Owner().SetLocalScale(view.unitSize / (parent ? parent->WorldScale() : Vec3(1)));
    }
    return parent ? parent->PointToLocal(view.position) : view.position;
}

Vec2 Canvas::WorldToScreen(Vec3 point) const
{
    if (const Camera* camera = ViewCamera())
        return camera->WorldToScreen(point);
    // Without a camera the world's origin lies at the middle of the screen: at 1.5 pixels per unit
    // on 1080 by 1920, (100, 0) lands on (690, 960). ScreenToRay undoes exactly this.
    return Vec2(point) * PixelsPerUnit() + Screen::Size() * 0.5f;
}

Ray Canvas::ScreenToRay(Vec2 point) const
{
    if (const Camera* camera = ViewCamera())
        return camera->ScreenToRay(point);
    return {Vec3((point - Screen::Size() * 0.5f) / PixelsPerUnit(), -_distance), Axis::Forward};
}

Rect Canvas::ScreenBoundsOf(const SceneObject& object, const Rect& local) const
{
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    // All four corners are needed, since under rotation or perspective any of them may be the
    // outermost.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec3 world = object.PointToWorld(Vec3(local.min + local.size * corner, 0));
        const Vec2 onScreen = WorldToScreen(world);
        min = glm::min(min, onScreen);
        max = glm::max(max, onScreen);
    }
    return {min, max - min};
}

Bounds Canvas::WorldBounds() const
{
    const Rect bounds = Area().LocalBounds();
    return Bounds{Vec3(bounds.Center(), 0), Vec3(bounds.size * 0.5f, 1)}.Transformed(
        Owner().WorldMatrix());
}

void Canvas::OnEnabled()
{
    Renderer::OnEnabled();
    running.push_back(this);
    _frameOfCameraSearch = -1;
    // Only a canvas still on the default layer is moved, so an authored layer is kept.
    if (Owner().OnLayer() == Layer())
        Owner().SetLayer(Layer::Named("UI"));
}

void Canvas::OnDisabled()
{
    Renderer::OnDisabled();
    std::erase(running, this);
}

void Canvas::Draw(DrawList& list)
{
    // The root's walk also reaches the canvases inside it, so they must not draw themselves a
    // second time.
    if (&Root() != this || &list.ViewCamera() != ViewCamera())
        return;
    const float canvasScale = glm::length(Vec3(Owner().WorldMatrix()[0]));
    const float pixelsPerUnit = PixelsPerUnit();

    WalkCanvas(*this, [&](const SceneObject& object, const WalkState& state) {
        const Graphic* graphic = object.Get<Graphic>();
        // This skips only the object's own picture; the walk still goes on to its children.
        if (!graphic || !graphic->IsRunning() || graphic->Alpha() * state.tint.a <= 0)
            return;
        const Mat4 toWorld = state.look * object.WorldMatrix();
        // Pictures are not made anew for every step of a pop, only for what is shown much larger.
        const bool isEnlarged = glm::length(Vec3(toWorld[0])) > 1.5f * canvasScale;
        list.SetOrder(state.order);
        Painter painter(list, {.toWorld = toWorld,
                               .pixelsPerUnit = pixelsPerUnit * (isEnlarged ? 2.0f : 1.0f),
                               .tint = state.tint,
                               .scissor = state.clip,
                               .spriteOverride = state.sprite});
        graphic->Paint(painter);
    });
}

namespace {

using Visitor = std::function<void(SceneObject&, const WalkState&)>;

template <class T>
const T* GetRunning(const SceneObject& object)
{
    const T* component = object.Get<T>();
    return component && component->IsRunning() ? component : nullptr;
}

Rect Overlap(const Rect& a, const Rect& b)
{
    const Vec2 min = glm::max(a.min, b.min);
    return {min, glm::max(glm::min(a.Max(), b.Max()) - min, Vec2(0))};
}

Mat4 ScaleAbout(Vec3 center, float scale)
{
    return glm::scale(glm::translate(Mat4(1), center * (1 - scale)), Vec3(scale));
}

// The state is passed by value, so what one branch changes never reaches its siblings.
void Walk(SceneObject& object, WalkState state, const Visitor& visit)
{
    if (const Canvas* canvas = object.Get<Canvas>()) {
        if (!canvas->IsRunning())
            return;
        state.order += canvas->SortingOrder();
    }
    if (const Group* group = GetRunning<Group>(object)) {
        state.tint.a *= Clamp01(group->Alpha());
        state.blocksPointers &= group->BlocksPointers();
    }
    const Control* control = GetRunning<Control>(object);
    const Control::Look look = control ? control->CurrentLook() : Control::Look();
    state.tint = state.tint * look.tint;
    // Each object sets this anew, to null without a control, so a sprite override does not pass to
    // children as the tint does.
    state.sprite = look.sprite;
    // The centre stays in place: at 10 with scale 0.9, the shift is 10 * 0.1 = 1, and 9 + 1 is 10
    // again.
    if (look.scale != 1)
        state.look *= ScaleAbout(AnchoredRect::Around(&object)->WorldCenter(), look.scale);

    visit(object, state);

    if (look.childOffset != Vec2(0))
        state.look =
            glm::translate(state.look, Vec3(object.WorldMatrix() * Vec4(look.childOffset, 0, 0)));
    // Comes after the visit, so a mask clips its children but not its own object. Nested masks can
    // only narrow the clip.
    if (const Mask* mask = GetRunning<Mask>(object))
        state.clip = state.clip ? Overlap(*state.clip, mask->ScreenBounds()) : mask->ScreenBounds();
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i)->IsActive())
            Walk(*object.Child(i), state, visit);
    }
}

} // namespace

void WalkCanvas(const Canvas& canvas, const Visitor& visit)
{
    Walk(canvas.Area().Owner(), {}, visit);
}

void Group::Describe(TypeBuilder<Group>& type)
{
    type.Field("alpha", &Group::_alpha);
    type.Field("interactable", &Group::_interactable);
    type.Field("blocksPointers", &Group::_blocksPointers);
    type.Method("SetAlpha", &Group::SetAlpha);
    type.Method("SetInteractable", &Group::SetInteractable);
}

void Mask::Describe(TypeBuilder<Mask>& type)
{
    type.Field("inset", &Mask::_inset);
}

Rect Mask::ScreenBounds() const
{
    const Canvas* canvas = Owner().GetInParents<Canvas>();
    const AnchoredRect* area = AnchoredRect::Around(&Owner());
    if (!canvas || !area)
        return {};
    // The inset is taken off in the object's own units, before the conversion to pixels, so it
    // scales with the canvas.
    return canvas->ScreenBoundsOf(Owner(), Inset(area->LocalBounds(), _inset));
}

} // namespace Engine
