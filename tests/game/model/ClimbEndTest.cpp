/*
 * Plays climbs to their end in each game mode and checks what they pay and what they leave in the
 * player's record. A test picks a mode, area and stage with Choose, then calls Play, which takes
 * the global game state through its preparation, lets the clock run, fills in the results and
 * hands over to End. End empties the balances and settles the climb, so its return value is what
 * that one ending paid. Records and missions do carry over from one Play to the next, and many
 * expectations build on the climbs before them.
 */
#include "engine/base/Clock.h"
#include "engine/services/local/LocalGameServices.h"
#include "framework/services/account/GameServiceManager.h"
#include "game/model/areas/Area.h"
#include "game/model/areas/AreaRhythm.h"
#include "game/model/economy/ToolsEconomy.h"
#include "tests/support/ModelTest.h"

namespace OrbPackage::Climbing {
namespace {

using testing::ElementsAre;

// The defaults describe a cleared climb of one second with 100 perfect steps and nothing
// collected. A test names just the fields that differ, so Play({}) is a flawless clear.
struct Climb {
    bool isClear = true;
    float seconds = 1;
    int coins = 0;
    int trophies = 0;
    int score = 0;
    int perfect = 100;
    int good = 0;
    int miss = 0;
};

/// Coins, trophies and gems.
using Paid = std::array<std::int64_t, 3>;

// Holds no data of its own: the helpers are static and work on the global State(), Player() and
// Record(). Choose has to come before Play, since Play prepares whatever stage the state holds.
class ClimbEnd : public Testing::ModelTest {
protected:
    // Sets the state as if the player had picked this stage, with rewards and goal times replaced
    // by small fixed ones. The expected payments therefore don't depend on the authored values of
    // the stage.
    static void Choose(GameType mode, const std::string& areaId, int stage = 0)
    {
        Area* area = Area::Find(areaId);
        State()._gameType = mode;
        State()._currentArea = area;
        State()._stageNum = stage;
        if (mode == GameType::Speed) {
            State()._speedStage = area->As<AreaSpeed>()->_stage[stage];
            // Medal limits in seconds, best first: 1.5 s earns the best medal, 2.5 s the second,
            // 3.5 s the third and 4.5 s none.
            State()._speedStage._goalTime = {2, 3, 4};
        }
        if (mode == GameType::Match)
            State()._matchStage = area->As<AreaMatch>()->_stage[stage];
        if (mode == GameType::Rhythm) {
            // emplace makes a copy in the state, so the rewards set below leave the area's own
            // chart as it was. They also have to be set again after each Choose.
            RhythmStage& chart =
                State()._rhythmStage.emplace(area->As<AreaRhythm>()->_rhythmStage[stage]);
            chart._defaultReward._cost = 200;
            // The rewards run from grade C to grade S. With 1 to 4 here, the trophies paid equal
            // the number of the grade, and a test can compare them with GradeB or GradeS directly.
            chart._gradeReward = {{._cost = 1}, {._cost = 2}, {._cost = 3}, {._cost = 4}};
            chart._firstClearReward = {CostType::CashPoint, 1};
        }
        if (mode == GameType::MyMusic) {
            // A new stage and a new song entity for each choice, so no grade or best score is left
            // over from an earlier climb.
            State()._myMusicStage.emplace();
            State()._currentMusicEntity = std::make_shared<MyMusicEntity>();
        }
    }

    /// Goes through a climb's bookkeeping as the flow does, with the rules' results filled in.
    static Paid Play(const Climb& climb)
    {
        GameState& state = State();
        state.Standby();
        state.GameReady();
        Player().SnapEffectStructOfFinalStat();
        // GameStart is not called here, so the start is stamped by hand. The frames that RunFor
        // plays next make up the climb's time.
        state._startTime = Engine::Clock::Time();
        RunFor(climb.seconds);

        // The results are written after the clock has run and right before End, so the ending
        // settles exactly the numbers in climb.
        state._stageIsClear = climb.isClear;
        state._gainedCoin = climb.coins;
        state._gainedTrophy = climb.trophies;
        Player()._score.SetValue(climb.score);
        Player()._judgePerfect.SetValue(climb.perfect);
        Player()._judgeGood.SetValue(climb.good);
        Player()._judgeMiss.SetValue(climb.miss);
        return End();
    }

