/*
 * Checks what the game hands out between climbs: timed rewards, missions, daily refills, unlocks,
 * gifts, boosts and purchases. Time is the shared thread: Pass moves the wall clock, CloseFor does
 * so across a restart of the game, and RunFor lets the running game live through it. A new day
 * takes effect when a day check or a reset function looks at the clock, so the tests call these
 * after moving it. Balances, flags and timers are then read from the global record.
 */
#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "framework/core/Timer.h"
#include "framework/services/localization/Localization.h"
#include "game/model/economy/MissionExtension.h"
#include "game/model/economy/Purchase.h"
#include "game/model/economy/RandomReward.h"
#include "game/model/economy/ToolsEconomy.h"
#include "game/model/economy/ToolsRewardLadder.h"
#include "game/model/items/Item.h"
#include "tests/support/ModelTest.h"

namespace OrbPackage::Climbing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using enum RewardRung::State;

constexpr double Day = 86'400;

// Starts each test at noon of a day that has already been taken up, and offers helpers for passing
// time and reading the reward ladder.
class Economy : public Testing::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // Noon on a later day, so that no test meets midnight by accident.
        const auto now = Engine::DateTime::Now();
        // At 15:00, 54,000 s into the day, this passes 129,600 - 54,000 = 75,600 s, or 21 hours,
        // which ends at noon tomorrow.
        Pass(1.5 * Day - now.SecondsSince(now.Date()));
        // The jump above crosses midnight. Taking up the new day here keeps the first day check in
        // a test from resetting anything.
        DayPass::CheckAndUpdateDayPass();
    }

    // Moves the wall clock alone and runs no frames, so timers and day checks notice it later.
    static void Pass(double seconds)
    {
        Engine::Clock::SetWallSeconds(Engine::Clock::WallSeconds() + seconds);
    }

    // Restarts the game with the time passing inside the restart, then runs two frames so that the
    // new session can catch up with it.
    void CloseFor(double seconds)
    {
        GameCoreState::MarkChanged();
        Restart([seconds] { Pass(seconds); });
        RunFrames(2);
    }

    // The states of the first three rungs as stored in their flags, in order, to be compared with
    // the RewardRung states.
    static std::vector<int> FirstRungs()
    {
        constexpr int RungsShown = 3;
        std::vector<int> states;
        states.reserve(RungsShown);
        for (int rung = 0; rung < RungsShown; ++rung)
            states.push_back(Flag::Instance()->GetFlag(Balance()._videoAdReward[rung].id));
        return states;
    }

    static int WaitOf(int rung) { return RewardRung::WaitSeconds(Balance()._videoAdReward[rung]); }
};

TEST_F(Economy, TheLadderCountsOnWhileTheGameIsClosedAndRestartsEachDay)
{
    // Five seconds short of the wait, the first rung must still be waiting. The 6 s played
    // afterwards carry it past the end.
    CloseFor(WaitOf(0) - 5);
    EXPECT_THAT(FirstRungs(), ElementsAre(Waiting, NotStarted, NotStarted));
    RunFor(6);
    EXPECT_EQ(ToolsRewardLadder::GetRewardAdGetFlagIndex(), 0);

    const auto coins = Record()._point.Value();
    // Taking a rung pays and starts the wait of the next, which then runs out while the game is
    // closed.
    ToolsRewardLadder::GetRewardAd(0);
    EXPECT_GT(Record()._point.Value(), coins);
    CloseFor(WaitOf(1) + 1);
    EXPECT_THAT(FirstRungs(), ElementsAre(Taken, Ready, NotStarted));

    ToolsRewardLadder::GetRewardAd(1);
    Pass(Day);
    DayPass::CheckAndUpdateDayPass();
    EXPECT_THAT(FirstRungs(), ElementsAre(Waiting, NotStarted, NotStarted));
    // Taking rung 1 had started a wait for rung 2. The new day has to drop that timer and leave
    // the first rung's alone.
    EXPECT_EQ(Timer::timerEntities.size(), 1u);

    CloseFor(Day);
    // No day check is called here: claiming a rung on a later day restarts the ladder and does not
    // move it on to the second rung.
    ToolsRewardLadder::GetRewardAd(0);
    EXPECT_THAT(FirstRungs(), ElementsAre(Waiting, NotStarted, NotStarted));
}

