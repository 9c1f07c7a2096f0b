#include "framework/ui/dialogs/PauseGame.h"
#include "framework/ui/menu/Menu.h"
#include "framework/ui/menu/MenuManager.h"
#include "tools/script/ScriptRunner.h"

#include <array>
#include <fmt/format.h>
#include <stdexcept>

namespace DevTool {
namespace {

constexpr float DefaultPatienceSeconds = 60;
/// Long enough for a screen's transition to end before the next touch.
constexpr float SecondsBetweenTouches = 0.6f;

/// The buttons that a player looking for the way out would press, most promising first: leave
/// the climb from the pause, go home from the ready panel or the results, turn down an offer,
/// close a tip or an options page.
constexpr std::array WayOutButtons{"Leave", "Home", "No", "Close"};

/// The lobby is live, and nothing that takes the back key lies over it.
bool IsHome()
{
    const OrbPackage::MenuManager* menus = OrbPackage::MenuManager::Instance();
    const OrbPackage::Menu* top = menus ? menus->GetTopMenuOfPanel(true) : nullptr;
    return IsScreenLive("menuLobby") && (!top || top->Name() == "menuLobby") &&
           OrbPackage::PauseGame::GetPauseDepth() == 0;
}

void TouchTheWayOut(ScriptContext& context)
{
    for (const char* button : WayOutButtons) {
        if (const std::optional<Engine::Vec2> point = Gestures::TryFindTouchPoint(button))
            return Gestures::Tap(context, *point);
    }
    Gestures::PressKey(context, Engine::Key::Back);
}

/// `home [SECONDS]`: goes back to the lobby as a player would, by the back key and the buttons
/// that lead out, and fails when the lobby cannot be reached in time.
void Home(ScriptContext& context, Arguments arguments)
{
    const float patience =
        arguments.empty() ? DefaultPatienceSeconds : NumberArgument(arguments[0]);
    for (float waited = 0; !IsHome(); waited += SecondsBetweenTouches) {
        if (waited > patience)
            throw std::runtime_error(fmt::format("the lobby was out of reach for {} s", patience));
        TouchTheWayOut(context);
        context.RunFor(SecondsBetweenTouches);
    }
}

} // namespace

void RegisterHomeCommand()
{
    AddScriptCommand({"home", "[SECONDS]", 0, 1, &Home});
}

} // namespace DevTool