    // Can also be called without Play, to settle the same climb a second time.
    static Paid End()
    {
        UserData& record = Record();
        // Emptied first, so that the values returned are this ending's payments and not sums over
        // earlier climbs.
        for (ObservableLong* balance : {&record._point, &record._point2, &record._cashPoint})
            balance->SetValue(0);
        // Own music has an ending of its own, which keeps its results on the song.
        if (State()._gameType == GameType::MyMusic)
            State().GameEndMyMusic();
        else
            State().GameEnd();
        return {record._point.Value(), record._point2.Value(), record._cashPoint.Value()};
    }

    // The default index is read at each call, so Stage() follows the last Choose, while Stage(1)
    // looks at another stage of the same area.
    static StageRecord Stage(int index = State()._stageNum)
    {
        return Record().GetStageRecord(State()._currentArea->id, index);
    }
};

TEST_F(ClimbEnd, SpeedPaysItsAreaBonusAndThenItsMedal)
{
    Choose(GameType::Speed, "speed01");
    State().CurrentArea<AreaSpeed>()._bonusCoinPercent = 0.1f;
    // A lost climb still gets the area's bonus, 100 + 10 = 110, but no medal, no best time and no
    // next stage.
    EXPECT_EQ(Play({.isClear = false, .coins = 100, .score = 900})[0], 110);
    EXPECT_EQ(Stage()._bestTime, 0);
    EXPECT_FALSE(Stage(1)._isOpened);

    // The medal adds 15, 10 or 5 percent of the 110 coins, rounded up: 16.5 becomes 17 for 127, 11
    // gives 121, and 5.5 becomes 6 for 116. Past 4 s nothing is added.
    for (const auto& [seconds, coins] :
         {std::pair{2.5f, 121}, {1.5f, 127}, {3.5f, 116}, {4.5f, 110}})
        EXPECT_EQ(Play({.seconds = seconds, .coins = 100, .score = 10})[0], coins) << seconds;
    // Time advances in whole frames, so it is compared with a tolerance. The 3.5 s and 4.5 s
    // climbs came after the 1.5 s one and must not replace it.
    EXPECT_NEAR(Stage()._bestTime, 1.5f, 0.05f);
    // The best score comes from the lost climb, and the total counts all five: 900 + 4 x 10 = 940.
    EXPECT_EQ(Stage()._bestScore, 900);
    EXPECT_EQ(Record().GetTotalSpeedScore(), 940);
    EXPECT_TRUE(GameCoreState::Instance()->_isUserDataChanged);

    // Settling the same climb twice pays nothing and adds no score the second time.
    EXPECT_EQ(End(), Paid{});
    EXPECT_EQ(Record().GetTotalSpeedScore(), 940);
}

TEST_F(ClimbEnd, EveryModePaysAndRecordsItsEndingInSinglePrecision)
{
    struct Ending {
        GameType mode;
        const char* area;
        bool isClear;
        Paid paid;
        /// Whether the stage record keeps this climb's time.
        bool isTimed;
    };
    // Each bonus lands a hair above a whole number, where double precision would round up once
    // more: Speed 200 + 20 + 33 (not 255), Match 30 + 3 (not 34), a song 200 + 220 coins and 30 +
    // 11 trophies (not 421 and 42).
    const Ending endings[] = {
        {GameType::Speed, "speed01", true, {253, 30, 0}, true},
        {GameType::Speed, "speed01", false, {220, 30, 0}, false},
        {GameType::Match, "match01", true, {200, 33, 0}, true},
        {GameType::Match, "match01", false, {200, 0, 0}, false},
        {GameType::OnlineMatch, "online01", true, {600, 30, 0}, true},
        {GameType::OnlineMatch, "online01", false, {200, 30, 0}, false},
        {GameType::Infinity, "infinity01", false, {200, 30, 0}, true},
        {GameType::Rhythm, "song01", true, {420, 41, 1}, true},
        {GameType::Rhythm, "song01", false, {200, 30, 0}, false},
        {GameType::MyMusic, "", true, {200, 30, 0}, false},
        {GameType::MyMusic, "", false, {200, 30, 0}, false},
    };
    // Bonuses and ratios are set once for the whole table. The won duel gets its 200 coins plus
    // twice the fee of 200, which is 600.
    Area::Find<AreaSpeed>("speed01")->_bonusCoinPercent = 0.1f;
    Area::Find<AreaMatch>("match01")->_bonusTrophyPercent = 0.1f;
    Balance()._ratioOfCoin = Balance()._ratioOfTrophy = 1.1f;
    Balance()._onlineMatchFee[1]._cost = 200;
    Record()._recentOnlineMatchFeeIndex.SetValue(1);

    for (const Ending& ending : endings) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(ending.mode)
                                        << (ending.isClear ? " won" : " lost"));
        // Song01 and other areas appear twice in the table. Without clearing, the lost climb would
        // find the clear, best time and best score of the won one.
        Record()._areaRecord.clear();
        Mission::ResetStep("missionD03");
        Choose(ending.mode, ending.area);
        // Choose has just put 1 to 4 into the chart, so this has to follow it. The default 100
        // perfect steps earn an S, whose 10 trophies become 11 with the ratio of 1.1.
        if (std::optional<RhythmStage>& song = State()._rhythmStage;
            ending.mode == GameType::Rhythm && song)
            song->_gradeReward[GradeS - GradeC]._cost = 10;

