/*
 * Maps names to files in one chosen folder and replaces those files without a moment at which only
 * half is there. Every operation goes through Files, so a replacement set by ReplaceFiles sees
 * them all. Write makes a draft beside the file, and Commit puts it in place. The checksum
 * functions work on text alone and touch neither the folder nor the files.
 */
#include "engine/services/Storage.h"

#include "engine/base/Text.h"

#include <cstdlib>

#include <fmt/format.h>

namespace Engine::Storage {
namespace {

Path currentFolder;
FileSystem deviceFiles;
FileSystem* currentFiles = &deviceFiles;

} // namespace

std::optional<Path> PathFromEnvironment(const char* variable)
{
    const char* value = std::getenv(variable);
    // An empty value is no absolute path either, so it counts as unset.
    return value && Path(value).is_absolute() ? std::optional<Path>(value) : std::nullopt;
}

Path DefaultFolder()
{
    if (const std::optional<Path> data = PathFromEnvironment("XDG_DATA_HOME"))
        return *data / "crimp";
    if (const std::optional<Path> home = PathFromEnvironment("HOME"))
        return *home / ".local/share/crimp";
    return {};
}

void SetFolder(const Path& folder)
{
    // Fixed here, so a later change of the working directory does not move the folder. The empty
    // path is kept as it is, since it stands for no folder.
    currentFolder = folder.empty() ? folder : std::filesystem::absolute(folder);
}

void RequireWritable(const Path& folder)
{
    if (folder.empty())
        throw StorageError("there is no data folder: name one with --data-dir");
    const Path probe = folder / ".written";
    try {
        // Tests the given folder, which need not be the current one yet.
        Files().Write(probe, {});
        Files().Remove(probe);
    } catch (const StorageError& error) {
        throw StorageError(fmt::format("the data folder {} cannot be written ({}): name another "
                                       "with --data-dir",
                                       folder.string(), error.what()),
                           error.Cause());
    }
}

const Path& Folder()
{
    return currentFolder;
}

Path PathOf(std::string_view name)
{
    if (currentFolder.empty())
        throw StorageError("there is no data folder for " + std::string(name));
    return currentFolder / name;
}

FileSystem& Files()
{
    return *currentFiles;
}

void ReplaceFiles(FileSystem* files)
{
    // The caller keeps ownership, and must bring back the device's files before destroying its
    // own.
    currentFiles = files ? files : &deviceFiles;
}

std::optional<Bytes> Read(std::string_view name)
{
    return currentFolder.empty() ? std::nullopt : Files().Read(PathOf(name));
}

void Write(std::string_view name, ByteView bytes)
{
    // "save" is drafted as "save.new" in the same folder, because a rename is atomic only within
    // one file system.
    const Path draft = PathOf(name).concat(".new");
    Files().Write(draft, bytes);
    Commit(draft, PathOf(name));
}

void Commit(const Path& draft, const Path& file)
{
    // The bytes must be on the disk before the name points to them, or a power cut could leave the
    // new name on an incomplete file. The last flush makes the rename itself last.
    Files().Flush(draft);
    Files().Rename(draft, file);
    // A bare file name has no parent path until it is made absolute.
    Files().Flush(std::filesystem::absolute(file).parent_path());
}

} // namespace Engine::Storage

namespace Engine::ChecksumLine {
namespace {

std::string ChecksumOf(std::string_view lines)
{
    // Padded to eight hex digits, so a checksum of 0x1f is written as "0000001f".
    return fmt::format("{:08x}", Codec::Crc32(lines));
}

} // namespace

std::string Add(std::string_view lines)
{
    return fmt::format("{}\n{}", ChecksumOf(lines), lines);
}

std::string_view Check(std::string_view file)
{
    const auto [checksum, lines] = Text::SplitOnce(file, "\n");
    if (checksum != ChecksumOf(lines))
        throw DataError("the file is damaged");
    return lines;
}

} // namespace Engine::ChecksumLine
