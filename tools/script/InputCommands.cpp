#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "framework/ui/dialogs/PauseGame.h"
#include "framework/ui/menu/MenuManager.h"
#include "tools/script/ScriptRunner.h"

#include <set>

namespace DevTool {
namespace {

using Engine::Vec2;

constexpr int DragFrames = 15;
constexpr float LongestMonkeyPauseSeconds = 0.25f;

void Tap(ScriptContext& context, Arguments arguments)
{
    Gestures::Tap(context, Gestures::FindTouchPoint(arguments[0]));
}

/// Into the text field that a tap has opened for editing.
void TypeText(ScriptContext& context, Arguments arguments)
{
    Engine::Input::Queue(Engine::Input::TextEvent{arguments[0]});
    context.RunFrame();
}

void Drag(ScriptContext& context, Arguments arguments)
{
    const Vec2 from = Gestures::FindTouchPoint(arguments[0]);
    const Vec2 units(NumberArgument(arguments[1]), NumberArgument(arguments[2]));
    const float pixelsPerUnit = Engine::Canvas::Outermost().front()->PixelsPerUnit();
    Gestures::Drag(context, from, from + units * pixelsPerUnit, DragFrames);
}

void PressKey(ScriptContext& context, Arguments arguments)
{
    const std::optional<Engine::Key> key = Engine::FindKey(arguments[0]);
    if (!key)
        throw std::runtime_error(fmt::format("no key is named {}", arguments[0]));
    Gestures::PressKey(context, *key);
}

Vec2 AnyPoint(Engine::Random& random)
{
    return Engine::Screen::Size() * Vec2{random.Value(), random.Value()};
}

bool IsOnScreen(Vec2 point)
{
    const Vec2 size = Engine::Screen::Size();
    return point.x >= 0 && point.y >= 0 && point.x < size.x && point.y < size.y;
}

/// Every other touch goes for a control: blind ones alone would seldom get past the first screens.
/// A finger cannot reach a control that is still sliding in from beyond the screen's edge.
Vec2 MonkeyPoint(Engine::Random& random)
{
    const std::vector<Engine::Control*> controls = Engine::FindComponents<Engine::Control>();
    if (controls.empty() || random.Value() < 0.5f)
        return AnyPoint(random);
    const Engine::Control* control = controls[random.Range(0, static_cast<int>(controls.size()))];
    const Engine::AnchoredRect* area = Engine::AnchoredRect::Around(&control->Owner());
    const std::optional<Vec2> centre =
        area ? std::optional(area->ScreenBounds().Center()) : std::nullopt;
    return centre && IsOnScreen(*centre) ? *centre : AnyPoint(random);
}

void MonkeyOnce(ScriptContext& context, Engine::Random& random)
{
    const Vec2 point = MonkeyPoint(random);
    const float choice = random.Value();
    if (choice < 0.07f) {
        Gestures::PressKey(context, Engine::Key::Back);
    } else if (choice < 0.22f) {
        const Vec2 to = AnyPoint(random);
        Gestures::Drag(context, point, to, random.Range(1, DragFrames));
    } else {
        Gestures::Tap(context, point);
        if (choice < 0.4f)
            Gestures::Tap(context, point);
    }
}

/// Time may only stand still while a screen that pauses the game is showing, and can end it.
void CheckNotLeftPaused()
{
    if (Engine::Clock::TimeScale() == 0 && OrbPackage::PauseHold::InForce() == 0)
        throw std::runtime_error(fmt::format("the game stands paused with no pausing screen open "
                                             "(pause depth {})",
                                             OrbPackage::PauseGame::GetPauseDepth()));
}

void NoteOpenScreens(std::set<std::string>& seen)
{
    if (const OrbPackage::MenuManager* menus = OrbPackage::MenuManager::Instance())
        for (const Engine::Handle<OrbPackage::Menu>& menu : menus->OpenMenus())
            if (menu)
                seen.insert(menu->Owner().Name());
}

/// Ends by printing the screens that it saw open, so that a run shows how far it went.
void Monkey(ScriptContext& context, Arguments arguments)
{
    // Seeded from a copy, which follows the run's seed and leaves the game's own numbers alone.
    Engine::Random random(Engine::Random(Engine::Random::Shared()).NextBits());
    const float end = Engine::Clock::RealTime() + NumberArgument(arguments[0]);
    std::set<std::string> seen;
    context.IgnoreQuitRequests(true);
    while (Engine::Clock::RealTime() < end) {
        MonkeyOnce(context, random);
        context.RunFor(random.Range(0.0f, LongestMonkeyPauseSeconds));
        CheckNotLeftPaused();
        NoteOpenScreens(seen);
    }
    context.IgnoreQuitRequests(false);
    fmt::print("screens seen: {}\n", fmt::join(seen, " "));
}

void CheckLabels(ScriptContext&, Arguments)
{
    std::string report;
    for (const Engine::Label* label : Engine::Label::FindOverflowing())
        report += fmt::format("\n  {}: \"{}\"", label->Owner().Path(), label->Text());
    if (!report.empty())
        throw std::runtime_error("text does not fit its label:" + report);
}

} // namespace

void RegisterInputCommands()
{
    AddScriptCommand({"tap", "OBJECT", 1, 1, &Tap});
    AddScriptCommand({"drag", "OBJECT DX DY", 3, 3, &Drag});
    AddScriptCommand({"key", "NAME", 1, 1, &PressKey});
    AddScriptCommand({"type", "TEXT", 1, 1, &TypeText});
    AddScriptCommand({"monkey", "SECONDS", 1, 1, &Monkey});
    AddScriptCommand({"labels", "", 0, 0, &CheckLabels});
}

} // namespace DevTool
