#pragma once

namespace DevTool {

void RegisterCommands();

/// wait, until, expect, print, set, call and load.
void RegisterStateCommands();

} // namespace DevTool
