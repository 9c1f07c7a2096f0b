/*
 * Places a hazard on a wall, moves a climber near it and checks who is hit and which holds break.
 * BuildWallWith takes the hazard as text and puts it at HazardStep; HangAt, SetFever and RunFor
 * then play out the situation. Results are gathered by listeners that SetUp adds, in shocks and
 * lostSteps, which keep growing through a test unless it clears them.
 */
#include "game/model/obstacles/ObsCtrCrusher.h"
#include "game/model/obstacles/ObsCtrElecShock.h"
#include "game/model/obstacles/ObsCtrWallCrack.h"
#include "game/model/obstacles/RockFallControl.h"
#include "game/model/wall/Holder.h"
#include "tests/support/WallTest.h"

namespace OrbPackage::Climbing {
namespace {

using ::testing::ElementsAre;

class HazardTest : public WallTest {
protected:
    void SetUp() override
    {
        WallTest::SetUp();
        const Engine::Object* owner = &State();
        Player().OnPlayerGetShock.Add(owner, [this] { ++shocks; });
        Holder::OnHolderDisable.Add(owner, [this](Holder* hold) {
            // Turns a height back into a step: holds are half a unit apart, so one 5 units above
            // the first is step 10.
            lostSteps.push_back(Engine::RoundToInt((hold->Pos().y - HoldHeight(0)) * 2));
        });
        RunFor(1);
    }

    // A missing hold counts as no stump, as the cast of a null pointer gives null.
    static bool IsStump(int step) { return dynamic_cast<HolderBone*>(HoldAt(step)); }
    static void SetFever(bool isOn) { State()._isFeverTime.SetValue(isOn); }

