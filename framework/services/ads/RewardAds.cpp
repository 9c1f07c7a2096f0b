/*
 * Passes requests from screens on to AdHandler and thins out interstitials with a shared counter.
 */
#include "framework/services/ads/RewardAds.h"

#include "framework/services/ads/AdHandler.h"

namespace OrbPackage {

void RewardAds::ViewRewardAd(std::function<void(bool)> callback)
{
    AdHandler::ShowRewardVideo(std::move(callback));
    interCount = 0;
}

bool RewardAds::IsReady()
{
    return AdHandler::IsVideoReady();
}

void RewardAds::ShowInterstitial()
{
    // From 0, the first request counts to 1 and returns; the second reaches 2, shows and resets.
    if (++interCount <= 1)
        return;
    AdHandler::ShowInterstitial();
    interCount = 0;
}

void RewardAds::ShowBanner()
{
    AdHandler::ShowBanner();
}

void RewardAds::HideBanner()
{
    AdHandler::HideBanner();
}

} // namespace OrbPackage