        EXPECT_EQ(Play({.isClear = ending.isClear, .coins = 200, .trophies = 30, .score = 50}),
                  ending.paid);
        // Own music leaves its grade and score on the song entity and moves no mission, so the
        // checks of the stage record are skipped.
        if (ending.mode == GameType::MyMusic) {
            EXPECT_EQ(State()._currentMusicEntity->_passGrade > 0, ending.isClear);
            EXPECT_EQ(State()._currentMusicEntity->_bestScore, 50);
            EXPECT_EQ(Mission::GetCurrentStep("missionD03"), 0);
            continue;
        }
        EXPECT_EQ(Stage()._isClear, ending.isClear);
        EXPECT_EQ(Stage()._bestScore, 50);
        EXPECT_EQ(Stage()._bestTime > 0, ending.isTimed);
        EXPECT_EQ(Mission::GetCurrentStep("missionD03"), ending.isClear ? 1 : 0);
    }
}

TEST_F(ClimbEnd, AClearOpensTheNextStageAndNothingPastTheLast)
{
    for (const auto& [mode, area] :
         {std::pair{GameType::Speed, "speed01"}, {GameType::Match, "match01"}}) {
        // The next stage already has a score of 5. Opening it must add to that record and not
        // replace it.
        StageRecord played;
        played._bestScore = 5;
        Record().RegisterStageRecord(area, 1, played, true);
        Choose(mode, area);
        Play({});
        EXPECT_TRUE(Stage(1)._isOpened);
        EXPECT_EQ(Stage(1)._bestScore, 5);
        // The step type is 1 while the same area has a next stage, 0 when there is nowhere to go,
        // and 2 once the mode's next area is unlocked.
        EXPECT_EQ(State().GetNextStageStepType(), 1);

        // Index 9 is the area's last stage. Clearing it must not make a stage 10 available.
        Choose(mode, area, 9);
        Play({});
        EXPECT_EQ(Record().GetAvailableStageMaxIndex(area), 9);
        EXPECT_EQ(State().GetNextStageStepType(), 0);
        ToolsEconomy::UnlockArea(Area::ListOfMode(mode)[1]->id, mode);
        EXPECT_EQ(State().GetNextStageStepType(), 2);
    }
}

TEST_F(ClimbEnd, AMatchKeepsTrophiesAndScoreOnlyWhenWon)
{
    Choose(GameType::Match, "match01");
    State().CurrentArea<AreaMatch>()._bonusTrophyPercent = 0.2f;
    // The loser keeps the 7 coins but none of the 30 trophies. The winner gets 30 and the bonus of
    // a fifth, 36.
    EXPECT_EQ(Play({.isClear = false, .coins = 7, .trophies = 30, .score = 1}), (Paid{7, 0, 0}));
    EXPECT_EQ(Play({.trophies = 30, .score = 10}), (Paid{0, 36, 0}));
    Play({.score = 100});
    EXPECT_EQ(Stage().Wins(), 2);
    // The total is 10 + 100 from the two wins; the lost climb's score of 1 is left out.
    EXPECT_EQ(Record().GetTotalMatchScore(), 110);
}

TEST_F(ClimbEnd, ADuelPaysTwiceItsFeeToTheWinner)
{
    Choose(GameType::OnlineMatch, "online01");
    // Read before the fee is chosen, because a higher fee index moves the goal further up.
    const int shortest = State().GetGoalStep();
    Balance()._onlineMatchFee[1]._cost = 200;
    Record()._recentOnlineMatchFeeIndex.SetValue(1);
    EXPECT_EQ(State().GetGoalStep(), shortest + Balance()._addDistPerGameFeeIncrease);

    EXPECT_EQ(Play({.isClear = false, .coins = 5})[0], 5);
    // The 5 coins collected plus twice the fee of 200. The total of earned coins below counts the
    // 400 alone.
    EXPECT_EQ(Play({.coins = 5})[0], 405);
    EXPECT_EQ(Record()._totalOnlineMatchEarnedCoin, 400);
}

