#pragma once

namespace DevTool {

void RegisterCommands();

/// wait, until, expect, print, set, call and load.
void RegisterStateCommands();
/// tap, drag, key, monkey and labels.
void RegisterInputCommands();

} // namespace DevTool
