#pragma once

namespace DevTool {

/// `tap`, `drag`, `key`, `monkey` and `labels`.
void AddInputCommands();

} // namespace DevTool
