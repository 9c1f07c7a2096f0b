#pragma once

#include "engine/services/Advertisements.h"

namespace OrbPackage {

/// One request for a rewarded video. Each keeps its own result, so that requests that overlap
/// cannot lose or share a reward.
struct RewardRequest {
    std::function<void(bool)> rewardAction;
    bool isReward = false;
};

/// Loads and shows the advertiser's ads. Screens use RewardAds; AdvertiseUpdatable keeps the ads
/// loaded. The flag "advertising" at 1 switches interstitials off.
class AdHandler {
public:
    /// Once, at launch.
    static void Initialize();
    static void InitAds();
    static Engine::AdRequest CreateAdRequest() { return {}; }

    static void InitRewardVideo();
    static void RequestRewardVideo();
    static bool IsVideoReady();
    static void ShowRewardVideo(std::function<void(bool)> callback);
    /// Has the request answered, after a moment's wait for a late reward.
    static void RewardAction(std::shared_ptr<RewardRequest> request);

    static void InitInterstitial();
    static void RequestInterstitial();
    static bool IsInterReady();
    /// Calls back at once with whether one was shown; not at all while they are switched off.
    static void ShowInterstitial(const std::function<void(bool)>& callback = {});

    static void InitBanner(bool isShow);
    static void ShowBanner();
    static void HideBanner();
    /// The main menu panel's insets with the banner, and without it.
    static void SetTopOffset();
    static void BaseOffSet();
    /// Pixels to a density-independent pixel.
    static float GetScaleFactor();

    static inline std::shared_ptr<Engine::Ad> bannerView;
    static inline std::shared_ptr<Engine::Ad> interstitial;
    static inline std::shared_ptr<Engine::Ad> rewardVideo;
    /// True while a load is pending.
    static inline bool loadedInterstitial = false;
    static inline bool loadedReward = false;
    static inline bool isFullAdOpen = false;

    /// The top and bottom insets without a banner, to be scaled by `realHeightScale`.
    static constexpr float iosXT = 120;
    static constexpr float iosXB = 30;
    static inline float bannerHeight = 0;
    static inline float bannerBottom = 0;
    static inline float realHeightScale = 0;
};

} // namespace OrbPackage
