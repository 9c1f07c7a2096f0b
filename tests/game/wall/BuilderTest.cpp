/*
 * Drives the wall builders for Speed, Infinity and Match stages and checks which holds, items,
 * hazards and lanes come out. Tests set the stage and balance values before BuildWall, because the
 * first holds are decided there. After that the wall grows in two ways: a press by a climber makes
 * the builder add real holds, while StepsUpTo only asks it for the next properties. Both use up
 * the same sequence of steps.
 */
#include "engine/content/FieldPath.h"
#include "engine/ui/WorldLabel.h"
#include "framework/ui/effects/RenderSettingGrab.h"
#include "game/model/obstacles/RockFallControl.h"
#include "game/model/wall/HolderSearcher.h"
#include "game/model/wall/InfinityStageBuilder.h"
#include "game/play/field/MedalLineControl.h"
#include "tests/support/WallTest.h"

namespace OrbPackage::Climbing {
namespace {

using ::testing::ElementsAre;

class BuilderTest : public WallTest {
protected:
    /// Decides steps without building them, up to that index.
    std::map<int, HolderProperty> StepsUpTo(int last)
    {
        // The first steps come from the holds that BuildWall made and the rest from the builder,
        // which moves on with each call. It therefore works once per wall, and only before a press
        // has added holds.
        std::map<int, HolderProperty> steps;
        for (int i = 0; i < InitialSteps; ++i)
            steps[i] = HoldAt(i)->_property;
        for (int i = InitialSteps; i <= last; ++i)
            steps[i] = builder->NextHolderProp();
        return steps;
    }

    static std::vector<int> StepsWith(FieldItemType item,
                                      const std::map<int, HolderProperty>& steps)
    {
        std::vector<int> found;
        // The map is ordered by step, so the result is ascending and can be compared with
        // ElementsAre.
        for (const auto& [index, step] : steps)
            if (step._itemType == item)
                found.push_back(index);
        return found;
    }

    static void Press(int climber = 0) { PlayerState::list[climber]->OnButtonTouched.Raise(1); }

