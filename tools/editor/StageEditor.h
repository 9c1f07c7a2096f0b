#pragma once

#include "app/Game.h"

#include <filesystem>

namespace DevTool {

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
