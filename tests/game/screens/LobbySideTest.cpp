/*
 * Drives the lobby's side buttons, mission rows, mission tabs and account panel by calling their
 * handlers, then reads the record, the shared menu state and the labels. Missions and balances are
 * mostly written before Open, which gives a screen 0.6 seconds to settle before a test touches it.
 * Named and DailyRows then find the live objects under the menu manager's owner. Claims and
 * notices take time, so the places where a test runs the clock, and where it does not, are part of
 * what it checks.
 */
#include "engine/services/local/LocalGameServices.h"
#include "framework/core/meta/Mission.h"
#include "framework/services/account/GameServiceManager.h"
#include "framework/services/audio/Audio.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/menu/MenuManager.h"
#include "game/screens/lobby/missions/UIMissionList.h"
#include "game/screens/lobby/sidebar/SideBar.h"
#include "game/screens/play/notices/Notice.h"
#include "tests/support/ServicesTest.h"

namespace OrbPackage::Climbing {
namespace {

using Engine::SceneObject;

/// The side bar and the screens that it leads to, in a bare lobby.
class LobbySide : public Testing::ServicesTest {
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        Audio::Init();
        Localization::SetLanguage("english");
    }

    static void Open(const char* screen)
    {
        Screens().OpenMenu(screen);
        RunFor(0.6f);
    }

    static MenuManager& Screens() { return *MenuManager::Instance(); }
    static SceneObject& Named(const char* name, const char* inside)
    {
        // The search is narrowed to a container first, because child names such as Progress occur
        // in many rows. Both names must exist, as the results are dereferenced.
        return *Screens().Owner().FindDescendant(inside)->FindDescendant(name);
    }

    /// The rows of the daily page, in order, that show a mission.
    static std::vector<UISlotMission*> DailyRows()
    {
        std::vector<UISlotMission*> rows;
        // Inactive children are left out, so a row index in the tests counts the rows on show and
        // not the places under Content.
        for (SceneObject* row : Named("Content", "DailyPage").Children())
            if (row->IsActive())
                rows.push_back(row->Get<UISlotMission>());
        return rows;
    }

    static std::string TextOf(const UISlotMission* row, const char* label)
    {
        return row->Owner().FindDescendant(label)->Get<Engine::Label>()->Text();
    }

