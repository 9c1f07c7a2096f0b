#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace Engine {

/// What one folder of the device holds, as the game's file dialog and its music scan read it.
/// Only local folders and regular files are listed, after following links; hidden entries (whose
/// names begin with a dot) are left out. Both lists are in the order of their names' bytes.
struct FolderListing {
    std::vector<std::filesystem::path> folders;
    std::vector<std::filesystem::path> files;
};

/// Throws StorageError, naming the folder, when it cannot be read.
FolderListing ListFolder(const std::filesystem::path& folder);

/// The folder with every link resolved, which tells whether two paths are one folder. Empty when
/// it cannot be resolved.
std::filesystem::path CanonicalFolder(const std::filesystem::path& folder);

/// Whether the file's extension is `extension` (".mp3"), in any letter case.
bool HasExtension(const std::filesystem::path& file, std::string_view extension);

} // namespace Engine
