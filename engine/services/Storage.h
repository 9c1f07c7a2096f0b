#pragma once

#include "engine/base/Codec.h"
#include "engine/services/FileSystem.h"

/// The folder in which the game keeps what lasts between runs.
///
/// There is none until start-up names one, so that a test or a tool cannot touch a player's saves
/// by accident. Failures are thrown as `StorageError`. Main thread only.
namespace Engine::Storage {

using Path = std::filesystem::path;

/// Nothing when the variable is unset or holds no absolute path.
std::optional<Path> PathFromEnvironment(const char* variable);
/// `$XDG_DATA_HOME/crimp`, else `~/.local/share/crimp`; empty for a user without a home.
Path DefaultFolder();
/// The folder is created by the first write.
void SetFolder(const Path& folder);
/// Makes the folder and writes a file in it, so that a folder that could never keep anything is
/// refused before anything is played. Throws `StorageError` with the reason.
void RequireWritable(const Path& folder);
/// Absolute; empty while there is none.
const Path& Folder();
/// Throws while there is no folder.
Path PathOf(std::string_view name);

FileSystem& Files();
/// For tests; null brings back the device's own.
void ReplaceFiles(FileSystem* files);

/// The bytes of a file in the folder; nothing when there is no such file, or no folder.
std::optional<Bytes> Read(std::string_view name);
/// Whenever the power fails, the file is wholly the old one or wholly the new one.
void Write(std::string_view name, ByteView bytes);
/// Puts a finished `draft` in the place of `file` with the same guarantee.
void Commit(const Path& draft, const Path& file);

} // namespace Engine::Storage

/// Lets a text file show that it is whole: its first line is a checksum of the rest.
namespace Engine::ChecksumLine {

std::string Add(std::string_view lines);
/// The lines after the checksum, pointing into `file`. Throws DataError when they do not match it.
std::string_view Check(std::string_view file);

} // namespace Engine::ChecksumLine
