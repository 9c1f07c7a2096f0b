/*
 * Loads and shows banners, interstitials and rewarded videos, and sees that reward requests are
 * answered. AdHandler keeps the ads and their loading flags as statics; AdvertiseUpdatable looks
 * at them periodically to start loads and also runs the delayed answers, while RewardAds passes on
 * what screens ask for and spaces out interstitials. The rewarded video object must be created by
 * InitRewardVideo before it can be requested, whereas the interstitial and the banner are created
 * on demand. While isFullAdOpen is set, no new full-screen ad is requested.
 */
#include "framework/services/ads/AdHandler.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"
#include "engine/platform/Screen.h"
#include "engine/services/Device.h"
#include "engine/ui/AnchoredRect.h"
#include "framework/core/Timer.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "framework/core/meta/Flag.h"
#include "framework/ui/menu/MenuManager.h"

namespace OrbPackage {
namespace {

using Engine::AdEvent;
using Engine::AdKind;

// The id getter is passed as a member pointer so that it is called only if an AdState exists;
// otherwise the ad is created with an empty id.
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
    // A reward says nothing about whether the ad is still on screen, so it leaves the flag alone.
    // Of the other events, Opened sets it and the rest clear it.
    if (event != AdEvent::Rewarded)
        AdHandler::isFullAdOpen = event == AdEvent::Opened;
}

void InsetMainPanel(float top, float bottom)
{
    if (const MenuManager* menus = MenuManager::Instance()) {
        Engine::AnchoredRect& panel = *menus->mainMenuPanel->_Rect.Get();
        // The upper offset is negated because it is measured upwards from the anchor, so a
        // positive inset has to move the edge down. The horizontal offsets are kept.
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
    // Set before Load, so that a callback made during the call can still clear it. It is cleared
    // on failure too, which lets a later look try again.
    loadedReward = true;
    rewardVideo->Load(CreateAdRequest(), [](bool) { loadedReward = false; });
}

bool AdHandler::IsVideoReady()
{
    return rewardVideo && rewardVideo->IsLoaded();
}

void AdHandler::ShowRewardVideo(std::function<void(bool)> callback)
{
    // Shared by the event handler and the delayed answer, so a reward reported after the ad has
    // closed can still be seen when the answer is given.
    const auto request = std::make_shared<RewardRequest>(RewardRequest{std::move(callback)});
    // With no video ready the request takes the same delayed path, so the caller hears false later
    // and not from within this call.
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
    // The answer runs as a sequence on the instance, so there has to be one, even if Initialize
    // has not been called.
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
    // Each load gets a new interstitial object, while the rewarded video object is reused.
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
    // Passing false keeps InitBanner from showing a new banner, so the call below is the one Show
    // for new and existing banners alike.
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
    // Above 2 the factor is rounded to a whole number: 420 dots per inch give 2.625 and so 3,
    // while 240 give 1.5, which is kept.
    return factor > 2 ? std::nearbyint(factor) : factor;
}

void AdState::Describe(Engine::TypeBuilder<AdState>& type)
{
    type.Field("androidAppId", &AdState::androidAppId);
    type.Field("iosAppId", &AdState::iosAppId);
    type.Field("androidBannerId", &AdState::androidBannerId);
    type.Field("iosBannerId", &AdState::iosBannerId);
    type.Field("androidInterstitialId", &AdState::androidInterstitialId);
    type.Field("iosInterstitialId", &AdState::iosInterstitialId);
    type.Field("androidRewardVideoId", &AdState::androidRewardVideoId);
    type.Field("iosRewardVideoId", &AdState::iosRewardVideoId);
}

void NimbusAdsState::Describe(Engine::TypeBuilder<NimbusAdsState>& type)
{
    type.Field("androidGameId", &NimbusAdsState::androidGameId);
    type.Field("iosGameId", &NimbusAdsState::iosGameId);
}

void RewardAds::ViewRewardAd(std::function<void(bool)> callback)
{
    AdHandler::ShowRewardVideo(std::move(callback));
    // Reset even if no video was ready, so the next interstitial request is again a first one and
    // is skipped.
    interCount = 0;
}

bool RewardAds::IsReady()
{
    return AdHandler::IsVideoReady();
}

void RewardAds::ShowInterstitial()
{
    // Requests 1 and 3 only count, 2 and 4 go through. The count restarts even when no
    // interstitial was loaded to show.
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

namespace {

constexpr float PreloadPeriodSeconds = 5;
constexpr float LateRewardSeconds = 0.5f;

} // namespace

void AdvertiseUpdatable::InstallAdvertise()
{
    if (!_instance)
        _instance = CreatePersistent<AdvertiseUpdatable>("[AdvertiseUpdatable]");
}

void AdvertiseUpdatable::OnUpdate(float deltaTime, float, float, float)
{
    // The timer stands still here and is not reset, so the wait resumes where it stopped.
    if (AdHandler::isFullAdOpen || !Engine::Device::Current().IsOnline())
        return;
    timer += deltaTime;
    if (timer <= PreloadPeriodSeconds)
        return;

    timer = 0;
    // The video has priority: an interstitial is requested only once a video is ready. One look
    // thus starts at most one load.
    if (AdHandler::IsVideoReady())
        AdHandler::RequestInterstitial();
    else
        AdHandler::RequestRewardVideo();
}

void AdvertiseUpdatable::WaitCalBack(std::shared_ptr<RewardRequest> request)
{
    StartSequence(Perform(std::move(request)));
}

// The request is taken by value, so the sequence keeps it alive during the wait. isReward is read
// only afterwards, which is what lets a late reward count.
Engine::Sequence AdvertiseUpdatable::Perform(std::shared_ptr<RewardRequest> request)
{
    co_await YieldInstructionCache::WaitForRealSeconds(LateRewardSeconds);
    request->rewardAction(request->isReward);
}

void AdCard::Describe(Engine::TypeBuilder<AdCard>& type)
{
    type.Field("_seconds", &AdCard::_seconds);
    type.Field("_tCount", &AdCard::_tCount);
    type.Field("_iRemaining", &AdCard::_iRemaining);
    type.Field("_oForfeitNote", &AdCard::_oForfeitNote);
}

void AdCard::Show(Engine::AdKind kind, OnGone onGone)
{
    MenuManager* menus = MenuManager::Instance();
    const auto* original = Engine::Content::Load<Engine::SceneObject>("Services/AdCard");
    AdCard* card = menus ? menus->OpenMenu<AdCard>(original) : nullptr;
    // Without a menu manager or an opened card nothing would answer later, so the caller is told
    // at once that nothing was watched.
    if (!card)
        return onGone(false);

    card->_onGone = std::move(onGone);
    card->_oForfeitNote->SetActive(kind == Engine::AdKind::RewardedVideo);
    card->_pause.Take();
    card->StartSequence(card->CountDown());
}

Engine::Sequence AdCard::CountDown()
{
    // The pause is already taken when this starts, so the time left is measured by the real clock.
    // The bar goes from full towards empty as it falls.
    for (float left = _seconds; left > 0; left -= Engine::Clock::RealDeltaTime()) {
        _tCount->SetText(fmt::format("{:.0f}", std::ceil(left)));
        _iRemaining->SetFillAmount(left / _seconds);
        co_await Engine::NextFrame();
    }
    // Has to be set before the menu closes, because OnDisabled passes it to the callback.
    _wasWatched = true;
    CloseMenu();
}

void AdCard::Closing()
{
    // Stopped first, so that a card closed early cannot run out its countdown while closing and
    // count as watched.
    StopAllSequences();
    PausingMenu::Closing();
}

void AdCard::OnDisabled()
{
    PausingMenu::OnDisabled();
    // Taking the callback out of the member before calling it makes the answer a single one, even
    // if the card is disabled again.
    if (const OnGone onGone = std::exchange(_onGone, {}))
        onGone(_wasWatched);
}

} // namespace OrbPackage
