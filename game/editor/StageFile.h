#pragma once

#include "game/model/wall/HolderEventSnippet.h"

#include <filesystem>

/// The files of the stage editor, in the forms that content itself uses, so that what the editor
/// saves can be pasted into content as it stands.
///
/// A stage file is readable stage text, one hold a line, each but the last followed by "/": what a
/// Speed stage takes as `holds: {file: ...}` or in a block. A hold that retires whoever touches it
/// has a fifth field "1", and a hold may carry two events of one kind: the game reads the first
/// four fields and the last event of a kind, and the editor reads back exactly what it wrote.
///
/// A snippet file is a file of HolderEventSnippet assets, as content's snippets are, whose
/// `events:` list the steps' events as [step, kind, first argument, second argument].
///
/// Readers throw `Engine::ContentError` ("FILE:LINE: what"); writers replace the file atomically,
/// so that a failed write leaves the old one whole, and throw `Engine::StorageError`.
namespace OrbPackage::Climbing::StageFile {

/// The columns of the wall, from the leftmost to the rightmost.
inline constexpr int LeftmostColumn = -2;
inline constexpr int RightmostColumn = 2;

/// Also refuses a hold off the wall, an unknown item or event, and a hold that its hand cannot
/// reach from the one below.
std::vector<HolderProperty> ReadStage(const std::filesystem::path& file);
std::string StageText(const std::vector<HolderProperty>& holds);

/// The steps of the snippet with that id.
std::vector<HolderProperty> ReadSnippet(const std::filesystem::path& file, std::string_view id);
/// The snippet's authored fields, with these steps as its events.
std::string SnippetText(const HolderEventSnippet& snippet,
                        const std::vector<HolderProperty>& steps);

void Write(const std::filesystem::path& file, std::string_view text);

} // namespace OrbPackage::Climbing::StageFile
