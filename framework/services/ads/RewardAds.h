#pragma once

#include <functional>

namespace OrbPackage {

/// Advertisements, as screens ask for them.
class RewardAds {
public:
    /// Calls back exactly once, half a second after the video or at the earliest, with whether
    /// the reward was earned. Wrap a callback that captures a screen in Engine::Guarded.
    static void ViewRewardAd(std::function<void(bool)> callback);
    static bool IsReady();
    /// Shows one at every second request, counted from the last rewarded video.
    static void ShowInterstitial();
    static void ShowBanner();
    static void HideBanner();

    static inline int interCount = 0;
};

} // namespace OrbPackage
