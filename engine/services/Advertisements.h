#pragma once

#include "engine/services/Service.h"

#include <functional>
#include <string>

namespace Engine {

enum class AdKind { Banner, Interstitial, RewardedVideo };

/// What becomes of one showing. The reward may be reported shortly after the close.
enum class AdEvent { Opened, Rewarded, Closed };

/// What an advertiser may know of the player: nothing.
struct AdRequest {};

/// One place for advertisements, which is loaded ahead of each showing.
class Ad {
public:
    virtual ~Ad() = default;

    virtual void Load(const AdRequest& request, std::function<void(bool isLoaded)> answer) = 0;
    virtual bool IsLoaded() const = 0;
    /// `listener` hears of this showing only, and may be empty. A banner appears once it is
    /// loaded; any other kind must be loaded already.
    virtual void Show(std::function<void(AdEvent)> listener) = 0;
    /// For banners.
    virtual void Hide() = 0;
};

/// The advertiser.
class Advertisements : public Service<Advertisements> {
public:
    /// Once, before anything is loaded.
    virtual void Start() = 0;
    /// One with an empty unit id never loads.
    virtual std::shared_ptr<Ad> Create(AdKind kind, const std::string& unitId) = 0;
};

} // namespace Engine
