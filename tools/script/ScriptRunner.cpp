/*
 * Reads scripts and runs them against the game. Text becomes a flat list of Lines with the
 * `repeat` blocks written out; Runner takes these one at a time, starts the game at the first that
 * needs it, and hands the rest to the functions in the `commands` table. Those functions call back
 * into Runner, as ScriptContext, to advance frames. Commands must therefore be registered before
 * the first line runs. Failures travel as exceptions, and RunScript adds the file and line to
 * them.
 */
#include "tools/script/ScriptRunner.h"

#include "app/Game.h"
#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/content/Content.h"
#include "engine/services/Storage.h"
#include "framework/samples/SampleScreens.h"
#include "tools/Subcommands.h"
#include "tools/TemporaryFolder.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace DevTool {
namespace {

std::map<std::string, ScriptCommand> commands;

// `number` is the line in the written script. Copies made by `repeat` keep it, so an error in any
// round points at the text that caused it.
struct Line {
    int number = 0;
    std::string command;
    std::vector<std::string> arguments;
};

/// Copies the lines up to the `end` that closes the block, `repeat N` blocks within it written out,
/// and leaves `at` on that `end`, or past the last line when there is no `opening` line.
void WriteOut(const std::vector<Line>& lines, std::size_t& at, const Line* opening,
              const std::filesystem::path& file, std::vector<Line>& out)
{
    for (; at < lines.size(); ++at) {
        const Line& line = lines[at];
        if (line.command == "end") {
            if (!opening)
                throw Engine::ContentError({file, line.number}, "'end' closes no 'repeat'");
            if (!line.arguments.empty())
                throw Engine::ContentError({file, line.number}, "usage: end");
            return;
        }
        if (line.command != "repeat") {
            out.push_back(line);
            continue;
        }
        const std::optional<int> count =
            line.arguments.size() == 1 ? Engine::ParseInt(line.arguments[0]) : std::nullopt;
        if (!count || *count < 0)
            throw Engine::ContentError({file, line.number},
                                       "usage: repeat N, with N a whole number of times");
        std::vector<Line> body;
        // The nested call stops on the matching `end`, and the loop's own ++at then steps past it.
        // Nested counts multiply: `repeat 2` around `repeat 3` around one tap gives six taps. With
        // `repeat 0` the body is still read and checked, but nothing is copied.
        WriteOut(lines, ++at, &line, file, body);
        for (int round = 0; round < *count; ++round)
            out.insert(out.end(), body.begin(), body.end());
    }
    if (opening)
        throw Engine::ContentError({file, opening->number}, "this 'repeat' has no 'end'");
}

/// `file` names the script in errors.
std::vector<Line> ReadLines(std::istream&& stream, const std::filesystem::path& file = "script")
{
    std::vector<Line> lines;
    std::string text;
    for (int number = 1; std::getline(stream, text); ++number) {
        std::vector<std::string> words;
        try {
            words = SplitScriptLine(text);
        } catch (const std::runtime_error& error) {
            throw Engine::ContentError({file, number}, error.what());
        }
        // Blank and comment lines yield no words and are dropped here, though `number` has counted
        // them.
        if (!words.empty())
            lines.push_back({number, words.front(), {words.begin() + 1, words.end()}});
    }
    std::vector<Line> writtenOut;
    std::size_t at = 0;
    WriteOut(lines, at, nullptr, file, writtenOut);
    return writtenOut;
}

// Holds the ScriptOptions by reference, so they must outlive it.
class Runner final : public Engine::Object, public ScriptContext {
public:
    Runner(const ScriptOptions& script, const Engine::ApplicationOptions& options)
        : _script(script), _game(options)
    {
        Engine::Content::OnMissing.Add(this, &Runner::NoteMissing);
    }

