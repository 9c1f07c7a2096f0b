#pragma once

#include "engine/base/Codec.h"
#include "engine/services/Service.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace Engine {

/// What the game asks of the operating system, apart from its own storage.
class Device : public Service<Device> {
public:
    /// Ends the game in an orderly way, after this frame.
    virtual void Quit() = 0;
    /// Shows a page in the browser or the store. False for an address that is not `https`.
    virtual bool OpenLink(const std::string& address) = 0;
    /// The system's page of settings for this application, where there is one.
    virtual void OpenAppSettings() = 0;

    /// The version of the system's interface, as a phone counts it.
    virtual int ApiLevel() const = 0;
    /// Whether the game may use the storage that applications share.
    virtual bool HasStoragePermission() const = 0;
    /// The system's prompt takes the focus until the player has answered.
    virtual void RequestStoragePermission() = 0;
    /// The folders below which the player's own music lies.
    virtual std::vector<std::filesystem::path> MusicFolders() const = 0;
    /// Where the player's other files begin: the home folder and the removable volumes that are
    /// mounted now.
    virtual std::vector<std::filesystem::path> DriveRoots() const = 0;

    virtual bool IsOnline() const = 0;
    /// Answers with the bytes behind an address, or with nothing.
    virtual void Fetch(const std::string& address,
                       std::function<void(std::optional<Bytes>)> answer) = 0;
};

} // namespace Engine
