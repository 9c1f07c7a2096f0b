#pragma once

#include "engine/services/Advertisements.h"

namespace Engine {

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
