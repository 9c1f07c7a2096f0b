/*
 * Turns the frame's input events into handler calls, with one record for each finger that is down.
 * Press creates the record, Move updates it and may begin a drag, and Release sends the last calls
 * after the record has left the map. The records and the selection hold handles rather than
 * pointers, because a handler may destroy objects between two events. Hit testing starts from
 * ObjectsAt, and the search for a handler then climbs from the topmost object through its parents.
 */
#include "engine/ui/Pointers.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine::Pointers {
namespace {

using Input::FingerEvent;

/// One finger, from down to up.
struct Pointer {
    PointerEvent event;
    Handle<SceneObject> touched;
    // Emptied when a drag on another object takes the finger, which rules out a later up or click.
    Handle<SceneObject> pressed;
    Handle<SceneObject> dragged;
    bool isDragging = false;
};

std::map<int, Pointer> pointers;
Handle<SceneObject> selected;
int dragThreshold = 10;

// The handles are gathered before the first call, so a handler that adds or removes components
// does not disturb the loop in Send. A null object gives an empty list, which lets callers pass
// empty handles to Send.
template <class Handler>
std::vector<Handle<Component>> HandlersOn(const SceneObject* object)
{
    std::vector<Handle<Component>> handlers;
    if (!object)
        return handlers;
    for (const auto& component : object->Components()) {
        if (component->IsRunning() && dynamic_cast<Handler*>(component.get()))
            handlers.push_back(component.get());
    }
    return handlers;
}

template <class Handler>
SceneObject* NearestWith(SceneObject* object)
{
    while (object && HandlersOn<Handler>(object).empty())
        object = object->Parent();
    return object;
}

/// A handler may close its screen or load a scene, so each is checked just before its call.
template <class Handler, class... Parameters, class... Arguments>
void Send(const SceneObject* object, void (Handler::*call)(Parameters...),
          const Arguments&... arguments)
{
    for (const Handle<Component>& component : HandlersOn<Handler>(object)) {
        if (component && !component->IsDestroyed())
            (dynamic_cast<Handler&>(*component).*call)(arguments...);
    }
}

bool StopsPointers(const SceneObject& object)
{
    const Graphic* graphic = object.Get<Graphic>();
    if (graphic && graphic->IsRunning() && graphic->BlocksPointers())
        return true;
    // PointerHandler is the common base of the press, drag and wheel handlers, so one cast finds
    // them all. SelectHandler does not derive from it and makes nothing touchable by itself.
    return AnchoredRect::Of(object) && !HandlersOn<PointerHandler>(&object).empty();
}

// Starts at the touched object, not the pressed one. One willing component is enough to choose its
// object; OnBeginDrag then goes to each running drag handler there, even one that refused.
SceneObject* FindDragTaker(const Pointer& pointer)
{
    const auto wantsDrag = [&](const Handle<Component>& component) {
        return dynamic_cast<const DragHandler&>(*component).WantsDrag(pointer.event);
    };
    SceneObject* object = pointer.touched;
    while (object && std::ranges::none_of(HandlersOn<DragHandler>(object), wantsDrag))
        object = object->Parent();
    return object;
}

void Press(const FingerEvent& finger)
{
    Pointer& pointer =
        pointers[finger.finger] = {.event = {finger.finger, finger.position, {}, finger.position},
                                   .touched = TopObjectAt(finger.position)};
    pointer.pressed = NearestWith<PressHandler>(pointer.touched);
    for (const SceneObject* above = pointer.touched; above; above = above->Parent())
        Send(above, &DragHandler::OnDragPossible, pointer.event);
    // Selecting comes before the down call, so the old selection has heard OnDeselect by the time
    // the new object reacts. A press that finds no press handler clears the selection.
    Select(pointer.pressed);
    Send(pointer.pressed, &PressHandler::OnPointerDown, pointer.event);
}

void BeginDragIfDue(Pointer& pointer)
{
    // Measured in a straight line from the press: with a threshold of 10, a finger that is 6
    // across and 8 up has travelled 10 and may drag. If no object wants the drag, the next
    // movement asks again.
    const float travelled = glm::distance(pointer.event.position, pointer.event.pressPosition);
    if (pointer.isDragging || travelled < static_cast<float>(dragThreshold))
        return;
    pointer.dragged = FindDragTaker(pointer);
    if (!pointer.dragged)
        return;
    pointer.isDragging = true;
    // An object that is both pressed and dragged keeps its press and can still be clicked.
    // Otherwise the handle is emptied before the up call, so Release cannot send a second one.
    if (pointer.pressed.Get() != pointer.dragged.Get())
        Send(std::exchange(pointer.pressed, nullptr), &PressHandler::OnPointerUp, pointer.event);
    Send(pointer.dragged, &DragHandler::OnBeginDrag, pointer.event);
}

void Move(Pointer& pointer, Vec2 position)
{
    // Must be taken before the old position is overwritten.
    pointer.event.delta = position - pointer.event.position;
    pointer.event.position = position;
    if (pointer.event.delta == Vec2(0))
        return;
    // The movement that begins a drag also sends the first OnDrag, directly after OnBeginDrag.
    BeginDragIfDue(pointer);
    Send(pointer.dragged, &DragHandler::OnDrag, pointer.event);
}

void Release(const Pointer& pointer, bool mayClick)
{
    // Decided before OnPointerUp is sent, since that handler may move, hide or destroy the object.
    const bool clicks =
        mayClick && pointer.pressed && PressTargetAt(pointer.event.position) == pointer.pressed;
    Send(pointer.pressed, &PressHandler::OnPointerUp, pointer.event);
    if (clicks)
        Send(pointer.pressed, &PressHandler::OnPointerClick, pointer.event);
    Send(pointer.dragged, &DragHandler::OnEndDrag, pointer.event);
}

void Take(const FingerEvent& finger)
{
    if (finger.kind == FingerEvent::Kind::Down) {
        Press(finger);
        return;
    }
    // A finger without a record is ignored.
    const auto found = pointers.find(finger.finger);
    if (found == pointers.end())
        return;
    // The final position counts as a movement first, so a lift can still begin or continue a drag.
    Move(found->second, finger.position);
    if (finger.kind != FingerEvent::Kind::Move)
        Release(pointers.extract(found).mapped(), finger.kind == FingerEvent::Kind::Up);
}

} // namespace