    static void Complete(const std::string& id)
    {
        // The step is set to exactly the count that completes the mission. Its reward is not taken
        // by this, so the row can still be claimed.
        Mission::SetStep(id, MissionEntity::Find(id)->completeStep);
    }
};

TEST_F(LobbySide, TheMissionAndAdvertisementButtonsChooseTheRewardPage)
{
    // Page 2 is the advertisement page. The mission button keeps a page of 0 or 1 and turns 2 into
    // 0, while the advertisement button leads to 2 from any of the three.
    const struct {
        int before;
        int mission, ads;
    } cases[] = {{0, 0, 2}, {1, 1, 2}, {2, 0, 2}};
    UISideSub side;
    for (const auto& [before, mission, ads] : cases) {
        ObservableInt& page = State()._menuVarSub._rewardCategoty;
        page.SetValue(before);
        side.OnButtonMission();
        EXPECT_EQ(page.Value(), mission) << before;
        // Written again because the first button may have moved the page, as it does from 2 to 0.
        page.SetValue(before);
        side.OnButtonRewardAds();
        EXPECT_EQ(page.Value(), ads) << before;
    }
}

TEST_F(LobbySide, AnEmptyWheelSaysThatAClimbWouldFillItOnlyWhenThatIsTrue)
{
    Record()._luckyWheelAvailableCount = 0;
    Record()._luckyWheelRewardAdAvailableCount = 0;
    Record()._recentLuckyWheelTime = 0;
    UISideSub side;
    side.OnButtonLuckyWheel();
    EXPECT_TRUE(Shows(Localization::Get("luckWheelUseDesc2")));
    RunFor(3);
    // The test changes nothing else between the presses, so one climb since startup is what turns
    // the text from luckWheelUseDesc2 into luckWheelUseDesc.
    State()._gamePlayCountAfterStartup = 1;
    side.OnButtonLuckyWheel();
    EXPECT_TRUE(Shows(Localization::Get("luckWheelUseDesc")));
}

TEST_F(LobbySide, CompletedMissionsComeFirstAndOnlyRunningCountsShowTheirProgress)
{
    Complete("missionD02");
    Complete("missionD04");
    Mission::SetStep("missionD01", 3);
    MissionEntity::Find("missionD05")->reward.goodCost.clear();
    Open("menuMission");

    const std::vector<UISlotMission*> rows = DailyRows();
    ASSERT_EQ(rows.size(), MissionEntity::dailyMission.size());
    // Within each group the order of the mission numbers holds: 02 and 04 are completed and move
    // up, then 01, 03 and 05 follow. The daily list may be longer than these five.
    const char* order[] = {"missionD02", "missionD04", "missionD01", "missionD03", "missionD05"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(TextOf(rows[i], "Name"), Localization::Get(order[i])) << i;
    EXPECT_TRUE(rows[2]->Owner().FindDescendant("Progress")->IsActive());
    EXPECT_EQ(TextOf(rows[2], "Count"), "3/30");
    EXPECT_FALSE(rows[0]->Owner().FindDescendant("Progress")->IsActive());
    EXPECT_TRUE(rows[0]->Owner().FindDescendant("Claim")->IsActive());
    // The costs were cleared above, so the row has no first cost to read and must leave its label
    // empty.
    EXPECT_EQ(TextOf(rows[4], "Value"), "") << "a mission without a reward";

    // A row that is given a running mission after a completed one shows its line again.
    rows[0]->Init(MissionEntity::Find("missionD01"));
    EXPECT_TRUE(rows[0]->Owner().FindDescendant("Progress")->IsActive());
}

TEST_F(LobbySide, AClaimPaysACompletedMissionOnceAndNeverOneThatRuns)
{
    Complete("missionD03");
    Mission::SetStep("missionD01", 5);
    const std::int64_t trophies = Record()._point2.Value();
    const std::int64_t coins = Record()._point.Value();
    Open("menuMission");

    const std::vector<UISlotMission*> rows = DailyRows();
    // The completed missionD03 takes row 0, which leaves row 1 to missionD01, the first that still
    // runs.
    UISlotMission* running = rows[1];
    ASSERT_EQ(TextOf(running, "Name"), Localization::Get("missionD01"));
    // Pressed before the other row, while no claim is under way, so a refusal cannot come from
    // waiting for another claim.
    running->OnButtonGetReward();
    rows[0]->OnButtonGetReward();
    rows[0]->OnButtonGetReward();
    RunFor(2);
    // The press before this one falls into the running claim, and this one comes after it has
    // ended. Both must be refused, or the trophies would rise by more than 5.
    rows[0]->OnButtonGetReward();

    EXPECT_EQ(Record()._point.Value(), coins) << "a running mission pays nothing";
    EXPECT_EQ(Record()._point2.Value(), trophies + 5);
    EXPECT_EQ(Mission::GetMissionState("missionD03"), Mission::RewardTaken);
    EXPECT_EQ(Mission::GetMissionState("missionD01"), Mission::Incomplete);
    EXPECT_TRUE(GameCoreState::Instance()->_isUserDataChanged);
    EXPECT_TRUE(rows[0]->Owner().FindDescendant("Taken")->IsActive());
}

TEST_F(LobbySide, AClaimWaitsForTheNoticesOfTheOneBefore)
{
    // The first claim's trophies reach the road's first gift, whose notice then shows.
    Record()._point2.SetValue(5);
    Complete("missionD03");
    Complete("missionD09");
    const std::int64_t coins = Record()._point.Value();
    Open("menuMission");
    const std::vector<UISlotMission*> rows = DailyRows();
    rows[0]->OnButtonGetReward();
    rows[1]->OnButtonGetReward();
    RunFor(1);
    // The 5 at the start and 5 from missionD03 make 10. The 12 of missionD09 would already make
    // 22, the total that is expected at the end.
    EXPECT_EQ(Record()._point2.Value(), 10) << "the second claim waits";
    EXPECT_EQ(Record()._point.Value(), coins + 2'000) << "the gift is paid as it shows";

    Screens().FindMenuFromActived<ModalTrophyReward>()->OnButtonClose();
    RunFor(1);
    // With the notice closed the row can be claimed, and the trophies are there without another
    // frame.
    rows[1]->OnButtonGetReward();
    EXPECT_EQ(Record()._point2.Value(), 22);
    // A claim holds this flag while it runs and has to give it back, here after the second claim
    // as well.
    EXPECT_FALSE(State()._focusedActionActived);
}

TEST_F(LobbySide, AMissionTabTurnsThePageOnlyWhileItsScreenIsOpen)
{
    ObservableInt& page = State()._menuVarSub._missionCategoy;
    page.SetValue(0);
    Open("menuMission");
    UIMissionTop& tabs = *Engine::FindComponent<UIMissionTop>();
    tabs.OnCategorySelect(1);
    EXPECT_EQ(page.Value(), 1);
    EXPECT_TRUE(Named("OncePage", "menuMission").IsActive());

    // A tap that lands while the screen closes would turn the page of the screen behind it.
    Screens().CloseMenu("menuMission");
    // No frame has run since the close began, so the tabs still exist and can take the tap.
    tabs.OnCategorySelect(0);
    EXPECT_EQ(page.Value(), 1);
}

TEST_F(LobbySide, TheAccountPanelFollowsEverySignInAndShowsASignOutAtOnce)
{
    GameServiceManager& services = *GameServiceManager::Instance();
    services.SignOut();
    // Signing out and in is given four frames to come through before the result is read.
    RunFrames(4);
    State()._menuVarSub._category.SetValue(AccountPage);
    Open("menuGameServices");
    SceneObject& signedIn = Named("SignedIn", "menuGameServices");
    EXPECT_FALSE(signedIn.IsActive());

    // The argument is empty, so the panel cannot learn of the sign-in from this caller and has to
    // follow the service itself.
    services.SignIn({});
    RunFrames(4);
    ASSERT_TRUE(services.IsAuthenticated());
    EXPECT_TRUE(signedIn.IsActive()) << "a sign-in that another screen asked for";

    Engine::FindComponent<UIGameServices>()->ButtonActLogout();
    // No frames run between the press and this check, which is what "at once" in the name means.
    EXPECT_FALSE(signedIn.IsActive());
}

} // namespace
} // namespace OrbPackage::Climbing
