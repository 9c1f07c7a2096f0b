/*
 * Turns script gestures into queued input events, and finds where on the screen an object can be
 * touched. Tap, Drag and PressKey run one frame after each event they queue, so a press and its
 * release fall in different frames. FindTouchPoint looks among the interface's objects first, then
 * in the world, and throws with the reason when neither gives a point. The lookups run no frames,
 * so a point describes the screen as it was when found.
 */
#include "tools/script/ScriptRunner.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointers.h"

namespace DevTool::Gestures {
namespace {

using Engine::SceneObject;
using Engine::Vec2;
using Kind = Engine::Input::FingerEvent::Kind;

/// Not one that a bot uses, so that both can touch the screen at once.
constexpr int ScriptFinger = 100;

void Touch(ScriptContext& context, Kind kind, Vec2 point)
{
    Engine::Input::Queue(Engine::Input::FingerEvent{kind, ScriptFinger, point});
    context.RunFrame();
}

// An object named Ok(Clone) answers to Ok as well.
bool HasName(const SceneObject& object, std::string_view name)
{
    return object.Name() == name || object.Name() == fmt::format("{}(Clone)", name);
}

bool Matches(const SceneObject& object, std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == path.npos)
        return HasName(object, path);
    if (!HasName(object, path.substr(slash + 1)))
        return false;
    // Ancestors may be skipped: Pause/Ok matches an Ok inside a Panel inside Pause. The walk also
    // goes on past an ancestor whose name fits but whose own ancestors do not.
    const SceneObject* above = object.Parent();
    while (above && !Matches(*above, path.substr(0, slash)))
        above = above->Parent();
    return above != nullptr;
}

std::vector<const SceneObject*> FindShown(std::string_view path)
{
    std::vector<const SceneObject*> found;
    for (const Engine::Canvas* canvas : Engine::Canvas::Outermost()) {
        Engine::WalkCanvas(*canvas, [&](const SceneObject& object, const Engine::WalkState&) {
            if (Matches(object, path))
                found.push_back(&object);
        });
    }
    return found;
}

Vec2 CenterOf(const SceneObject& object)
{
    return Engine::AnchoredRect::Around(&object)->ScreenBounds().Center();
}

/// Empty when a touch there reaches the object, a part of it, or the control that it is a part of.
std::string FindObstacle(const SceneObject& object, Vec2 point)
{
    if (!Engine::Rect{{}, Engine::Screen::Size()}.Contains(point))
        return "it is off the screen";
    const SceneObject* top = Engine::Pointers::TopObjectAt(point);
    if (!top)
        return "nothing there takes a touch";
    const SceneObject* control = Engine::Pointers::PressTargetAt(point);
    // A label on a button passes, since a press there goes to the button around it. An object with
    // a pointer handler of its own does not pass this way, because the press would go to the outer
    // control in its place.
    const bool isPartOfControl =
        control && object.IsInside(*control) && !object.Get<Engine::PointerHandler>();
    if (top->IsInside(object) || isPartOfControl)
        return {};
    return fmt::format("{} takes the touch", top->Path());
}

} // namespace

void Tap(ScriptContext& context, Vec2 point)
{
    Touch(context, Kind::Down, point);
    Touch(context, Kind::Up, point);
}

// Runs two frames more than asked, for the press and the release. With 4 frames from x = 0 to x =
// 100 the finger moves to 25, 50, 75 and 100, so it is at the end point before it lifts.
void Drag(ScriptContext& context, Vec2 from, Vec2 to, int frames)
{
    Touch(context, Kind::Down, from);
    for (int frame = 1; frame <= frames; ++frame)
        Touch(context, Kind::Move, Engine::Lerp(from, to, static_cast<float>(frame) / frames));
    Touch(context, Kind::Up, to);
}

void PressKey(ScriptContext& context, Engine::Key key)
{
    for (bool down : {true, false}) {
        Engine::Input::Queue(Engine::Input::KeyEvent{key, down});
        context.RunFrame();
    }
}

std::optional<Vec2> TryFindTouchPoint(const std::string& path)
{
    // Several objects can match, so one that is covered or off the screen is passed over for the
    // next.
    for (const SceneObject* object : FindShown(path))
        if (FindObstacle(*object, CenterOf(*object)).empty())
            return CenterOf(*object);
    return std::nullopt;
}

/// Where the main camera sees an object of the world, when nothing of the interface covers it.
std::optional<Vec2> TryFindWorldPoint(const std::string& path)
{
    const SceneObject* object = Engine::FindObjectByPath(path);
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!object || !object->IsActive() || !camera)
        return std::nullopt;
    const Vec2 point(camera->WorldToScreen(object->Position()));
    const bool isTouchable = Engine::Rect{{}, Engine::Screen::Size()}.Contains(point) &&
                             !Engine::Pointers::TopObjectAt(point);
    return isTouchable ? std::optional(point) : std::nullopt;
}

Vec2 FindTouchPoint(const std::string& path)
{
    if (const std::optional<Vec2> point = TryFindTouchPoint(path))
        return *point;
    const std::vector<const SceneObject*> shown = FindShown(path);
    // The world is tried only when the interface shows no match, so a covered button is reported
    // rather than swapped for a world object of the same name.
    if (shown.empty())
        if (const std::optional<Vec2> point = TryFindWorldPoint(path))
            return *point;
    // With several matches, the reason given is that of the last one found.
    const std::string obstacle = shown.empty()
                                     ? "no such object is shown"
                                     : FindObstacle(*shown.back(), CenterOf(*shown.back()));
    throw std::runtime_error(fmt::format("cannot touch {}: {}", path, obstacle));
}

} // namespace DevTool::Gestures
