#pragma once

#include "engine/platform/Application.h"
#include "engine/scene/FrameLoop.h"
#include "tools/script/ScriptCommand.h"

#include <cstdint>

namespace DevTool {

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

} // namespace DevTool
