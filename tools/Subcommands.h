#pragma once

#include "engine/platform/Application.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace App {
class Game;
}

// What `crimp-dev` does, one entry for each subcommand; `script` is in tools/script/ScriptRunner.h.
// Each throws, with a message for a person, when it fails.

namespace DevTool {

/// Loads all content and checks what it names. Prints each problem as "FILE:LINE: what", and throws
/// when there was any. With `samples`, the framework's sample content is checked with the game's.
void Validate(Engine::ApplicationOptions options, bool samples = false);

/// Prints each budgeted figure beside its budget; with a name, only that benchmark's.
void Bench(const Engine::ApplicationOptions& options, std::string_view only);

/// Writes the player record that is authored into GameCoreState as the save file that ships with
/// the game, under the content root `builtContent`. The build runs this.
void WriteDefaultRecord(const std::filesystem::path& builtContent,
                        Engine::ApplicationOptions options);

struct EditorOptions {
    /// Where Save writes and Load reads; empty for an editor that keeps its work in memory.
    std::filesystem::path file;
    /// The id of a snippet of content, to edit its events in place of a stage.
    std::string snippet;
};

/// Starts the game on the stage editor's scene, with the file read when it exists. Throws
/// "FILE:LINE: what" for a file that the editor cannot read.
void OpenEditor(App::Game& game, const EditorOptions& editor);
/// The editor in a real window, until it is closed.
void RunEditor(const EditorOptions& editor, Engine::ApplicationOptions options);

} // namespace DevTool