TEST_F(Economy, ANewDayResetsOnlyTheDailyMissions)
{
    Mission::SetStep("missionD01", 1000);
    Mission::SetStep("missionOs01", 1);
    const auto coins = Record()._point.Value();
    // The reward is given once. A second request and an unknown id are both refused, and the
    // balance shows a single payment.
    EXPECT_TRUE(MissionExtension::GetReward("missionD01"));
    EXPECT_FALSE(MissionExtension::GetReward("missionD01"));
    EXPECT_FALSE(MissionExtension::GetReward("noSuchMission"));
    EXPECT_EQ(Record()._point.Value(),
              coins + MissionEntity::Find("missionD01")->reward.goodCost[0]._cost);

    // One minute past noon is still the same day, so the taken reward stays taken. A whole day
    // later the daily mission is back at 0, while the other one stays complete.
    CloseFor(60);
    DayPass::CheckAndUpdateDayPass();
    EXPECT_TRUE(Mission::IsRewardGetted("missionD01"));
    CloseFor(Day);
    DayPass::CheckAndUpdateDayPass();
    EXPECT_EQ(Mission::GetCurrentStep("missionD01"), 0);
    EXPECT_TRUE(Mission::IsCompleted("missionOs01"));
}

TEST_F(Economy, TheBoxRefillsOnALaterDayAndTheWheelAlsoNeedsAClimb)
{
    // Gives the wheel first and the box second, each true when at least one turn is available.
    const auto refill = [] {
        ToolsEconomy::CheckAndResetLuckWheelCount();
        ToolsEconomy::CheckAndResetRandomBoxCount();
        return std::pair(Record()._luckyWheelAvailableCount > 0,
                         Record()._randomBoxAvailableCount > 0);
    };
    Record()._recentLuckyWheelTime = Record()._recentRandomBoxTime =
        Engine::DateTime::Now().ToOADate();
    // A climb alone is not enough: both were last used today.
    State()._gamePlayCountAfterStartup = 1;
    EXPECT_EQ(refill(), std::pair(false, false));
    CloseFor(Day);
    EXPECT_EQ(refill(), std::pair(false, true));
    // The count of climbs starts again with the game, so it has to be set once more after the
    // restart before the wheel refills.
    State()._gamePlayCountAfterStartup = 1;
    EXPECT_EQ(refill(), std::pair(true, true));
}

TEST_F(Economy, TheTrophyRoadUnlocksEachItemOnceAndSpendsNothing)
{
    const Item& place = *Item::Find("myMusicArea-03");
    // One trophy short of the place, so cheaper items unlock but the place does not. The licence
    // among them must not lower the grade of 3 already held.
    Record()._point2.SetValue(place._trophyUnlockCost - 1);
    Record()._playerGrade.SetValue(3);
    EXPECT_THAT(ToolsEconomy::CheckTrophyAndUnlockItem(), Contains("license01"));
    EXPECT_EQ(Record()._playerGrade.Value(), 3);
    EXPECT_EQ(Record().GetAvailableAreaMaxIndex(GameType::Speed), 1);

    Record()._point2.SetValue(place._trophyUnlockCost);
    // Reaching the exact cost is enough. The list holds the place alone, because what was unlocked
    // by the call before is not named again, and the trophies are still all there.
    EXPECT_THAT(ToolsEconomy::CheckTrophyAndUnlockItem(), ElementsAre(place.id));
    EXPECT_EQ(Record()._point2.Value(), place._trophyUnlockCost);
    EXPECT_TRUE(Record().GetStageRecord("speed03", 0)._isOpened);
    EXPECT_TRUE(Mission::IsCompleted("missionOs02"));

    Record()._point2.SetValue(1'000'000);
    ToolsEconomy::CheckTrophyAndUnlockItem();
    EXPECT_EQ(Record()._playerGrade.Value(), 4);
}

