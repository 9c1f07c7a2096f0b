#pragma once

#include "engine/base/Codec.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <vector>

namespace Engine {

/// A file operation failed; the message names the file and the reason.
class StorageError : public std::runtime_error {
public:
    explicit StorageError(const std::string& message, std::error_code cause = {})
        : std::runtime_error(message), _cause(cause)
    {}

    /// The device's reason, such as a full disk; empty when the failure was found by our checks.
    std::error_code Cause() const { return _cause; }

private:
    std::error_code _cause;
};

/// A name that stands for something other than a file of bytes to read: a folder, a pipe, a
/// device, a loop of links, or a file larger than any that the game writes. Unlike a device that
/// fails, it will not read next time either.
class NotAFileError : public StorageError {
public:
    using StorageError::StorageError;
};

/// The device's files, as the single operations of which saving is made. Each throws
/// `StorageError` when it fails. Tests derive from this class to make any of them fail.
class FileSystem {
public:
    using Path = std::filesystem::path;

    virtual ~FileSystem() = default;

    /// Reading never blocks on a pipe and never takes more than this.
    static constexpr size_t MaxReadSize = 256 * 1024 * 1024;

    /// Nothing when the file does not exist. Throws `NotAFileError` for anything but a regular
    /// file of at most MaxReadSize bytes.
    virtual std::optional<Bytes> Read(const Path& file);
    /// Creates or truncates the file, and creates its folder. Not atomic, and not yet on the disk.
    virtual void Write(const Path& file, ByteView bytes);
    /// Returns once a file's bytes, or a folder's list of names, are on the disk.
    virtual void Flush(const Path& fileOrFolder);
    /// Atomic; replaces a file that has the new name.
    virtual void Rename(const Path& from, const Path& to);
    /// A file that does not exist is no failure.
    virtual void Remove(const Path& file);
    virtual bool Exists(const Path& file);
};

/// Why a name cannot be read as a file, such as "a pipe, not a file" or "there is no such file";
/// empty for a regular file.
std::string NoFileReason(const std::filesystem::path& path);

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
