#pragma once

#include "engine/services/Advertisements.h"
#include "engine/services/Analytics.h"
#include "engine/services/Device.h"

#include <string>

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

/// Analytics that never leave the device: the latest events, one a line, in the storage folder.
class AnalyticsLog final : public Analytics {
public:
    static constexpr std::string_view FileName = "analytics.log";
    static constexpr std::size_t MaxBytes = 32 * 1024;

    void Log(std::string_view event, std::string_view parameter, std::string_view value) override;
    void LogLogin() override;

private:
    static void Append(std::string_view entry);
};

/// Stands in for an advertiser: a full-screen advertisement is a card that the game draws itself.
/// Having nothing to download, one that has loaded stays loaded. There are no banners.
class LocalAdvertisements final : public Advertisements {
public:
    /// Shows the card, and calls back once when it has gone.
    using ShowCard = std::function<void(AdKind, std::function<void(bool wasWatched)>)>;

    /// Without a card, nothing loads.
    explicit LocalAdvertisements(ShowCard showCard = {}) : _showCard(std::move(showCard)) {}

    void Start() override {}
    std::shared_ptr<Ad> Create(AdKind kind, const std::string& unitId) override;

    /// For tests: loads fail from now on.
    void SetFailing(bool isFailing) { *_isFailing = isFailing; }

private:
    ShowCard _showCard;
    std::shared_ptr<bool> _isFailing = std::make_shared<bool>(false);
};

} // namespace Engine
