/*
 * Reads, writes, examines and lists files through POSIX calls and std::filesystem. System errors
 * in the FileSystem methods leave through Fail as a StorageError with the action, path and reason;
 * Read reports what cannot be read as a file through FailAsNoFile. OpenFile owns the descriptor in
 * Read, Write and Flush, so it is closed when an exception leaves them too.
 */
#include "engine/services/FileSystem.h"

#include "engine/base/Text.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

#include <fmt/format.h>
#include <sys/stat.h>

namespace Engine {
namespace {

constexpr size_t ReadChunkSize = 16 * 1024;
// Applies to files that Write creates; one that exists keeps its mode.
constexpr mode_t OwnerOnly = 0600;

// The default argument is evaluated at the call, before the formatting here can change errno.
[[noreturn]] void Fail(std::string_view action, const FileSystem::Path& path, int error = errno)
{
    throw StorageError(fmt::format("cannot {} {}: {}", action, path.string(),
                                   std::generic_category().message(error)),
                       std::error_code(error, std::generic_category()));
}

[[noreturn]] void FailAsNoFile(const FileSystem::Path& path, std::string_view what)
{
    throw NotAFileError(fmt::format("{} is {}", path.string(), what));
}

/// What a file that cannot be read as bytes is, such as "a folder"; empty for a regular file.
std::string_view KindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return "a folder, not a file";
    if (S_ISFIFO(mode))
        return "a pipe, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device, not a file";
    return "not a regular file";
}

// The constructor throws when opening fails, so the destructor does not run for a descriptor of
// -1. Copying is deleted because two owners would close the same number twice.
class OpenFile {
public:
    OpenFile(const FileSystem::Path& path, int flags)
        : _descriptor(open(path.c_str(), flags | O_CLOEXEC, OwnerOnly))
    {
        if (_descriptor >= 0)
            return;
        if (errno == ELOOP)
            FailAsNoFile(path, "a loop of links, not a file");
        Fail("open", path);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    int Descriptor() const { return _descriptor; }

private:
    int _descriptor;
};

} // namespace

// Nullopt means that there is no such file; an empty file gives empty bytes.
std::optional<Bytes> FileSystem::Read(const Path& file)
{
    if (!FileSystem::Exists(file))
        return std::nullopt;

    // Without blocking, since a pipe would wait for ever for a writer.
    const OpenFile source(file, O_RDONLY | O_NONBLOCK);
    struct stat status{};
    // Asks about the open descriptor rather than the path, so the answer belongs to the very file
    // that is read below.
    if (fstat(source.Descriptor(), &status) != 0)
        Fail("look at", file);
    if (const std::string_view kind = KindOf(status.st_mode); !kind.empty())
        FailAsNoFile(file, kind);
    const auto failAsTooLarge = [&] {
        // Shifting by 20 turns bytes into MiB: 3145728 would show as 3.
        FailAsNoFile(file, fmt::format("larger than {} MiB", MaxReadSize >> 20));
    };
    if (static_cast<size_t>(status.st_size) > MaxReadSize)
        failAsTooLarge();

    // The file can grow while it is read, so the bound holds for what is read as well.
    Bytes bytes;
    std::array<char, ReadChunkSize> chunk;
    // The loop ends at 0, the end of the file. An error is -1, which enters the body, where an
    // interrupted read is tried again.
    while (const ssize_t count = read(source.Descriptor(), chunk.data(), chunk.size())) {
        if (count > 0)
            bytes.append(chunk.data(), count);
        else if (errno != EINTR)
            Fail("read", file);
        if (bytes.size() > MaxReadSize)
            failAsTooLarge();
    }
    return bytes;
}

void FileSystem::Write(const Path& file, ByteView bytes)
{
    std::error_code error;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), error);
    if (error)
        Fail("create the folder of", file, error.value());

    // The old content is gone from here on, so a failure below leaves the file incomplete.
    const OpenFile target(file, O_WRONLY | O_CREAT | O_TRUNC);
    while (!bytes.empty()) {
        const ssize_t count = write(target.Descriptor(), bytes.data(), bytes.size());
        // The system may take less than it was offered: if it takes 4 bytes of 10, the next turn
        // offers the other 6.
        if (count >= 0)
            bytes.remove_prefix(count);
        else if (errno != EINTR)
            Fail("write", file);
    }
}

void FileSystem::Flush(const Path& fileOrFolder)
{
    // Read-only, because a folder cannot be opened for writing. Flushing a folder makes a rename
    // inside it last.
    const OpenFile target(fileOrFolder, O_RDONLY);
    if (fsync(target.Descriptor()) != 0)
        Fail("flush", fileOrFolder);
}

void FileSystem::Rename(const Path& from, const Path& to)
{
    // An existing file at `to` is replaced in one step.
    if (rename(from.c_str(), to.c_str()) != 0)
        Fail("rename", from);
}

void FileSystem::Remove(const Path& file)
{
    // A file that is already missing counts as removed.
    if (unlink(file.c_str()) != 0 && errno != ENOENT)
        Fail("remove", file);
}

// Empty for a regular file.
std::string NoFileReason(const std::filesystem::path& path)
{
    struct stat status{};
    if (stat(path.c_str(), &status) == 0)
        return std::string(KindOf(status.st_mode));
    // Kept because the lstat below overwrites errno.
    const int error = errno;
    if (error == ELOOP)
        return "a loop of links, not a file";
    // Unlike stat, lstat does not follow a link, so its success here means that the link exists
    // and its target does not.
    if (error == ENOENT && lstat(path.c_str(), &status) == 0)
        return "a link to nothing";
    if (error == ENOENT || error == ENOTDIR)
        return "there is no such file";
    return "it cannot be looked at: " + std::generic_category().message(error);
}

// True for folders and devices too. A path that runs through a plain file, such as "a.txt/b",
// gives ENOTDIR and so false, while a lack of permission throws.
bool FileSystem::Exists(const Path& file)
{
    if (access(file.c_str(), F_OK) == 0)
        return true;
    // A loop of links is there, though it leads nowhere.
    if (errno == ELOOP)
        return true;
    if (errno != ENOENT && errno != ENOTDIR)
        Fail("look for", file);
    return false;
}

FolderListing ListFolder(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    FolderListing listing;
    std::error_code error;
    // With this option a folder that may not be opened lists as empty instead of failing.
    fs::directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const fs::path& path = entry->path();
        if (path.filename().string().starts_with('.'))
            continue;
        // Follows links: a link to a folder lists as a folder, and a broken one not at all.
        std::error_code kindError;
        // Its own error code, so that an entry whose kind cannot be told is passed over without
        // ending the walk.
        if (entry->is_directory(kindError))
            listing.folders.push_back(path);
        else if (entry->is_regular_file(kindError))
            listing.files.push_back(path);
    }
    // Covers a failure to open as well as one midway, when the partial listing is dropped.
    if (error)
        throw StorageError(
            fmt::format("'{}' cannot be read: {}", folder.string(), error.message()));
    // The system gives entries in no particular order.
    std::ranges::sort(listing.folders);
    std::ranges::sort(listing.files);
    return listing;
}

std::filesystem::path CanonicalFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::canonical(folder, error);
    // An empty path tells the caller that the folder could not be resolved.
    return error ? std::filesystem::path() : canonical;
}

bool HasExtension(const std::filesystem::path& file, std::string_view extension)
{
    // The extension includes its dot: "song.OGG" matches ".ogg" but not "ogg".
    return Text::EqualsIgnoringCase(file.extension().string(), extension);
}

} // namespace Engine
