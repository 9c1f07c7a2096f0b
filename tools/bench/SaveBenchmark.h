#pragma once

#include "engine/platform/Application.h"

namespace DevTool {

/// The median time, in milliseconds, to write and verify the record of a player who has played
/// every stage and imported 100 songs, without the wait for the disk.
double MeasureSave(Engine::ApplicationOptions options);

} // namespace DevTool
