#pragma once

#include "engine/base/Codec.h"

#include <filesystem>
#include <optional>
#include <stdexcept>

namespace Engine {

/// A file operation failed; the message names the file and the reason.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The device's files, as the single operations of which saving is made. Each throws
/// `StorageError` when it fails. Tests derive from this class to make any of them fail.
class FileSystem {
public:
    using Path = std::filesystem::path;

    virtual ~FileSystem() = default;

    /// Nothing when the file does not exist.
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

} // namespace Engine