    int shocks = 0;
    std::vector<int> lostSteps;
};

TEST_F(HazardTest, ACrackedHoldCountsFromItsLastGrabAndNotDuringFever)
{
    BuildWallWith("5 1 0");
    RunFor(2);
    HoldAt(HazardStep)->Active();
    RunFor(0.8f);
    HoldAt(HazardStep)->Active();
    SetFever(true);
    RunFor(2);
    SetFever(false);
    RunFor(0.8f);
    // Only 0.8 seconds count here. Without the restart at the second grab it would be 1.6, and
    // with the fever counted 2.8.
    EXPECT_TRUE(lostSteps.empty());

    RunFor(0.3f);
    EXPECT_THAT(lostSteps, ElementsAre(HazardStep));
    EXPECT_TRUE(IsStump(HazardStep));
}

TEST_F(HazardTest, ASelfCrackingHoldLeavesAStumpUnlessRivalsNeedIt)
{
    for (int climbers : {1, 2}) {
        BuildWallWith("");
        // Set after the wall is built, so that the wall itself is the same in both rounds and only
        // the breaking differs.
        State()._playerNumber = climbers;
        lostSteps.clear();
        // Height 11.5 is that of step 20.
        Spawn("{position: [0, 11.5, 0], MeshRenderer: {}, HolderCracked: {_meshFilter: $.}}")
            ->Get<Holder>()
            ->Active();
        RunFor(Balance()._crackedHolderDestroyTime + 0.1f);
        EXPECT_THAT(lostSteps, ElementsAre(20));
        EXPECT_EQ(IsStump(20), climbers == 1);
    }
}

TEST_F(HazardTest, ALiveHoldWarnsFirstAndIsSafeInFeverAfterAContinueAndWhenItsHoldIsGone)
{
    BuildWallWith("3 0 1");
    auto* coil = Engine::FindComponent<ObsCtrElecShock>();
    // A reference, so that the lambdas below see the hold change. It belongs to the first wall and
    // must not be read once the second is built.
    const bool& isLive = HoldAt(HazardStep)->_property._touchAndRetire;
    ASSERT_TRUE(RunUntil([&] { return coil->IsCharged(); }));
    RunFor(0.5f);
    EXPECT_FALSE(isLive);
    // The warning lasts between 0.5 and 0.7 seconds after charging.
    ASSERT_TRUE(RunUntil([&] { return isLive; }, 0.2f));
    EXPECT_THAT(lostSteps, ElementsAre(HazardStep));

    // The hold is live at this moment, so fever has to switch it off as well as keep it off.
    SetFever(true);
    EXPECT_FALSE(RunUntil([&] { return isLive; }, 4));
    SetFever(false);
    ASSERT_TRUE(RunUntil([&] { return isLive; }));
    HoldAt(HazardStep)->OnHolderReset.Raise();
    EXPECT_FALSE(RunUntil([&] { return isLive; }, 4));

    BuildWallWith("3 0 1");
    HoldAt(HazardStep)->Owner().Destroy();
    lostSteps.clear();
    RunFor(4);
    EXPECT_TRUE(lostSteps.empty());
}

TEST_F(HazardTest, SawsAndCrushersHitOnlyThoseWhoHangWithinThem)
{
    for (const char* hazard : {"2 100 1", "4 1 0.4"}) {
        // Steps -2 and 4 lie just outside the reach of -1 to 3 that ReachOf in SnippetTest.cpp
        // gives these hazards; step 1 lies inside.
        for (const auto [offset, touches] : {std::pair{-2, 0}, {1, 1}, {4, 0}}) {
            BuildWallWith(hazard);
            HangAt(HazardStep - 2);
            RunFor(0.1f);
            HangAt(HazardStep + offset);
            RunFor(6);
            EXPECT_EQ(Touches(), touches) << hazard << " at " << offset;
        }
    }
}

TEST_F(HazardTest, OpenJawsClearAClimberWhoSwingsOutInTheOutermostColumn)
{
    BuildWallWith("4 5 0.4");
    // Column 2 is at 1.2, so the body hangs 0.4 further out than its hold.
    Player().Body()->SetPosition({1.6f, HoldHeight(HazardStep) - 0.7f, 0});
    RunFor(1);
    EXPECT_EQ(Touches(), 0);
}

TEST_F(HazardTest, ACrusherClosesOnlyOnceAndNeverIfFeverIsOnWhenItIsDue)
{
    for (bool isFever : {false, true}) {
        BuildWallWith("4 1 0.4");
        HangAt(HazardStep - 2);
        RunFor(0.5f);
        EXPECT_TRUE(Engine::FindComponent<ObsCtrCrusher>()->IsCrushing());
        SetFever(isFever);
        // Without fever the jaws get time to close while the climber waits below. With fever on,
        // the climber goes in at once.
        RunFor(isFever ? 0 : 2.5f);

        HangAt(HazardStep + 4);
        RunFor(0.1f);
        HangAt(HazardStep);
        RunFor(3);
        EXPECT_EQ(Touches(), 0) << isFever;
    }
}

TEST_F(HazardTest, AWallCrackBreaksItsFourHoldsOneIntervalAfterItsLastStage)
{
    BuildWallWith("1 1.5 0");
    HangAt(HazardStep - 2);
    RunFor(1.9f);
    EXPECT_TRUE(lostSteps.empty());

    RunFor(0.8f);
    EXPECT_THAT(lostSteps, ElementsAre(8, 9, 10, 11));
    // The holds on either side, 7 and 12, must stay whole.
    EXPECT_TRUE(IsStump(8) && IsStump(11) && !IsStump(7) && !IsStump(12));
    EXPECT_TRUE(Engine::FindComponent<ObsCtrWallCrack>()->IsComplete());
}

TEST_F(HazardTest, ContinuesAndFeversRemoveTheHazardsThatWouldBeUnfair)
{
    const auto isThere = [] { return Engine::FindComponent<ObstacleControl>() != nullptr; };
    BuildWallWith("2 0 1");
    ObstacleControl::OnGameRetry.Raise();
    EXPECT_TRUE(isThere()) << "its hold has not been grabbed";
    HoldAt(HazardStep)->Active();
    ObstacleControl::OnGameRetry.Raise();
    EXPECT_FALSE(isThere());

    // A hazard just ahead of the climber goes when fever ends, while one still far above stays.
    for (const auto [step, stays] : {std::pair{0, true}, {6, false}}) {
        BuildWallWith("2 0 1");
        HangAt(step);
        SetFever(true);
        SetFever(false);
        EXPECT_EQ(isThere(), stays) << step;
    }

    BuildWallWith("1 0 0");
    builder->GenerateRock(0);
    SetFever(true);
    EXPECT_FALSE(isThere());
    EXPECT_TRUE(RockFallControl::list.empty());
}

TEST_F(HazardTest, ARockHitsOnceInItsOwnColumnAndThenGoes)
{
    // The miss has to come first: shocks is not reset between rounds, and the second round also
    // expects 0 before the rock arrives.
    for (const auto [column, hits] : {std::pair{0, 0}, {1, 1}}) {
        BuildWallWith("100 1 0");
        HangAt(HazardStep, column);
        HoldAt(HazardStep)->Active();
        builder->GenerateRock(1);
        ASSERT_EQ(RockFallControl::list.size(), 1u);

        RunFor(1.2f);
        EXPECT_EQ(shocks, 0);
        EXPECT_TRUE(RunUntil([] { return RockFallControl::list.empty(); }));
        EXPECT_EQ(shocks, hits);
    }
}

} // namespace
} // namespace OrbPackage::Climbing
