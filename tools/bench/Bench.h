#pragma once

#include "engine/platform/Application.h"

#include <string_view>

namespace DevTool {

/// Prints each budgeted figure beside its budget; with a name, only that benchmark's.
void Bench(const Engine::ApplicationOptions& options, std::string_view only);

} // namespace DevTool
