/*
 * Checks the order in which the stage steps of GameState address the wall, the avatars and the
 * analytics, and the values the steps leave behind. The noting classes append short texts to one
 * shared list, so the order is visible across objects and not only within each. Take empties that
 * list, runs the given steps and returns what they added; tests of plain values call the state
 * directly and ignore the list.
 */
#include "engine/services/Analytics.h"
#include "framework/services/localization/Localization.h"
#include "game/model/areas/Area.h"
#include "game/model/areas/AreaRhythm.h"
#include "tests/support/ModelTest.h"

namespace OrbPackage::Climbing {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

/// What the steps asked of the wall, the avatars and the analytics, in order.
Calls calls;

// Writes down the calls that pose, show or move the avatar, prefixed with its name so that player
// and rival can be told apart. The queries give fixed answers: no hand, no holder, no body parts.
class NotingAvatar final : public Engine::Object, public IPlayerControl {
public:
    explicit NotingAvatar(std::string who) : _who(std::move(who)) {}

    // Reports success, so the caller goes on as if the hold had been reached.
    bool UpHolder(int handNum) override
    {
        Note("grabs " + std::to_string(handNum));
        return true;
    }
    void SetVisible(bool isVisible) override { Note(isVisible ? "shown" : "hidden"); }
    void PlayerIdle() override { Note("idle"); }
    void PlayerReady() override { Note("ready"); }
    void PlayerReadyGo() override { Note("go"); }
    void PlayerGoalIn() override { Note("goal"); }
    void PlayerEnding() override { Note("ending"); }

    bool IsRetire() const override { return false; }
    bool CurrentHand() const override { return false; }
    bool CurrentPlay() const override { return false; }
    bool PlayerToFall() override { return false; }
    Holder* CurrentHolder() const override { return nullptr; }
    HolderSearcher* GetHolderSearcher() override { return nullptr; }
    Engine::SceneObject* GetBodyTransform() const override { return nullptr; }
    Engine::SceneObject* GetHeadTransform() const override { return nullptr; }
    Engine::SceneObject* GetLeftHandTransform() const override { return nullptr; }
    Engine::SceneObject* GetRighyHandTransform() const override { return nullptr; }

private:
    void Note(const std::string& what) const { calls.push_back(_who + " " + what); }

    std::string _who;
};

// Only the building of the start is noted; the other calls do nothing or answer with empty values,
// so no real holder exists in these tests.
class NotingBuilder final : public Engine::Object, public IStageBuilder {
public:
    void GenerateStartHolder() override { calls.emplace_back("wall"); }

    void GenerateRock(int) override {}
    Engine::Vec2 GetHolderDist(Engine::Vec2&) const override { return {}; }
    Engine::SceneObject* GetHolderAnchor() const override { return nullptr; }
    Engine::SceneObject* GetBuzzerObject() const override { return nullptr; }
    Holder* GetFirstHolder() const override { return nullptr; }
    Holder* GetHolder(int) const override { return nullptr; }
    float GetFirstHolderHeight() const override { return 0; }
    std::span<const Engine::Handle<Holder>> GetHolderList() const override { return {}; }
};

class NotingAnalytics final : public Engine::Analytics {
public:
    void Log(std::string_view event, std::string_view parameter, std::string_view value) override
    {
        // The form is event, parameter, value: "Speed speed02=3" stands for stage 3 of speed02.
        calls.push_back(fmt::format("{} {}={}", event, parameter, value));
    }
    void LogLogin() override {}
};

class StageSteps : public Testing::ModelTest {
protected:
    void SetUp() override
    {
        // The base comes first, because the lines after it already use the state and the player.
        // Both are then pointed at the fixture's own members, and the start of the count is noted
        // through a listener.
        ModelTest::SetUp();
        Engine::Analytics::Install<NotingAnalytics>();
        State()._stageBuilder = &builder;
        Player()._playerControl = &player;
        State()._onGameReadyCountStart.Add(&State(), [] { calls.emplace_back("count"); });
    }

    // Takes pointers to GameState methods and runs them in the order given. Clearing first drops
    // whatever the setup or an earlier Take noted, so the result belongs to these steps alone.
    static Calls Take(std::initializer_list<void (GameState::*)()> steps)
    {
        calls.clear();
        for (const auto step : steps)
            (State().*step)();
        return calls;
    }

