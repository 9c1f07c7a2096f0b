#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace OrbPackage {

/// The languages that the game is written in, in the order of the text table's columns, each with
/// the name that its own speakers give it and the font that draws what the game's own font lacks.
/// The game's own font draws Latin (Vietnamese marks included) and Cyrillic letters.
struct Language {
    std::string_view code; ///< As the table's header names it, such as "chSimple".
    std::string_view ownName;
    /// An installed family; empty when the game's own font draws every letter.
    std::string_view font;
};

std::span<const Language> Languages();
/// Null for a name that the game does not know.
const Language* FindLanguage(std::string_view code);
/// The families that draw the language's letters, the game's own first; for an unknown name only
/// the game's own.
std::vector<std::string> FontChainOf(std::string_view code);

} // namespace OrbPackage
