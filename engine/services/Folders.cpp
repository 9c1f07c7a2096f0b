/*
 * Lists folders and compares paths for code that offers files to the player. ListFolder sorts
 * entries by what their links lead to, and turns a device error into StorageError, while
 * CanonicalFolder reports failure as an empty path.
 */
#include "engine/services/Folders.h"

#include "engine/base/Text.h"
#include "engine/services/FileSystem.h"

#include <algorithm>

#include <fmt/format.h>

namespace Engine {

FolderListing ListFolder(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    FolderListing listing;
    std::error_code error;
    fs::directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const fs::path& path = entry->path();
        if (path.filename().string().starts_with('.'))
            continue;
        // Follows links: a link to a folder lists as a folder, and a broken one not at all.
        std::error_code kindError;
        if (entry->is_directory(kindError))
            listing.folders.push_back(path);
        else if (entry->is_regular_file(kindError))
            listing.files.push_back(path);
    }
    // A failed increment also ends the loop, so only the error tells a listing that broke off from
    // a complete one.
    if (error)
        throw StorageError(
            fmt::format("'{}' cannot be read: {}", folder.string(), error.message()));
    // The device gives entries in no particular order.
    std::ranges::sort(listing.folders);
    std::ranges::sort(listing.files);
    return listing;
}

std::filesystem::path CanonicalFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::canonical(folder, error);
    return error ? std::filesystem::path() : canonical;
}

// The argument needs its dot: "Song.MP3" has the extension ".MP3", which matches ".mp3" but not
// "mp3".
bool HasExtension(const std::filesystem::path& file, std::string_view extension)
{
    return Text::EqualsIgnoringCase(file.extension().string(), extension);
}

} // namespace Engine