    NotingBuilder builder;
    NotingAvatar player{"player"};
};

TEST_F(StageSteps, SpeedBuildsItsWallBeforeItPosesTheClimber)
{
    State()._currentArea = Area::Find("speed02");
    State()._stageNum = 3;
    // Set beforehand so that the check at the end proves that the steps clear it.
    State()._isRetryGame = true;
    EXPECT_THAT(Take({&GameState::StageInitSpeed, &GameState::StageReadySpeed,
                      &GameState::StageGoSpeed, &GameState::StageEndSpeed}),
                ElementsAre("wall", "player idle", "player ready", "Speed speed02=3",
                            "Char ch01=gv01", "count", "player go", "player goal"));
    EXPECT_FALSE(State()._isRetryGame);
}

TEST_F(StageSteps, RivalsStayHiddenUntilTheCountAndThenTakeTheirFirstHold)
{
    NotingAvatar rival("rival");
    PlayerState::list[2]->_playerControl = &rival;
    EXPECT_THAT(Take({&GameState::StageInitMatch}),
                ElementsAre("wall", "rival hidden", "player idle"));
    // A second Take starts from an empty list, so all four entries come from StageGoMatch: the
    // rival appears after the count starts and grabs before the player is sent off.
    EXPECT_THAT(Take({&GameState::StageGoMatch}),
                ElementsAre("count", "rival shown", "rival grabs 1", "player go"));
}

TEST_F(StageSteps, InfinitysFirstPeriodWaitsForTheFirstStep)
{
    State()._currentArea = Area::Find("infinity01");
    // The curve starts at 59.2 for period 0 and the limit is expected to be 60, so the time is
    // rounded up; rounding to the nearest would give 59. The start time of 7 is a leftover that
    // has to return to 0.
    State().CurrentArea<AreaInfinity>()._goalTimePerPeriod = Engine::Curve::Linear(0, 59.2f, 9, 1);
    State()._infinityPeriodStartTime = 7;
    State().StageInitInfinity();
    EXPECT_EQ(State()._infinityPeriodStartTime, 0);
    EXPECT_EQ(State()._infinityPeriodLimitTime, 60);
}

TEST_F(StageSteps, InfinityReadsItsOnlyRecordWhicheverStageCameBefore)
{
    StageRecord best;
    best._bestHeigh = 42;
    Record().RegisterStageRecord("infinity01", 0, best, true);
    State()._gameType = GameType::Infinity;
    State()._currentArea = Area::Find("infinity01");
    // A stage number left over from another mode. The best record was registered at index 0, so
    // the number must be back at 0 before the old record is looked up.
    State()._stageNum = 3;
    State().Standby();
    State().GameReady();
    EXPECT_EQ(State()._stageNum, 0);
    EXPECT_EQ(State()._oldStageRecord, best);
}

TEST_F(StageSteps, ASongPausesOnlyForTheLaneTipsThatAreStillUnseen)
{
    State()._gameType = GameType::Rhythm;
    State()._currentArea = Area::Find("song01");
    // Three notes at 3, 3.5 and 4, whose first fields are 0, 1 and 2. The first tip counts as
    // seen, so its time stays 0. The second is unseen and gets 4, the time of the first note with
    // a 2, together with 3.5 from the note before it.
    State()._rhythmStage.emplace().SetNotes("0,0,0,{200 3 0}/1,0,0,{200 3.5 0}/2,0,0,{200 4 0}");
    Flag::Instance()->SetFlag("tipRhythm1", 1);
    State().Standby();
    State().GameReady();

    EXPECT_EQ(State().GetGoalStep(), 3);
    int shortestRun = 0;
    int longestRun = 0;
    int goal = 0;
    State().GetHolderInfo(shortestRun, longestRun, goal);
    EXPECT_EQ(std::tuple(shortestRun, longestRun, goal), std::tuple(1, 10, 3));
    EXPECT_TRUE(State()._isPreDesignedStage);
    EXPECT_EQ(State()._rhythmTipTime1, 0);
    EXPECT_EQ(State()._rhythmTipTime2, 4);
    EXPECT_EQ(State()._rhythmTipTime2prev, 3.5f);
    EXPECT_THAT(Take({&GameState::StageReadyRhythm}),
                ElementsAre("player ready", "MUSIC " + Localization::GetEnglish("song01") + "=" +
                                                Localization::GetKorea("song01")));
}

TEST_F(StageSteps, TheStartTakesPowerAndBothFeversFromTheSnappedStats)
{
    Balance()._lengthOfFeverTime = 5;
    Balance()._lengthOfCoinFeverTime = 4;
    // The members not named here keep their defaults. Strength 0.1 arrives as power 0.5, and
    // resistance 1.9 as 1, so it is not rounded to the nearest whole number.
    Player()._finalStat = {.strength = 0.1f, .resistToShock = 1.9f, .lengthOfFeverTime = 7};
    State().GameStart();

    EXPECT_TRUE(State()._isPlaying.Value());
    EXPECT_EQ(Player()._power.Value(), 0.5f);
    EXPECT_EQ(Player()._resistToShock.Value(), 1);
    // The player's 7 replaces the balance's 5. The coin fever has no stat of its own here, yet it
    // rises from 4 to 6, so the same stat lengthens both.
    EXPECT_EQ(State()._currentGameFeverLength, 7);
    EXPECT_EQ(State()._currentGameCoinFeverLength, 6);
}

} // namespace
} // namespace OrbPackage::Climbing
