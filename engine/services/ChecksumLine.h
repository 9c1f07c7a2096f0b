#pragma once

#include "engine/base/Codec.h"

/// Lets a text file show that it is whole: its first line is a checksum of the rest.
namespace Engine::ChecksumLine {

std::string Add(std::string_view lines);
/// The lines after the checksum, pointing into `file`. Throws DataError when they do not match it.
std::string_view Check(std::string_view file);

} // namespace Engine::ChecksumLine