    void Run(const Line& line)
    {
        // These come before the game's own start, and so are not ordinary commands.
        if (line.command == "content" && line.arguments.size() == 1)
            return Engine::Content::AddRoot(_script.file.parent_path() / line.arguments[0]);
        // Set by any line but `content`, which may thus precede `stage`, `samples` or `editor`.
        // Those three count only as the first other line and take the place of the plain start;
        // later they are looked up like ordinary commands.
        const bool wasStarted = std::exchange(_isStarted, true);
        if (line.command == "stage" && line.arguments.size() == 1 && !wasStarted)
            return _game.Stage(line.arguments[0]);
        if (line.command == "samples" && line.arguments.size() <= 1 && !wasStarted)
            return StartSamples(line.arguments.empty() ? OrbPackage::Sample::FirstScene
                                                       : line.arguments[0]);
        if (line.command == "editor" && !line.arguments.empty() && line.arguments.size() <= 2 &&
            !wasStarted)
            return OpenEditor(_game,
                              {.file = _script.outFolder / line.arguments[0],
                               .snippet = line.arguments.size() == 2 ? line.arguments[1] : ""});
        if (!wasStarted)
            _game.Start();

        const auto found = commands.find(line.command);
        if (found == commands.end())
            throw std::runtime_error(fmt::format("unknown command '{}'", line.command));
        const ScriptCommand& command = found->second;
        // This check is what lets the command functions index their required arguments without
        // testing the size.
        if (line.arguments.size() < command.fewestArguments ||
            line.arguments.size() > command.mostArguments)
            throw std::runtime_error(fmt::format("usage: {} {}", command.name, command.usage));
        command.run(*this, line.arguments);
        // A command can ask for missing content without running a frame, so RunFrame's own check
        // is not enough.
        FailOnMissingContent();
    }

    void Follow(const std::string& script) override
    {
        for (const Line& line : ReadLines(std::istringstream(script)))
            Run(line);
    }

    void RunFrame() override
    {
        // A quit request left standing by the previous frame ends the script here, unless it was
        // cancelled below because quits are ignored.
        if (Engine::Application::IsQuitRequested())
            throw std::runtime_error("the game has quit");
        for (const auto& [name, work] : _everyFrame)
            if (work)
                work();
        _script.runFrame();
        if (_ignoresQuitRequests)
            Engine::Application::CancelQuit();
        FailOnMissingContent();
    }

    void IgnoreQuitRequests(bool ignore) override { _ignoresQuitRequests = ignore; }

    void RunFor(float realSeconds) override
    {
        const double deadline = DeadlineIn(realSeconds);
        // Ends early but without an error on a quit request; the next RunFrame is what throws.
        while (Engine::Clock::ExactRealTime() < deadline && !Engine::Application::IsQuitRequested())
            RunFrame();
    }

    void RunUntil(const std::function<bool()>& condition, float realSeconds,
                  const std::string& awaited) override
    {
        // The condition is tested before the first frame, so one that already holds costs no time.
        // It is also tested once more after the frame that crosses the deadline, before the wait
        // is given up.
        for (const double deadline = DeadlineIn(realSeconds); !condition(); RunFrame())
            if (Engine::Clock::ExactRealTime() >= deadline)
                throw std::runtime_error(
                    fmt::format("waited {} s in vain for {}", realSeconds, awaited));
    }

    void EveryFrame(const std::string& name, std::function<void()> work) override
    {
        _everyFrame[name] = std::move(work);
    }

    const std::filesystem::path& OutFolder() const override { return _script.outFolder; }

private:
    /// The framework's sample flow in place of the game's, from one of its scenes.
    void StartSamples(const std::string& firstScene)
    {
        OrbPackage::Sample::RegisterSamples();
        Engine::Content::AddRoot(OrbPackage::Sample::ContentFolder());
        _game.Start(firstScene);
    }

    static double DeadlineIn(float seconds)
    {
        // Keeps rounding in the clock from costing an extra frame. If a wait of 1 s from 0 has
        // brought the clock to 0.9999999, the deadline of 0.999999 has passed and the wait ends.
        constexpr double RoundingSlack = 1e-6;
        return Engine::Clock::ExactRealTime() + seconds - RoundingSlack;
    }

    void NoteMissing(const std::string& message)
    {
        // Keeps the first message only, and nothing clears it. The error is thrown later by
        // FailOnMissingContent, at the end of the frame or command.
        if (_firstMissing.empty())
            _firstMissing = message;
    }

