#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>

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

} // namespace DevTool