TEST_F(ClimbEnd, InfinityKeepsItsLongestClimbInItsOnlyRecord)
{
    // Stage 3 is chosen on purpose: the record must still land at index 0, which Stage(0) reads.
    Choose(GameType::Infinity, "infinity01", 3);
    // The best time goes 2, 2, 3: a shorter climb leaves it alone, a longer one raises it. An
    // infinite climb is never cleared, yet it is timed and keeps its coins and trophies.
    for (const auto& [seconds, best] : {std::pair{2.0f, 2.0f}, {1.0f, 2.0f}, {3.0f, 3.0f}}) {
        EXPECT_EQ(
            Play({.isClear = false, .seconds = seconds, .coins = 9, .trophies = 4, .score = 50}),
            (Paid{9, 4, 0}));
        EXPECT_NEAR(Stage(0)._bestTime, best, 0.05f);
    }
    int area = 0;
    EXPECT_EQ(Record().GetBestInfinityScore(area), 50);
}

TEST_F(ClimbEnd, ASongIsGradedAndPaidInSinglePrecision)
{
    Choose(GameType::Rhythm, "song01");
    Balance()._ratioOfCoin = 1.1f;
    // A song that is not cleared pays just what was collected, and does not use up the gem for the
    // first clear.
    EXPECT_EQ(Play({.isClear = false, .coins = 5}), (Paid{5, 0, 0}));
    EXPECT_EQ(State().GetCurrentRhythmGrade(), GameState::NotCleared);

    // The chart's 200 coins times 1.1 make 220. With 4 misses, 56 perfect steps give a B and 50
    // give a C. With none, 91 perfect give an S and 90 an A, and 97 good steps with 3 misses still
    // give an A.
    EXPECT_EQ(Play({.perfect = 56, .good = 40, .miss = 4}), (Paid{220, GradeB, 1}));
    EXPECT_TRUE(State()._firstClear);
    EXPECT_EQ(Play({.perfect = 91, .good = 9}), (Paid{220, GradeS, 0}));
    EXPECT_EQ(Play({.perfect = 90, .good = 10})[1], GradeA);
    EXPECT_EQ(Play({.perfect = 0, .good = 97, .miss = 3})[1], GradeA);
    EXPECT_EQ(Play({.perfect = 50, .good = 46, .miss = 4})[1], GradeC);
    EXPECT_FALSE(State()._firstClear);
    EXPECT_EQ(Stage().Grade(), GradeS);
}

TEST_F(ClimbEnd, ASongsChallengeAndTriplesComeOnceWithItsLastStage)
{
    auto& song = *Area::Find<AreaRhythm>("song08");
    song._tripleAReward = {CostType::CashPoint, 10};
    song._tripleSReward = {CostType::CashPoint, 100};
    State()._selectedRhythmCategory.SetValue(1);
    Record().SetRecentRhythmAreaIndex(3);
    // Two flawless stages, each paying one gem for its first clear. The triples need the third
    // stage as well.
    for (int stage : {0, 1}) {
        Choose(GameType::Rhythm, song.id, stage);
        EXPECT_EQ(Play({})[2], 1);
    }

    Choose(GameType::Rhythm, song.id, 2);
    // Four misses keep the third stage below an A, so there is its first-clear gem and no triple.
    // The clear still makes stage index 3 available, although its record is not marked open.
    EXPECT_EQ(Play({.miss = 4})[2], 1);
    EXPECT_TRUE(State()._newUnlockChallenge);
    EXPECT_EQ(Record().GetAvailableStageMaxIndex(song.id), 3);
    EXPECT_FALSE(Stage(3)._isOpened);

    // One miss gives an A, and with two S grades before it all three stages have at least an A.
    // The reward of 10 comes once: the same result again pays 0.
    EXPECT_EQ(Play({.miss = 1})[2], 10);
    EXPECT_TRUE(State()._newTripleA);
    EXPECT_TRUE(Mission::IsCompleted("missionOr08"));
    EXPECT_EQ(Play({.miss = 1})[2], 0);
    EXPECT_EQ(Play({})[2], 100);
    EXPECT_TRUE(State()._newTripleS);
    // The flags tell what the latest ending brought, so those of the earlier climbs are down
    // again.
    EXPECT_FALSE(State()._newTripleA || State()._newUnlockChallenge);
}