    void FailOnMissingContent() const
    {
        if (!_firstMissing.empty())
            throw std::runtime_error(_firstMissing);
    }

    const ScriptOptions& _script;
    std::string _firstMissing;
    App::Game _game;
    bool _isStarted = false;
    // Run in order of name, not of registration. An empty function under a name is skipped.
    std::map<std::string, std::function<void()>> _everyFrame;
    bool _ignoresQuitRequests = false;
};

} // namespace

std::vector<std::string> SplitScriptLine(std::string_view line)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    // Counting '\r' as a space lets scripts with Windows line ends read the same.
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (true) {
        while (at < line.size() && isSpace(line[at]))
            ++at;
        if (at == line.size() || line[at] == '#')
            return words;
        // Added before its text is read, so that `""` on its own yields an empty word rather than
        // none.
        std::string& word = words.emplace_back();
        if (line[at] != '"') {
            for (; at < line.size() && !isSpace(line[at]); ++at)
                word += line[at];
            continue;
        }
        // Everything up to the closing quote stands as it is written; "" is a quote.
        for (++at;; ++at) {
            if (at == line.size())
                throw std::runtime_error("a quoted word has no closing quote");
            // A quote closes the word unless another follows it. In `"a ""b"" c"` each inner pair
            // adds one quote, giving the single word a "b" c.
            if (line[at] == '"' && (at + 1 == line.size() || line[at + 1] != '"'))
                break;
            if (line[at] == '"')
                ++at;
            word += line[at];
        }
        ++at;
    }
}

void RegisterCommands()
{
    RegisterStateCommands();
    RegisterInputCommands();
    RegisterClimbCommand();
    RegisterAutoplayCommand();
    RegisterHomeCommand();
    RegisterTutorialCommand();
    RegisterPictureCommands();
}

void AddScriptCommand(ScriptCommand command)
{
    // A later command of the same name replaces the earlier one, so registering twice does no
    // harm. std::move is only a cast, so the name is still intact when the key is looked up.
    commands[command.name] = std::move(command);
}

float NumberArgument(const std::string& text)
{
    if (const std::optional<float> number = Engine::ParseFloat(text))
        return *number;
    throw std::runtime_error(fmt::format("'{}' is no number", text));
}

void RunScript(const ScriptOptions& script, Engine::ApplicationOptions options)
{
    // Read in full before anything starts, so an unclosed quote or `repeat` fails before any
    // command has run.
    const std::vector<Line> lines = ReadLines(std::ifstream(script.file), script.file);
    // Declared before the runner and so destroyed after it: the folder outlasts the game that
    // saves into it.
    const TemporaryFolder data;
    if (options.dataFolder.empty())
        options.dataFolder = data.Path();
    Engine::Storage::RequireWritable(options.dataFolder);
    if (options.display != Engine::DisplayMode::Window) {
        if (options.framesPerSecond == 0)
            throw std::runtime_error("--fps 0 needs --window");
        // Looks at the lines as written out, so a `shot` inside `repeat 0` does not count.
        if (std::ranges::count(lines, "shot", &Line::command) > 0)
            options.display = Engine::DisplayMode::Offscreen;
    }

    RegisterCommands();
    // Seeded before the game is constructed, so numbers drawn during its construction and start
    // follow the seed too.
    Engine::Random::Shared().Seed(script.seed);
    Runner runner(script, options);
    // Set before the first line, so it holds from the first frame until a `tutorials on` replaces
    // it.
    SkipTutorials(runner);
    for (const Line& line : lines) {
        try {
            runner.Run(line);
        } catch (const std::exception& error) {
            throw Engine::ContentError({script.file, line.number}, error.what());
        }
    }
}

// Passes the options on unchanged: unlike RunScript it supplies no data folder and does not switch
// the display. Errors reach the caller without a file and line added.
void RunScenario(const ScriptOptions& script, const Engine::ApplicationOptions& options,
                 const std::function<void(ScriptContext&)>& scenario)
{
    RegisterCommands();
    Engine::Random::Shared().Seed(script.seed);
    Runner runner(script, options);
    SkipTutorials(runner);
    scenario(runner);
}

} // namespace DevTool
