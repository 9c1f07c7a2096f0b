#pragma once

#include <atomic>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace OrbPackage::Climbing {

/// Walks the device's folders on a worker thread for those that hold files of one kind, so that
/// the screen that waits keeps moving. It collects folders, never files: a folder counts once,
/// however many of its files match and however many links lead to it, and it is entered once, so
/// a link back to a parent ends the walk rather than looping.
///
/// While the walk runs its data are the worker's. The main thread sees `IsComplete` turn true, and
/// reads the folders only after `Join`. A stopped walk keeps what it had found.
class FolderScan {
public:
    struct Folder {
        std::filesystem::path path;
        std::string name;
    };

    FolderScan() = default;
    FolderScan(const FolderScan&) = delete;
    FolderScan& operator=(const FolderScan&) = delete;
    ~FolderScan() { Stop(); }

    /// Forgets the folders found before. `extension` has its dot: ".mp3".
    void Start(std::vector<std::filesystem::path> roots, std::string extension);
    bool IsRunning() const { return _worker.joinable(); }
    /// Set by the worker as its last act.
    bool IsComplete() const { return _complete.load(std::memory_order_acquire); }
    /// Waits for the walk to finish.
    void Join();
    /// Ends the walk before its next folder, and waits for it.
    void Stop();

    /// The main thread's only once the worker has been joined. In the order found: a folder
    /// before its subfolders.
    const std::vector<Folder>& Found() const { return _found; }

private:
    void Walk();
    void Search(const std::filesystem::path& folder);

    std::thread _worker;
    std::atomic<bool> _stopRequested = false;
    std::atomic<bool> _complete = false;
    std::vector<std::filesystem::path> _roots;
    std::string _extension;
    std::vector<Folder> _found;
    std::set<std::filesystem::path> _entered;
};

} // namespace OrbPackage::Climbing
