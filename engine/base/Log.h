#pragma once

#include <string_view>

/// The engine's log, written to the error stream. Safe on any thread.
namespace Engine::Log {

/// Remarks for developers; dropped while the log is disabled.
void Info(std::string_view message);

/// Something went wrong that the player may need to know, such as a save that failed. Always shown.
void Error(std::string_view message);

void SetEnabled(bool enabled);

} // namespace Engine::Log
