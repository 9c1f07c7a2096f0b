#pragma once

#include "engine/platform/Application.h"

namespace DevTool {

/// Loads all content and checks what it names. Prints each problem as "FILE:LINE: what", and throws
/// when there was any. With `samples`, the framework's sample content is checked with the game's.
void Validate(Engine::ApplicationOptions options, bool samples = false);

} // namespace DevTool
