/*
 * Walks folders depth first on a worker thread, from `Start` through `Walk` to `Search`. The
 * containers have no lock, so the main thread may touch them only before the worker starts or
 * after it is joined.
 */
#include "game/screens/lobby/music/FolderScan.h"

#include "engine/services/FileSystem.h"

namespace OrbPackage::Climbing {

void FolderScan::Start(std::vector<std::filesystem::path> roots, std::string extension)
{
    // The old worker must be joined first: assigning to a `std::thread` that is still joinable
    // terminates the program.
    Stop();
    _roots = std::move(roots);
    _extension = std::move(extension);
    _found.clear();
    _entered.clear();
    _stopRequested = false;
    _complete = false;
    _worker = std::thread([this] { Walk(); });
}

void FolderScan::Join()
{
    if (_worker.joinable())
        _worker.join();
}

void FolderScan::Stop()
{
    _stopRequested = true;
    Join();
}

void FolderScan::Walk()
{
    for (const std::filesystem::path& root : _roots)
        Search(root);
    // Also reached after a stop, so completion does not prove that every folder was visited.
    _complete.store(true, std::memory_order_release);
}

void FolderScan::Search(const std::filesystem::path& folder)
{
    if (_stopRequested)
        return;
    const std::filesystem::path canonical = Engine::CanonicalFolder(folder);
    // The canonical path is the key, so a second route to the same folder returns here.
    if (canonical.empty() || !_entered.insert(canonical).second)
        return;
    Engine::FolderListing listing;
    try {
        listing = Engine::ListFolder(folder);
    } catch (const Engine::StorageError&) {
        // A folder that cannot be read is skipped with all below it: the walk goes on.
        return;
    }
    const auto matches = [this](const std::filesystem::path& file) {
        return Engine::HasExtension(file, _extension);
    };
    if (std::ranges::any_of(listing.files, matches))
        _found.push_back({folder, folder.filename().string()});
    for (const std::filesystem::path& subfolder : listing.folders)
        Search(subfolder);
}

} // namespace OrbPackage::Climbing
