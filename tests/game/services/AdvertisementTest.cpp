/*
 * Watches reward videos and interstitials through RewardAds and checks when the answer comes,
 * whether the reward is earned and that the game's clock runs again afterwards. View() gathers the
 * answers in order, each led by the name of its request, so a test sees who was answered and how
 * often. The tests use either the local advertiser, whose card plays in the scene, or a scripted
 * video whose events they send themselves.
 */
#include "engine/base/Clock.h"
#include "engine/services/local/Desktop.h"
#include "framework/core/meta/Flag.h"
#include "framework/services/ads/AdHandler.h"
#include "tests/support/ServicesTest.h"

namespace OrbPackage {
namespace {

using Engine::AdEvent;
using testing::ElementsAre;
using testing::IsEmpty;

class Advertisement : public Testing::ServicesTest {
protected:
    void Prepare()
    {
        AdHandler::Initialize();
        ASSERT_TRUE(RunUntil(&RewardAds::IsReady));
    }
    void View(const std::string& name = "")
    {
        RewardAds::ViewRewardAd(
            [this, name](bool isEarned) { answers.push_back(name + (isEarned ? "yes" : "no")); });
    }
    static bool HasCard() { return Engine::FindComponent<AdCard>(); }

    std::vector<std::string> answers;
};

TEST_F(Advertisement, WatchingTheCardPausesTheGameAndEarnsTheRewardOnce)
{
    Prepare();
    View();
    // The card is still up, so this second request is refused at once and leaves the first one
    // running.
    View("double tap: ");
    RunFor(2.9f);
    EXPECT_EQ(Engine::Clock::TimeScale(), 0);
    EXPECT_THAT(answers, ElementsAre("double tap: no"));
    // The card goes on while the game's time scale is 0, so its reward comes within these 2
    // seconds.
    RunFor(2);
    EXPECT_THAT(answers, ElementsAre("double tap: no", "yes"));
    EXPECT_EQ(Engine::Clock::TimeScale(), 1);
    EXPECT_TRUE(RewardAds::IsReady());
}

TEST_F(Advertisement, ACardThatEndsEarlyForfeitsTheReward)
{
    Prepare();
    View("late cancel: ");
    RunFor(2.25f);
    Tap("AdCard/Cancel");
    RunFor(2);
    View("scene change: ");
    Engine::Scene::Load("nowhere");
    RunFor(1);
    // The scene "nowhere" has no interface to put a card on, and the request still gets its
    // answer.
    View("no interface: ");
    RunFor(1);
    EXPECT_THAT(answers, ElementsAre("late cancel: no", "scene change: no", "no interface: no"));
    EXPECT_FALSE(AdHandler::isFullAdOpen);
    EXPECT_EQ(Engine::Clock::TimeScale(), 1);
}

TEST_F(Advertisement, AVideoThatFailedToLoadAnswersNoAndIsAskedForAgain)
{
    auto& advertiser =
        dynamic_cast<Engine::LocalAdvertisements&>(Engine::Advertisements::Current());
    advertiser.SetFailing(true);
    AdHandler::Initialize();
    RunFor(6);
    View();
    // The refusal comes between 0.4 and 0.6 seconds after the request, not at once.
    RunFor(0.4f);
    EXPECT_THAT(answers, IsEmpty());
    RunFor(0.2f);
    EXPECT_THAT(answers, ElementsAre("no"));
    advertiser.SetFailing(false);
    EXPECT_TRUE(RunUntil(&RewardAds::IsReady, 5));
}

/// An advertiser's video, whose events the test sends.
struct ScriptedVideo final : Engine::Ad {
    void Load(const Engine::AdRequest&, std::function<void(bool)>) override {}
    bool IsLoaded() const override { return true; }
    // Keeps one listener per showing, so showings[0] speaks for the first request even after the
    // second.
    void Show(std::function<void(AdEvent)> listener) override { showings.push_back(listener); }
    void Hide() override {}

    std::vector<std::function<void(AdEvent)>> showings;
};

TEST_F(Advertisement, ALateRewardCountsForItsOwnVideoEvenAfterTheNextRequest)
{
    const auto video = std::make_shared<ScriptedVideo>();
    AdHandler::rewardVideo = video;
    View("first: ");
    video->showings[0](AdEvent::Closed);
    RunFor(0.2f);
    View("second: ");
    video->showings[1](AdEvent::Closed);
    RunFor(0.2f);
    // Comes 0.4 seconds after the first video closed and still counts for it; the second request
    // gets its own "no".
    video->showings[0](AdEvent::Rewarded);
    RunFor(1);
    EXPECT_THAT(answers, ElementsAre("first: yes", "second: no"));
}

TEST_F(Advertisement, InterstitialsComeAtEverySecondRequestAndOnlyWithAnIdAndNoFlag)
{
    // By the time the 11 seconds are over, the last card has gone, so HasCard() tells about this
    // request alone.
    const auto request = [] {
        RunFor(11);
        RewardAds::ShowInterstitial();
        return HasCard();
    };
    Prepare();
    // A false first request lets || go on to the second, so two requests are really made.
    EXPECT_FALSE(request() || request()) << "none ships";

    AdState::Instance()->androidInterstitialId = "between";
    EXPECT_THAT((std::array{request(), request(), request()}), ElementsAre(false, true, false));
    View();
    // Counting on, the next request would have brought a card; after the reward video it takes two
    // again.
    EXPECT_THAT((std::array{request(), request()}), ElementsAre(false, true));

    Flag::Instance()->SetFlag("advertising", 1);
    EXPECT_FALSE(request() || request());
    EXPECT_TRUE(RewardAds::IsReady());
}

} // namespace
} // namespace OrbPackage
