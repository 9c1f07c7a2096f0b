#pragma once

#include <filesystem>

namespace DevTool {

/// Prints the time of each beat of the song, one a line. Throws when it cannot be decoded.
void PrintBeats(const std::filesystem::path& song);

} // namespace DevTool