std::vector<SceneObject*> ObjectsAt(Vec2 screenPoint)
{
    struct Hit {
        SceneObject* object;
        // Compared from left to right: camera depth decides, and the order within the walk only
        // breaks ties. A canvas without a camera has depth 0.
        std::pair<float, int> cameraDepthAndOrder;
    };
    std::vector<Hit> hits;
    for (const Canvas* canvas : Canvas::Outermost()) {
        const Camera* camera = canvas->ViewCamera();
        if (camera && !camera->IsRunning())
            continue;
        WalkCanvas(*canvas, [&](SceneObject& object, const WalkState& state) {
            if (state.blocksPointers && (!state.clip || state.clip->Contains(screenPoint)) &&
                StopsPointers(object) &&
                AnchoredRect::Around(&object)->ContainsScreenPoint(screenPoint))
                hits.push_back({&object, {camera ? camera->Depth() : 0, state.order}});
        });
    }
    // Sorted from back to front, then written from the end backwards. Hits (0, 1), (0, 2) and (1,
    // 0) come out as (1, 0), (0, 2), (0, 1); of two equal hits, the one walked later comes first.
    std::ranges::stable_sort(hits, {}, &Hit::cameraDepthAndOrder);

    std::vector<SceneObject*> objects(hits.size());
    std::ranges::transform(hits, objects.rbegin(), &Hit::object);
    return objects;
}

SceneObject* TopObjectAt(Vec2 screenPoint)
{
    const std::vector<SceneObject*> objects = ObjectsAt(screenPoint);
    return objects.empty() ? nullptr : objects.front();
}

// Climbs from the topmost object only. A graphic that blocks pointers therefore hides a button
// behind it, unless that button is one of its parents.
SceneObject* PressTargetAt(Vec2 screenPoint)
{
    return NearestWith<PressHandler>(TopObjectAt(screenPoint));
}

int DragThreshold()
{
    return dragThreshold;
}

void SetDragThreshold(int pixels)
{
    dragThreshold = pixels;
}

SceneObject* Selected()
{
    return selected;
}

void Select(SceneObject* object)
{
    if (object == selected.Get())
        return;
    // The selection changes before the call, so Selected() already gives the new object inside
    // OnDeselect.
    Send(std::exchange(selected, object), &SelectHandler::OnDeselect);
    Send(selected, &SelectHandler::OnSelect);
}

void Dispatch()
{
    for (const Input::Event& event : Input::Events()) {
        if (const auto* finger = std::get_if<FingerEvent>(&event))
            Take(*finger);
        else if (const auto* wheel = std::get_if<Input::WheelEvent>(&event))
            Send(NearestWith<WheelHandler>(TopObjectAt(wheel->position)), &WheelHandler::OnWheel,
                 wheel->notches);
    }
}

} // namespace Engine::Pointers
