/*
 * Lets a script take pictures: it sets a copy of a template before a camera of its own, moves that
 * camera, and saves the display as a PNG. Show has to come before View, because it creates the
 * `viewer` that View moves and that Frame measures with. Another Show replaces the previous copy
 * and camera.
 */
#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "tools/script/ScriptRunner.h"

namespace DevTool {

namespace {

using Engine::SceneObject;

constexpr float ViewerDepth = 1000;
// Show starts with this, and View goes back to it when FOV is left out.
constexpr float ViewerFieldOfView = 50;
/// How much larger the view is than what it frames.
constexpr float FrameMargin = 1.15f;

Engine::Handle<SceneObject> shown;
Engine::Handle<Engine::Camera> viewer;

float OptionalNumber(Arguments arguments, std::size_t index, float otherwise)
{
    return index < arguments.size() ? NumberArgument(arguments[index]) : otherwise;
}

// Descends through the children as well, since one left on its old layer would fall outside the
// viewer's culling mask.
void MoveToLayer(SceneObject& object, Engine::Layer layer)
{
    object.SetLayer(layer);
    for (SceneObject* child : object.Children())
        MoveToLayer(*child, layer);
}

void Frame(const SceneObject& object)
{
    const auto renderers = object.GetAllInChildren<Engine::Renderer>();
    Engine::Bounds bounds = renderers.empty() ? Engine::Bounds{} : renderers[0]->WorldBounds();
    for (const Engine::Renderer* renderer : renderers)
        bounds.Enclose(renderer->WorldBounds());

    // Each quotient is the distance at which that half size just fills the view. With a half view
    // of 0.5 both ways, extents of 2 by 3 need 4 and 6, and the larger gives 6 * 1.15 = 6.9. The
    // floor of 1 keeps the camera off an object without size.
    const Engine::Vec2 distances = Engine::Vec2(bounds.extents) / viewer->HalfViewAt(1);
    const float distance = std::max({distances.x, distances.y, 1.0f}) * FrameMargin;
    viewer->Owner().SetPosition(bounds.center -
                                Engine::Axis::Forward * (distance + bounds.extents.z));
}

void Shot(ScriptContext& context, Arguments arguments)
{
    std::filesystem::create_directories(context.OutFolder());
    Engine::Display::Capture().SavePng(context.OutFolder() / (arguments[0] + ".png"));
}

void Show(ScriptContext& context, Arguments arguments)
{
    const auto* original = Engine::Content::Find<SceneObject>(arguments[0]);
    if (!original)
        throw std::runtime_error(fmt::format("there is no template \"{}\"", arguments[0]));
    // Comes after the lookup, so an unknown name throws and leaves the old picture standing.
    if (shown)
        shown->Destroy();

    shown = SceneObject::Create("Shown");
    shown->KeepAcrossScenes();
    SceneObject* copy = Engine::Instantiate(original, shown);
    copy->SetActive(true);
    copy->SetRotation(Engine::AngleAxis(OptionalNumber(arguments, 1, 0), Engine::Axis::Up) *
                      copy->Rotation());
    const Engine::Layer layer = Engine::Layer::Define("Shown");
    MoveToLayer(*copy, layer);

    viewer = SceneObject::Create("Viewer", shown)->Add<Engine::Camera>();
    viewer->SetDepth(ViewerDepth);
    viewer->SetFieldOfView(ViewerFieldOfView);
    viewer->SetCullingMask(layer);
    Frame(*copy);
    // Draws the copy now, so that a `shot` on the next line finds it on the display.
    context.RunFrame();
}

void View(ScriptContext&, Arguments arguments)
{
    if (!viewer)
        throw std::runtime_error("nothing is shown");
    viewer->Owner().SetPosition(
        {NumberArgument(arguments[0]), NumberArgument(arguments[1]), NumberArgument(arguments[2])});
    viewer->Owner().SetEuler({OptionalNumber(arguments, 3, 0), 0, 0});
    viewer->SetFieldOfView(OptionalNumber(arguments, 4, ViewerFieldOfView));
}

} // namespace

void RegisterPictureCommands()
{
    AddScriptCommand({"shot", "NAME", 1, 1, Shot});
    AddScriptCommand({"show", "TEMPLATE [TURN]", 1, 2, Show});
    AddScriptCommand({"view", "X Y Z [PITCH] [FOV]", 3, 5, View});
}

} // namespace DevTool
