#pragma once

#include "engine/services/FileSystem.h"

#include <set>
#include <string>
#include <vector>

namespace OrbPackage::Climbing {

/// Tells the player, in the game's own dialog, why their progress is not being kept. A failing
/// disk fails at every save, so each cause is told once a run. A notice that finds no screen to
/// show it on waits for `ShowWaiting`: the lobby calls it as it opens, since what start-up shows
/// goes with its scene.
class SaveNotices {
public:
    /// A save failed.
    void TellFailure(const Engine::StorageError& error);
    /// The saved record is there but cannot be read, so this run starts afresh and saves nothing.
    void TellHeld(const std::filesystem::path& file);
    void ShowWaiting();

private:
    struct Notice {
        std::string messageKey;
        std::string argument;
    };

    void Tell(const std::string& cause, Notice notice);
    static bool Show(const Notice& notice);

    std::set<std::string> _told;
    std::vector<Notice> _waiting;
};

} // namespace OrbPackage::Climbing
