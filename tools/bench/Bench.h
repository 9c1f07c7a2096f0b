#pragma once

#include "engine/platform/Application.h"

namespace DevTool {

/// Prints each budgeted figure beside its budget.
void Bench(const Engine::ApplicationOptions& options);

} // namespace DevTool
