#pragma once

#include "engine/services/Device.h"

namespace Engine {

/// A Linux desktop. It needs no permissions and counts as online, though nothing is fetched over
/// a network: only `file://` addresses answer.
class Desktop : public Device {
public:
    /// The desktop's program for opening an address.
    static constexpr const char* SystemOpener = "xdg-open";

    /// Links are handed to the program `linkOpener`; without one they are only logged.
    explicit Desktop(std::string linkOpener = {}) : _linkOpener(std::move(linkOpener)) {}

    void Quit() override;
    bool OpenLink(const std::string& address) override;
    void OpenAppSettings() override {}

    int ApiLevel() const override { return 0; }
    bool HasStoragePermission() const override { return true; }
    void RequestStoragePermission() override {}
    std::vector<std::filesystem::path> MusicFolders() const override;
    /// Volumes count as removable when they are mounted below /media, /run/media or /mnt.
    std::vector<std::filesystem::path> DriveRoots() const override;

    bool IsOnline() const override { return true; }
    void Fetch(const std::string& address,
               std::function<void(std::optional<Bytes>)> answer) override;

private:
    std::string _linkOpener;
};

} // namespace Engine