TEST_F(ClimbEnd, TheFifthTripleEarnsItsAchievementAndANewBestReportsTheTotal)
{
    const auto earned = [] {
        std::vector<std::string> ids;
        for (const auto& [id, steps] : Engine::LocalAccount::Read().achievementSteps)
            ids.push_back(id);
        return ids;
    };
    // Signing in comes before the first climb, with two frames to let it take effect, so that the
    // account read by earned can receive the reports.
    GameServiceManager::Instance()->SignIn({});
    RunFrames(2);
    for (int song = 0; song < 5; ++song) {
        // Checked at the start of each song, the last time after four complete triples, so the
        // fifth has to be the one that earns.
        EXPECT_TRUE(earned().empty());
        for (int stage = 0; stage < 3; ++stage) {
            Choose(GameType::Rhythm, Area::rhythmList[song]->id, stage);
            Play({.seconds = 0, .score = 100});
        }
    }
    EXPECT_THAT(earned(), ElementsAre("tripleA5", "tripleS5"));
    // Five songs of three stages with 100 points each make 1500.
    EXPECT_EQ(Engine::LocalAccount::Read().bestScores["totalScore"], 1500);
}

TEST_F(ClimbEnd, OwnMusicKeepsItsResultsOnTheSong)
{
    State()._gameType = GameType::MyMusic;
    State()._myMusicStage.emplace();
    // Both pointers share one entity, so what the ending writes into the state's song can be read
    // through this one.
    const auto song = State()._currentMusicEntity = std::make_shared<MyMusicEntity>();
    Player().UseConsumableItem("bs01", false);

    // Losing leaves the grade at 0 but does set the best score, and the later 60 does not lower
    // the 70. The item used before the climb is no longer active afterwards.
    EXPECT_EQ(Play({.isClear = false, .coins = 8, .score = 70}), (Paid{8, 0, 0}));
    EXPECT_EQ(song->_passGrade, 0);
    EXPECT_TRUE(Player()._consumable.empty());
    EXPECT_EQ(Play({.coins = 8, .score = 60, .miss = 1}), (Paid{8, 0, 0}));
    EXPECT_EQ(song->_passGrade, GradeA);
    EXPECT_EQ(song->_bestScore, 70);
    EXPECT_TRUE(Record()._mission.empty());
}

TEST_F(ClimbEnd, CleanerClearsAdvanceMoreMissions)
{
    // Four climbs, each cleaner than the last: lost, one miss, one good step, all perfect. D07
    // counts the three clears, D09 the two without a miss, and D10 asks for the flawless one.
    Choose(GameType::Speed, "speed01");
    Play({.isClear = false});
    Play({.miss = 1});
    Play({.good = 1});
    EXPECT_FALSE(Mission::IsCompleted("missionD10"));
    Play({});
    EXPECT_EQ(Mission::GetCurrentStep("missionD07"), 3);
    EXPECT_EQ(Mission::GetCurrentStep("missionD09"), 2);
    EXPECT_TRUE(Mission::IsCompleted("missionD10"));
}

TEST_F(ClimbEnd, AContinueKeepsTheClockAndACheckpointStartsANewPeriod)
{
    Choose(GameType::Infinity, "infinity01");
    State().CurrentArea<AreaInfinity>()._goalTimePerPeriod = Engine::Curve::Linear(0, 60, 200, 39);
    State().Standby();
    State().GameReady();
    State().GameStart();
    const float start = State()._startTime;
    RunFor(5);
    // Continuing after 5 s moves the start by one second and not to the present, so the climb's
    // time goes on from before.
    State()._isRetryGame = true;
    State().GameStart();
    EXPECT_EQ(State()._startTime, start + 1);

    State()._infinityPeriodStartTime = start;
    // The limit falls evenly from 60 at step 0 to 39 at step 200. At step 100 that is 49.5,
    // rounded up to 50.
    Player()._playerUpStep.SetValue(100);
    Player().OnPlayerGetItem.Raise(FieldItemType::CheckPoint);
    EXPECT_EQ(State()._infinityPeriodStartTime, 0);
    EXPECT_EQ(State()._infinityPeriodLimitTime, 50);
}

} // namespace
} // namespace OrbPackage::Climbing
