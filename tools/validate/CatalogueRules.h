#pragma once

#include <string>
#include <vector>

namespace DevTool {

/// Checks what the game's code takes for granted about its areas, items, missions and balance
/// values. The catalogues must have been loaded. Each problem reads "FILE:LINE: what".
std::vector<std::string> FindCatalogueProblems();

} // namespace DevTool
