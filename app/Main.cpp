/*
 * Turns the command line into engine options, then builds, starts and runs the game; an exception
 * on the way is logged and ends the program with exit code 1.
 */
#include "app/Game.h"
#include "engine/base/Log.h"
#include "engine/services/Storage.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv)
{
    // Without a size, the window picks one that fits the display.
    Engine::ApplicationOptions options{.width = 0, .height = 0};
    CLI::App commandLine("Crimp, a climbing game for two thumbs");
    commandLine
        .add_option("--data-dir", options.dataFolder, "Where progress and settings are kept")
        ->type_name("DIR");
    App::AddSizeOption(commandLine, options, "The window's size");
    commandLine.add_flag("--fullscreen", options.isFullscreen, "Fill the display");
    // The macro returns from main by itself, for a bad option as well as for --help.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        // Comes before the game is built, so that an unusable folder is noticed before a window
        // opens.
        Engine::Storage::RequireWritable(
            options.dataFolder.empty() ? Engine::Storage::DefaultFolder() : options.dataFolder);
        App::Game game(options);
        game.Start();
        game.Run();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("crimp: ") + error.what());
        return 1;
    }
}
