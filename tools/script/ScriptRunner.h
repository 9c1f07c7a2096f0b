#pragma once

#include "engine/base/Math.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/FrameLoop.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The script language of `crimp-dev script`: the runner, the commands and what they can do to the
// running game, and the gestures through which they act as a player.

namespace DevTool {

/// What a command of a script can do to the running game.
class ScriptContext {
public:
    /// Runs commands, one a line.
    virtual void Follow(const std::string& script) = 0;
    /// Runs the game for one frame. Throws when the game asked for content that does not exist.
    virtual void RunFrame() = 0;
    virtual void RunFor(float realSeconds) = 0;
    /// Throws, saying what was awaited, when the condition does not hold in time.
    virtual void RunUntil(const std::function<bool()>& condition, float realSeconds,
                          const std::string& awaited) = 0;
    /// Calls `work` before every frame from now on, in place of earlier work of that name.
    virtual void EveryFrame(const std::string& name, std::function<void()> work) = 0;
    virtual void IgnoreQuitRequests(bool ignore) = 0;
    virtual const std::filesystem::path& OutFolder() const = 0;

protected:
    ~ScriptContext() = default;
};

using Arguments = std::span<const std::string>;

/// One command of the script language. It fails by throwing a std::exception.
struct ScriptCommand {
    std::string name;
    /// As the error for a wrong number of arguments shows them: "OBJECT DX DY".
    std::string usage;
    std::size_t fewestArguments = 0;
    std::size_t mostArguments = 0;
    void (*run)(ScriptContext& context, Arguments arguments) = nullptr;
};

void AddScriptCommand(ScriptCommand command);

/// Throws for text that is no number.
float NumberArgument(const std::string& text);

/// Whether a screen of that name is open and has finished opening.
bool IsScreenLive(const std::string& name);

struct ScriptOptions {
    std::filesystem::path file;
    std::filesystem::path outFolder = ".";
    std::uint64_t seed = 1;
    /// Benchmarks put their clocks round it.
    std::function<void()> runFrame = &Engine::FrameLoop::RunFrame;
};

/// The words of a script's line. They are separated by spaces, and a word that begins with "#"
/// begins a comment. In double quotes a word holds whatever it is written with, spaces, "#" and
/// backslashes included, and "" stands for one quote: so any file name can be written.
std::vector<std::string> SplitScriptLine(std::string_view line);

/// Starts the game and follows a script. Throws "FILE:LINE: what" at the first command that fails.
void RunScript(const ScriptOptions& script, Engine::ApplicationOptions options);

/// The same with code in place of the file. The game starts at the first line that it follows.
void RunScenario(const ScriptOptions& script, const Engine::ApplicationOptions& options,
                 const std::function<void(ScriptContext&)>& scenario);

// The commands, registered by the files that hold them.

/// Every command. `repeat N` … `end` is none: the script's reader writes its block out N times.
void RegisterCommands();

/// wait, until, expect, print, set, call and load.
void RegisterStateCommands();
/// tap, drag, key, monkey and labels.
void RegisterInputCommands();
/// climb.
void RegisterClimbCommand();
/// autoplay.
void RegisterAutoplayCommand();
/// home.
void RegisterHomeCommand();
/// `tutorials on|off`. Scripts start with them off, since most are about something else.
void RegisterTutorialCommand();
/// Finishes every tutorial as soon as it starts, through its real flags.
void SkipTutorials(ScriptContext& context);
/// `shot NAME`; `show TEMPLATE [TURN]`, which puts a template, model or scene file in front of
/// everything else; and `view X Y Z [PITCH] [FOV]`, which moves the camera that frames it.
void RegisterPictureCommands();

} // namespace DevTool

/// Acts as a player would, through the input queue, running the game while it does.
/// Points are screen pixels.
namespace DevTool::Gestures {

void Tap(ScriptContext& context, Engine::Vec2 point);
void Drag(ScriptContext& context, Engine::Vec2 from, Engine::Vec2 to, int frames);
void PressKey(ScriptContext& context, Engine::Key key);

/// Where to touch an active object, named by itself or after some of its ancestors ("Pause/Ok").
/// An object of the interface comes first; else one of the world where the main camera sees it.
/// Throws when there is no such object, or when something else would take the touch.
Engine::Vec2 FindTouchPoint(const std::string& path);
/// Gives nothing where that would throw.
std::optional<Engine::Vec2> TryFindTouchPoint(const std::string& path);

} // namespace DevTool::Gestures
