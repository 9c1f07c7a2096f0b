#pragma once

#include "engine/platform/Application.h"

#include <cstdint>

namespace DevTool {

struct ScriptOptions {
    std::filesystem::path file;
    std::filesystem::path outFolder = ".";
    std::uint64_t seed = 1;
};

/// Starts the game and follows a script. Throws "FILE:LINE: what" at the first command that fails.
void RunScript(const ScriptOptions& script, Engine::ApplicationOptions options);

} // namespace DevTool
