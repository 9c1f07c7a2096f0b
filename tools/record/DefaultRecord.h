#pragma once

#include "engine/platform/Application.h"

namespace DevTool {

/// Writes the player record that is authored into GameCoreState as the save file that ships with
/// the game, under the content root `builtContent`. The build runs this.
void WriteDefaultRecord(const std::filesystem::path& builtContent,
                        Engine::ApplicationOptions options);

} // namespace DevTool