TEST_F(Economy, AMissionSaysHowFarItGoes)
{
    Localization::SetLanguage("english");
    MissionEntity mission;
    // The first text has the number of steps within it. The others have no place for one, so a
    // count above 1 is added in brackets and a count of 1 is left out.
    for (const auto& [text, steps, shown] :
         {std::tuple{"missionD03Desc", 3, "Finish 3 climbs"},
          {"missionD04Desc", 1, "Finish a climb without a miss"},
          {"missionD04Desc", 3, "Finish a climb without a miss (3)"}}) {
        mission.descID = text;
        mission.completeStep = steps;
        EXPECT_EQ(MissionExtension::ToDescString(mission), shown);
    }
}

TEST_F(Economy, AGiftPaysCurrenciesAndConsumablesOnly)
{
    Localization::SetLanguage("english");
    TrophyGift gift;
    gift.id = "gift";
    gift._giftReward = {{CostType::Point2, 1500}};
    // Both items appear in the text, but just the consumable bs02 reaches the inventory; ch02
    // stays locked.
    gift._giftItems = {{"bs02", 2}, {"ch02", 1}};
    EXPECT_EQ(gift.GetString(), "Trophies 1,500 \nHelmet 2, Milo 1");

    gift.GetTrophyReward();
    EXPECT_EQ(Record()._point2.Value(), 1500);
    EXPECT_THAT(Record()._inventory, ElementsAre(InventoryProperty{"bs02", 2}));
    EXPECT_FALSE(Record().IsItemUnlocked("ch02"));
    EXPECT_EQ(Flag::Instance()->GetFlag("gift"), 1);
}

TEST_F(Economy, ATimeBoostCountsUntilItsEndIsAnnounced)
{
    const auto coinRatio = [] { return Player().GetFinalStat(EffectType::RatioOfCoin); };
    const int timer = Item::Find<Consumable>("tb01")->_timerId;
    Timer::InsertTimer({.isValidate = true, .id = timer, .duration = 10}, false);
    // Two of the boost's 10 seconds are left after the restart, so it must still count. The 3 s
    // played later run past its end.
    CloseFor(8);
    EXPECT_GT(coinRatio(), 1);

    std::vector<float> announced;
    // Notes the ratio at the moment of the announcement. A single 1 means that the boost was
    // already gone when listeners were told, and that they were told once.
    State()._OnSelectedItemChange.Add(&State(), [&] { announced.push_back(coinRatio()); });
    RunFor(3);
    EXPECT_THAT(announced, ElementsAre(1));
}

TEST_F(Economy, APurchasePaysOnceHoweverOftenItIsConfirmedAndOnlyWhenItCanPay)
{
    Record()._point.SetValue(250);
    Record()._cashPoint.SetValue(0);
    GameCoreState::Instance()->_isUserDataChanged = false;
    int unlocks = 0;
    const Purchase unlock{
        .price = {{CostType::Point, 100}},
        .stillAllowed = [&] { return unlocks == 0; },
        .grant = [&] { ++unlocks; },
    };
    // The second confirmation could be paid from the 150 coins left, so it is the condition and
    // not the money that refuses it.
    EXPECT_EQ(unlock.Make(false), Purchase::Result::Paid);
    EXPECT_EQ(unlock.Make(false), Purchase::Result::NotAllowed);
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(Record()._point.Value(), 150);
    EXPECT_TRUE(GameCoreState::Instance()->_isUserDataChanged);

    GameCoreState::Instance()->_isUserDataChanged = false;
    // The coins would do but the gem is missing. Nothing may be taken unless the whole price can
    // be paid, so the balance and the changed flag stay as they were. Without a condition of its
    // own, this purchase is judged by its price.
    const Purchase tooDear{.price = {{CostType::Point, 100}, {CostType::CashPoint, 1}},
                           .grant = [&] { ++unlocks; }};
    EXPECT_EQ(tooDear.Make(false), Purchase::Result::ShortOfMoney);
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(Record()._point.Value(), 150);
    EXPECT_FALSE(GameCoreState::Instance()->_isUserDataChanged);
}

} // namespace
} // namespace OrbPackage::Climbing
