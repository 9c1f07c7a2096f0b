#pragma once

#include "engine/platform/Application.h"

namespace DevTool {

/// Loads all content and checks what it names. Prints each problem as "FILE:LINE: what", and throws
/// when there was any.
void Validate(Engine::ApplicationOptions options);

} // namespace DevTool
