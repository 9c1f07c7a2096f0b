/*
 * Goes through the objects under a canvas, parents first, and tells the visitor how each is to
 * appear. Walk adds the effect of the object's own canvas, group and control to its copy of the
 * state, calls the visitor, then adds what concerns only the children and descends into the active
 * ones. A canvas that is not running ends its whole branch.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/ui/Control.h"
#include "engine/ui/Group.h"
#include "engine/ui/Mask.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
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
    // Rectangles that do not meet give a size of zero rather than a negative one: 0 to 10 and 20
    // to 30 start at 20 with width 0.
    return {min, glm::max(glm::min(a.Max(), b.Max()) - min, Vec2(0))};
}

Mat4 ScaleAbout(Vec3 center, float scale)
{
    return glm::scale(glm::translate(Mat4(1), center * (1 - scale)), Vec3(scale));
}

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
    state.sprite = look.sprite;
    if (look.scale != 1)
        state.look *= ScaleAbout(AnchoredRect::Around(&object)->WorldCenter(), look.scale);

    visit(object, state);

    // The zero in w keeps the object's position out of the product, so the offset is only turned
    // and scaled into the world.
    if (look.childOffset != Vec2(0))
        state.look =
            glm::translate(state.look, Vec3(object.WorldMatrix() * Vec4(look.childOffset, 0, 0)));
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

} // namespace Engine