    // How many steps a new wall has before anyone presses; a race wall has this many for each
    // climber.
    static constexpr int InitialSteps = 18;
};

TEST_F(BuilderTest, EveryHoldOfATwistyWallIsTheOnlyOneFoundFromTheHoldBefore)
{
    Choose(GameType::Speed, "speed05", 9);
    BuildWall("SpeedWall");
    const std::vector<std::string> layers{"Holder"};
    HolderSearcher searcher(Player()._playerControl, builder, {0.6f, 0.75f}, layers);

    std::set<int> columns;
    const int goal = State().GetGoalStep();
    for (int step = 0; step < goal; ++step) {
        Holder *left = nullptr, *right = nullptr;
        searcher.FindNext(left, right);
        // Exactly one side may offer a hold. Two would leave the climber a choice, and none would
        // end the climb early.
        ASSERT_NE(!left, !right) << step;
        Holder* next = left ? left : right;
        ASSERT_EQ(next, HoldAt(step));
        if (step <= 5)
            EXPECT_EQ(right != nullptr, step % 2 == 0) << "the opening is straight";
        columns.insert(next->_property._xIndex);
        searcher.GrabHolder(next);
        // The hold just grabbed vanishes once, so the next search has to start from a hold that no
        // longer exists.
        if (step == 20)
            next->Owner().DestroyNow();
        Press();
    }

    // The goal of this stage is long enough for the wall to visit all five columns, and no column
    // outside them is allowed.
    EXPECT_THAT(columns, ElementsAre(-2, -1, 0, 1, 2));
    EXPECT_EQ(HoldAt(goal), nullptr);
    const Engine::Vec3 buzzer = builder->GetBuzzerObject()->Position();
    EXPECT_NEAR(buzzer.x, HoldAt(goal - 1)->_property._xIndex * 0.6f, 0.05f);
    EXPECT_NEAR(buzzer.y, HoldHeight(goal - 1) + 0.7f, 0.001f);
}

TEST_F(BuilderTest, ARunPastTheMaximumSwitchesAndPowerPutsOffACoin)
{
    Choose(GameType::Speed, "speed01");
    // With the minimum far above the maximum, only the maximum can cause a switch. A run of 10
    // therefore first turns at step 11.
    State()._speedStage._straightMinHeight = 100;
    State()._speedStage._straightMaxHeight = 10;
    Balance()._powItemInterval = 30;
    Balance()._coinItemInterval = 10;
    BuildWall("SpeedWall");

    const auto steps = StepsUpTo(40);
    EXPECT_EQ(State()._firstSwitchHolderAppearHeight, 11);
    EXPECT_EQ(steps.at(11)._xIndex, 1);
    EXPECT_THAT(StepsWith(FieldItemType::Power, steps), ElementsAre(30));
    // Power and coin are both due at step 30. Power takes it and the coin moves to 31, but the
    // next coin still comes at 40, so the delay does not shift the schedule.
    EXPECT_THAT(StepsWith(FieldItemType::Coin, steps), ElementsAre(10, 20, 31, 40));
}

TEST_F(BuilderTest, ASwitchThatWouldLeaveTheWallIsOwedAndTakenTheOtherWayNext)
{
    Choose(GameType::Speed, "speed01");
    State()._speedStage._straightMinHeight = 0;
    BuildWall("SpeedWall");
    Engine::FieldPath::Write("SpeedStageBuilder._switchRatio", "100");
    // The ratio is changed after the wall was built, so the sequence is started again from step 0
    // for it to count from the beginning.
    builder->ResetHolderPropGetter();

    std::vector<int> columns;
    for (int step = 0; step < 20; ++step)
        columns.push_back(builder->NextHolderProp()._xIndex);
    // Six straight steps, then a switch at every step. Steps 6 and 7 go to -1 and -2; step 8 would
    // leave the wall, so the column stays -2, and step 9 turns back to -1. The same happens at
    // column 2 in steps 12 to 14.
    EXPECT_THAT(columns,
                ElementsAre(0, 0, 0, 0, 0, 0, -1, -2, -2, -1, 0, 1, 2, 2, 1, 0, -1, -2, -2, -1));
}

TEST_F(BuilderTest, CoinFeverLendsCoinsToFreeHoldsAboveTheClimberAndTakesOnlyThoseBack)
{
    Choose(GameType::Speed, "speed01");
    Balance()._coinItemInterval = 10;
    BuildWall("SpeedWall");
    HangAt(6);
    const auto itemAt = [](int step) { return HoldAt(step)->_property._itemType; };

    State()._isCoinFeverTime.SetValue(true);
    // Fever is already on, so the hold this press adds, step 18, is made with a coin of its own.
    Press();
    EXPECT_EQ(itemAt(2), FieldItemType::None);
    EXPECT_EQ(itemAt(7), FieldItemType::Coin);
    EXPECT_EQ(itemAt(InitialSteps), FieldItemType::Coin);

    State()._isCoinFeverTime.SetValue(false);
    EXPECT_EQ(itemAt(7), FieldItemType::None);
    EXPECT_EQ(itemAt(InitialSteps), FieldItemType::None);
    // Step 10 had its coin from the interval of 10, so the end of the fever must not take it.
    EXPECT_EQ(itemAt(10), FieldItemType::Coin);
}

TEST_F(BuilderTest, InfinityIsStraightAndBareAroundCheckpointsAndHasOneFeverItem)
{
    Choose(GameType::Infinity, "infinity05");
    BuildWall("InfinityWall");

    const auto steps = StepsUpTo(420);
    EXPECT_THAT(StepsWith(FieldItemType::CheckPoint, steps), ElementsAre(99, 199, 299, 399));
    EXPECT_THAT(StepsWith(FieldItemType::Fever, steps), ElementsAre(151));
    for (int checkpoint : {99, 199, 299, 399}) {
        // Each step is compared with the one before it, so for checkpoint 99 the columns of steps
        // 96 to 102 must be the same, and steps 97 to 102 must carry no event.
        for (int i = checkpoint - 2; i <= checkpoint + 3; ++i) {
            EXPECT_EQ(steps.at(i)._xIndex, steps.at(i - 1)._xIndex) << i;
            EXPECT_TRUE(steps.at(i)._event.empty()) << i;
        }
    }
}

TEST_F(BuilderTest, AHeadStartShiftsCheckpointLabelsButNotTheFeverScheduleOrTheSparedColumn)
{
    Choose(GameType::Infinity, "infinity01");
    BuildWall("InfinityWall");
    State()._headStartStep = 600;
    Player()._playerUpStep.SetValue(640);
    State()._isFeverTime.SetValue(false);
    builder->GenerateToHeight(200);
    // The climber is 640 - 600 = 40 steps up this wall when fever ends, and 40 + 151 = 191, where
    // 151 is the step of the first fever item on a wall without a head start.
    EXPECT_EQ(HoldAt(191)->_property._itemType, FieldItemType::Fever);
    // Hold 99 is the hundredth of this wall, and 600 + 100 steps of half a metre make 350.
    EXPECT_EQ(HoldAt(99)->Owner().GetInChildren<Engine::WorldLabel>()->Text(), "350m");

    const int column = HoldAt(199)->_property._xIndex;
    Player()._playerUpStep.SetValue(790);
    builder->GenerateRock(column);
    // The rock is asked for in the column of hold 199 and must come down beside it: one column to
    // the right, or in column 1 if the hold is in column 2.
    EXPECT_NEAR(RockFallControl::list.at(0)->Owner().Position().x,
                (column == 2 ? 1 : column + 1) * 0.6f, 0.001f);
}

TEST_F(BuilderTest, ALongInfinityClimbKeepsItsLeadOfHoldsAndItsNumberOfObjects)
{
    Choose(GameType::Infinity, "infinity05");
    BuildWall("InfinityWall");

    for (int step = 1; step <= 3000; ++step) {
        Press();
        if (HoldAt(step)->_property._itemType == FieldItemType::CheckPoint) {
            Player().OnPlayerGetItem.Raise(FieldItemType::CheckPoint);
            // A checkpoint carries the climber two steps further, so the loop counter has to
            // follow or HangAt would fall behind the presses.
            step += 2;
        }
        HangAt(step);
        RunFrames();
        ASSERT_NE(HoldAt(step + InitialSteps - 1), nullptr) << step;
        // The limit holds over 3000 steps only if holds left far below are removed as new ones are
        // added.
        ASSERT_LT(builder->GetHolderAnchor()->ChildCount(), 120) << step;
    }
}

TEST_F(BuilderTest, ARaceWallFollowsTheLeaderIsKeptForTheLastAndHasALaneForEachRival)
{
    Choose(GameType::Match, "match01");
    State()._matchStage._aiPlayers.resize(2);
    State()._matchStage._goalHeight = 200;
    BuildWall("MatchWall");
    ASSERT_EQ(std::ssize(Holds()), InitialSteps * 3);
    EXPECT_NEAR(Holds()[2]->Pos().x - Holds()[0]->Pos().x, PlayerState::list[2]->_xOffset, 0.001f);

    for (int climber : {0, 0, 0, 1, 1, 1})
        Press(climber);
    // Six presses add only three steps, since the second climber merely catches up with the first.
    EXPECT_EQ(std::ssize(Holds()), (InitialSteps + 3) * 3);

    HangAt(100, 0, 0);
    HangAt(110, 2, 1);
    Press(1);
    // The second climber's fourth press takes the lead and adds a step. Nothing is removed yet,
    // because the third climber has not been moved up.
    EXPECT_EQ(std::ssize(Holds()), (InitialSteps + 4) * 3);

    builder->GenerateRock(0);
    // The leader hangs ten steps, or 5 units, above the player, so a rock placed by the player's
    // own height would be too low.
    EXPECT_GT(RockFallControl::list.at(0)->Owner().Position().y,
              Player().Body()->Position().y + Balance()._rockFallWarnDist + 4);

    HangAt(100, 0, 2);
    Press(1);
    // Now that the last climber is up as well, the lowest holds may go.
    EXPECT_EQ(HoldAt(0), nullptr);
}

TEST_F(BuilderTest, FourRivalsStandApartAndNeverOnThePlayersLineWhateverColumnsTheyHoldOn)
{
    constexpr int Climbers = 5;
    constexpr float ColumnSpacing = 0.6f;
    constexpr float ClimberWidth = 0.8f;
    constexpr float LeastGapToTheLine = 0.2f;
    constexpr float Tolerance = 0.001f;
    Choose(GameType::Match, "match01");
    State()._matchStage._aiPlayers.resize(Climbers - 1);
    BuildWall("MatchWall");
    ASSERT_EQ(std::ssize(Holds()), InitialSteps * Climbers);

    // Each step holds the player's hold, then one ghost for each rival in its lane.
    std::vector<float> lanes;
    for (int rival = 1; rival < Climbers; ++rival)
        lanes.push_back(Holds()[rival]->Pos().x - Holds()[0]->Pos().x);
    std::vector<float> everyone = lanes;
    everyone.push_back(0);
    for (std::size_t a = 0; a < everyone.size(); ++a)
        for (std::size_t b = a + 1; b < everyone.size(); ++b)
            EXPECT_GE(std::abs(everyone[a] - everyone[b]), ClimberWidth - Tolerance)
                << "lanes " << everyone[a] << " and " << everyone[b] << " overlap at the start";
    // A rival on a hold some columns across from the player's stands that far off the lane.
    for (const float lane : lanes)
        for (int columns = -4; columns <= 4; ++columns)
            EXPECT_GE(std::abs(lane + columns * ColumnSpacing), LeastGapToTheLine - Tolerance)
                << "lane " << lane << " meets the player's line " << columns << " columns across";
}

TEST_F(BuilderTest, ADuelDoesNotWearTheLookOfTheLastMatchStage)
{
    Choose(GameType::Match, "match01");
    WriteContent("Murk.yaml", "asset: RenderSettingGrab\n_fogDensity: 0.75");
    State()._matchStage._renderSettingGrab = Engine::Content::Find<RenderSettingGrab>("Murk");
    BuildWall("MatchWall");
    EXPECT_EQ(Engine::RenderSettings::Current().fog.density, 0.75f);

    // Cleared so that 0.75 can only return if the second wall applies the match stage's look
    // again.
    Engine::RenderSettings::Current().fog.density = 0;
    Choose(GameType::OnlineMatch, Area::ListOfMode(GameType::OnlineMatch).front()->id);
    BuildWall("MatchWall");
    EXPECT_NE(Engine::RenderSettings::Current().fog.density, 0.75f);
}

TEST_F(BuilderTest, MedalLinesReachTheGoalAtTheirTimesAlsoAfterAContinue)
{
    Choose(GameType::Speed, "speed01");
    State()._speedStage._goalTime = {2, 4, 8};
    BuildWall("SpeedWall");
    const float goal = State().GetGoalStep() * 0.5f;
    const auto heightOf = [](const char* line) {
        return Engine::FindObjectNamed(line)->LocalPosition().y;
    };

    State().GameStart();
    RunFor(2);
    EXPECT_NEAR(heightOf("Gold"), goal, 0.2f);
    // After 2 of its 8 seconds the bronze line is a quarter of the way up.
    EXPECT_NEAR(heightOf("Bronze"), goal / 4, 0.2f);

    MedalLineControl::Instance()->PauseLine();
    RunFor(1);
    MedalLineControl::Instance()->RestartLine();
    RunFor(1);
    // Four seconds have passed, one of them paused. A line that simply went on from where it
    // stopped would be at three quarters.
    EXPECT_NEAR(heightOf("Silver"), goal, 0.3f);
}

} // namespace
} // namespace OrbPackage::Climbing
