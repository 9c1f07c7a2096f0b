/*
 * Declares the development tool's subcommands and runs the chosen one. Options write straight into
 * variables of main, and the callbacks capture those by reference, so they see the parsed values
 * when CLI11 calls them during parsing. An exception thrown by a subcommand is logged and becomes
 * exit code 1.
 */
#include "app/Game.h"
#include "engine/audio/analysis/SongAnalysis.h"
#include "engine/base/Log.h"
#include "tools/Subcommands.h"
#include "tools/script/ScriptRunner.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace {

/// Every subcommand takes --content, which replaces the authored content but not what was built.
CLI::App& AddSubcommand(CLI::App& commandLine, const char* name, const char* description,
                        Engine::ApplicationOptions& options)
{
    // The option is bound to the first content root itself, so the list must not be empty, nor
    // grow or be reassigned before parsing ends. The roots after the first stay as they are.
    CLI::App& subcommand = *commandLine.add_subcommand(name, description);
    subcommand.add_option("--content", options.contentRoots.front(), "The content folder")
        ->check(CLI::ExistingDirectory);
    return subcommand;
}

void AddScriptOptions(CLI::App& subcommand, DevTool::ScriptOptions& script,
                      Engine::ApplicationOptions& options)
{
    subcommand.add_option("file", script.file, "The script")->required()->check(CLI::ExistingFile);
    subcommand.add_option("--data-dir", options.dataFolder,
                          "Keep progress here, not in a temporary folder");
    subcommand.add_option("--out", script.outFolder, "Where shots go");
    subcommand.add_option("--seed", script.seed, "The random seed");
    // Both ends of the range are accepted, so 0 passes the check.
    subcommand
        .add_option("--fps", options.framesPerSecond, "Frames a second; 0 is uncapped in a window")
        ->check(CLI::Range(0, 10000));
    App::AddSizeOption(subcommand, options, "The picture's size");
    // The lambda runs during parsing, when this function has long returned; it refers to the
    // caller's options, which must still be alive then.
    subcommand.add_flag_callback(
        "--window", [&] { options.display = Engine::DisplayMode::Window; },
        "Use a real window and the real clock");
}

/// Prints the time of each beat of the song, one a line. Throws when it cannot be decoded.
void PrintBeats(const std::filesystem::path& song)
{
    for (const Engine::Beat& beat : Engine::AnalyseSong(song).beats)
        fmt::print("{:.4f}\n", beat.time);
}

} // namespace

int main(int argc, char** argv)
{
    // Without a display unless script's --window flag changes it. The roots are filled here
    // because AddSubcommand binds to the first of them.
    Engine::ApplicationOptions options{.display = Engine::DisplayMode::None,
                                       .contentRoots = Engine::Application::DefaultContentRoots()};
    DevTool::ScriptOptions script;
    std::filesystem::path builtContent;
    std::string song;
    std::string benchmark;
    DevTool::EditorOptions editor;
    bool samples = false;

    CLI::App commandLine("Crimp's development tool");
    // Exactly one subcommand is needed; none at all is a parse error.
    commandLine.require_subcommand(1);
    // callback() returns the subcommand, so its own options can be chained after it. The lambda
    // reads `samples` only once parsing has set it.
    AddSubcommand(commandLine, "validate", "Check all content", options)
        .callback([&] { DevTool::Validate(options, samples); })
        ->add_flag("--samples", samples, "Check the framework's sample content too");
    // The name is optional; left out, it stays empty and no single benchmark is picked.
    AddSubcommand(commandLine, "bench", "Measure what has a budget", options)
        .callback([&] { DevTool::Bench(options, benchmark); })
        ->add_option("name", benchmark, "Only this benchmark");
    AddSubcommand(commandLine, "record", "Write a new player's record, for the build", options)
        .callback([&] { DevTool::WriteDefaultRecord(builtContent, options); })
        ->add_option("folder", builtContent, "The root of the built content")
        ->required();
    // The subcommand is passed on by reference, hence the dereference of the pointer that
    // callback() returns.
    AddScriptOptions(
        *AddSubcommand(commandLine, "script", "Play the game by a script", options).callback([&] {
            DevTool::RunScript(script, options);
        }),
        script, options);
    CLI::App& editorCommand =
        *AddSubcommand(commandLine, "editor", "Design a stage, or a snippet's events", options)
             .callback([&] { DevTool::RunEditor(editor, options); });
    // Both editor options may be absent, which leaves their fields empty.
    editorCommand.add_option("file", editor.file, "The stage text or snippet file to edit");
    editorCommand.add_option("--snippet", editor.snippet, "The id of the snippet to edit");
    AddSubcommand(commandLine, "beats", "Print a song's beat times in seconds", options)
        .callback([&] { PrintBeats(song); })
        ->add_option("file", song, "An mp3, Ogg or WAV file")
        ->required();

    try {
        // The macro handles CLI11's own parse errors, and --help, by returning their exit code
        // from main. The handler below therefore gets what the subcommands throw. After a success,
        // control runs off the end of main, which returns 0.
        CLI11_PARSE(commandLine, argc, argv);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        return 1;
    }
}
