#pragma once

#include "engine/services/Advertisements.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "framework/core/data/Pref.h"
#include "framework/ui/dialogs/PauseGame.h"
#include "framework/ui/menu/MenuWithTween.h"

#include <functional>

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

/// The ids of a second advertiser, which the game does not use.
class NimbusAdsState final : public Pref<NimbusAdsState> {
public:
    static void Describe(Engine::TypeBuilder<NimbusAdsState>& type);

    const std::string& GetGameID() const { return androidGameId; }

    std::string androidGameId, iosGameId;
};

/// Stands in for that advertiser: it shows nothing and reports success.
class NimbusAdsHandler {
public:
    static void Initialize() {}
    static void ShowAd(const std::function<void(bool)>& handler) { handler(true); }
    static bool IsReady() { return true; }
};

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

struct RewardRequest;

/// Keeps a rewarded video and then an interstitial loaded, with one request every few seconds, and
/// answers the requests for videos. Lives on "[AdvertiseUpdatable]" for the whole run.
class AdvertiseUpdatable final : public UpdatableMonobehaviour {
public:
    static AdvertiseUpdatable* Instance() { return _instance; }
    /// Creates the instance unless there is one.
    static void InstallAdvertise();

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                  float currentRealTime) override;
    /// Answers after half a second of real time, in which a late reward still counts.
    void WaitCalBack(std::shared_ptr<RewardRequest> request);

private:
    static Engine::Sequence Perform(std::shared_ptr<RewardRequest> request);

    static inline Engine::Handle<AdvertiseUpdatable> _instance;
    /// Seconds since the last look at what is loaded.
    float timer = 0;
};

/// What this device shows in place of an advertisement: a card that counts down over the paused
/// game and then closes. Closed any sooner, it has not been watched.
class AdCard final : public PausingMenu<MenuWithTween<AdCard>> {
public:
    using OnGone = std::function<void(bool wasWatched)>;

    static void Describe(Engine::TypeBuilder<AdCard>& type);

    /// For Engine::LocalAdvertisements. Calls back however the card ends, or fails to open.
    static void Show(Engine::AdKind kind, OnGone onGone);

    void Closing() override;

private:
    void OnDisabled() override;
    Engine::Sequence CountDown();

    float _seconds = 3;
    Engine::Handle<Engine::Label> _tCount;
    Engine::Handle<Engine::Image> _iRemaining;
    /// Shown only where there is a reward to lose.
    Engine::Handle<Engine::SceneObject> _oForfeitNote;
    OnGone _onGone;
    bool _wasWatched = false;
};

} // namespace OrbPackage
