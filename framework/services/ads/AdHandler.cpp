#include "framework/services/ads/AdHandler.h"

#include "engine/platform/Screen.h"
#include "engine/ui/AnchoredRect.h"
#include "framework/core/meta/Flag.h"
#include "framework/services/ads/AdState.h"
#include "framework/services/ads/AdvertiseUpdatable.h"
#include "framework/ui/menu/MenuManager.h"

namespace OrbPackage {
namespace {

using Engine::AdEvent;
using Engine::AdKind;

std::shared_ptr<Engine::Ad> CreateAd(AdKind kind, const std::string& (AdState::*unitId)() const)
{
    const AdState* state = AdState::Instance();
    return Engine::Advertisements::Current().Create(kind, state ? (state->*unitId)() : "");
}

bool AreInterstitialsOff()
{
    return Flag::Instance()->GetFlag("advertising") == 1;
}

void TrackFullScreen(AdEvent event)
{
    if (event != AdEvent::Rewarded)
        AdHandler::isFullAdOpen = event == AdEvent::Opened;
}

void InsetMainPanel(float top, float bottom)
{
    if (const MenuManager* menus = MenuManager::Instance()) {
        Engine::AnchoredRect& panel = *menus->mainMenuPanel->_Rect.Get();
        panel.SetOffsets({panel.OffsetMin().x, bottom}, {panel.OffsetMax().x, -top});
    }
}

} // namespace

void AdHandler::Initialize()
{
    InitAds();
    InitRewardVideo();
    AdvertiseUpdatable::InstallAdvertise();
}

void AdHandler::InitAds()
{
    Engine::Advertisements::Current().Start();
}

void AdHandler::InitRewardVideo()
{
    rewardVideo = CreateAd(AdKind::RewardedVideo, &AdState::GetRewardVideoID);
}

void AdHandler::RequestRewardVideo()
{
    if (!rewardVideo || isFullAdOpen || IsVideoReady() || loadedReward)
        return;
    loadedReward = true;
    rewardVideo->Load(CreateAdRequest(), [](bool) { loadedReward = false; });
}

bool AdHandler::IsVideoReady()
{
    return rewardVideo && rewardVideo->IsLoaded();
}

void AdHandler::ShowRewardVideo(std::function<void(bool)> callback)
{
    const auto request = std::make_shared<RewardRequest>(RewardRequest{std::move(callback)});
    if (!IsVideoReady())
        return RewardAction(request);

    rewardVideo->Show([request](AdEvent event) {
        if (event == AdEvent::Rewarded)
            request->isReward = true;
        else if (event == AdEvent::Closed)
            RewardAction(request);
        TrackFullScreen(event);
    });
}

void AdHandler::RewardAction(std::shared_ptr<RewardRequest> request)
{
    if (!request->rewardAction)
        return;
    AdvertiseUpdatable::InstallAdvertise();
    AdvertiseUpdatable::Instance()->WaitCalBack(std::move(request));
}

void AdHandler::InitInterstitial()
{
    interstitial = CreateAd(AdKind::Interstitial, &AdState::GetInterstitialID);
}

void AdHandler::RequestInterstitial()
{
    if (AreInterstitialsOff() || isFullAdOpen || IsInterReady() || loadedInterstitial)
        return;
    InitInterstitial();
    loadedInterstitial = true;
    interstitial->Load(CreateAdRequest(), [](bool) { loadedInterstitial = false; });
}

bool AdHandler::IsInterReady()
{
    return interstitial && interstitial->IsLoaded();
}

void AdHandler::ShowInterstitial(const std::function<void(bool)>& callback)
{
    if (AreInterstitialsOff())
        return;
    const bool isShown = IsInterReady();
    if (isShown)
        interstitial->Show(&TrackFullScreen);
    if (callback)
        callback(isShown);
}

void AdHandler::InitBanner(bool isShow)
{
    if (bannerView)
        return;
    bannerView = CreateAd(AdKind::Banner, &AdState::GetBannerID);
    bannerView->Load(CreateAdRequest(), {});
    if (isShow)
        bannerView->Show({});
}

void AdHandler::ShowBanner()
{
    SetTopOffset();
    InitBanner(false);
    bannerView->Show({});
}

void AdHandler::HideBanner()
{
    if (!bannerView)
        return;
    BaseOffSet();
    bannerView->Hide();
}

void AdHandler::SetTopOffset()
{
    InsetMainPanel(bannerHeight, bannerBottom);
}

void AdHandler::BaseOffSet()
{
    InsetMainPanel(iosXT * realHeightScale, iosXB * realHeightScale);
}

float AdHandler::GetScaleFactor()
{
    constexpr float BaseDotsPerInch = 160;
    const float factor = Engine::Screen::DotsPerInch() / BaseDotsPerInch;
    return factor > 2 ? std::nearbyint(factor) : factor;
}

} // namespace OrbPackage
