#pragma once

#include <string_view>
#include <vector>

namespace Engine {

/// For each character, whether a new line may start with it. Thai is split by dictionary; Korean
/// words and runs of katakana are kept whole.
std::vector<bool> FindLineBreaks(std::u32string_view text);

} // namespace Engine
