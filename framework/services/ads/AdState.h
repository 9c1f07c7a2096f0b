#pragma once

#include "framework/core/data/Pref.h"

namespace OrbPackage {

/// The ids of the advertising account. A kind of advertisement whose id is empty is never shown.
class AdState final : public Pref<AdState> {
public:
    static void Describe(Engine::TypeBuilder<AdState>& type);

    const std::string& GetAppID() const { return androidAppId; }
    const std::string& GetBannerID() const { return androidBannerId; }
    const std::string& GetInterstitialID() const { return androidInterstitialId; }
    const std::string& GetRewardVideoID() const { return androidRewardVideoId; }

    std::string androidAppId, iosAppId;
    std::string androidBannerId, iosBannerId;
    std::string androidInterstitialId, iosInterstitialId;
    std::string androidRewardVideoId, iosRewardVideoId;
};

} // namespace OrbPackage
