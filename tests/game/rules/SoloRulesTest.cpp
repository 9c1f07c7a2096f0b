/*
 * Checks the rules for a lone climber in the speed and infinity modes: points, combo, power,
 * fevers, checkpoints, shocks and pauses. Many tests only report steps through Step, which moves
 * no avatar, while the shock test makes real grabs because it needs holds to fall to. Fever
 * thresholds are set before a mode begins. The drain, which the fixture turns off, is turned on
 * only where a test measures it.
 */
#include "engine/scene/Scene.h"
#include "framework/core/meta/Mission.h"
#include "framework/ui/dialogs/PauseGame.h"
#include "game/model/areas/Area.h"
#include "game/model/wall/Holder.h"
#include "game/play/rules/GameControl.h"
#include "tests/game/rules/RulesTest.h"

namespace OrbPackage::Climbing {
namespace {

class SoloRules : public RulesTest {
protected:
    static void BeginSpeed()
    {
        Choose(GameType::Speed);
        Begin("RELOAD_SPEED");
    }

    /// On a straight, bare wall.
    static void BeginInfinity()
    {
        Choose(GameType::Infinity);
        // Belongs between the two calls: Choose makes the infinity area current, and Begin starts
        // the climb on it.
        State().CurrentArea<AreaInfinity>()._isPreDesignedMode = true;
        Begin("RELOAD_INFINITY");
    }
};

TEST_F(SoloRules, JudgesScoresAndStunsByTheStep)
{
    BeginSpeed();
    // A perfect step gives 200 * 1.015 = 203, and a plain one 101.5, which is rounded to 102.
    Player()._finalStat.ratioOfScore = 1.015f;
    Player()._power.SetValue(0.5f);

    Step(0.29f, 2);
    EXPECT_EQ(Player()._score.Value(), 2 * 203);
    EXPECT_EQ(Mission::GetCurrentStep("missionD01"), 2);
    // A time equal to the limit is no longer perfect. It ends the combo, but the best combo stays
    // at 2.
    Step(Balance()._perfectJudgeTime);
    EXPECT_EQ(Player()._score.Value(), 2 * 203 + 102);
    EXPECT_EQ(Player()._combo.Value(), 0);
    EXPECT_EQ(Player()._maxCombo.Value(), 2);

    // The wall is straight here, so the switch button is a miss. It costs a flat 100 points,
    // untouched by the ratio, and leaves the step count alone. Power becomes 0.5 + 0.06 - 0.25 =
    // 0.31.
    Player().OnButtonTouched.Raise(2);
    EXPECT_EQ(Player()._score.Value(), 2 * 203 + 102 - 100);
    EXPECT_EQ(Player()._playerUpStep.Value(), 3);
    EXPECT_FLOAT_EQ(Player()._power.Value(), 0.5f + 3 * StepPower - Penalty);
    RunFor(StunSeconds - 0.1f);
    EXPECT_TRUE(Player()._isInMissDelay.Value());
    RunFor(0.2f);
    EXPECT_FALSE(Player()._isInMissDelay.Value());

    // These count cleared stages and songs, which a step must not overwrite.
    for (const char* id : {"missionD03", "missionD07", "missionD08", "missionD09"})
        EXPECT_EQ(Mission::GetCurrentStep(id), 0) << id;
}

TEST_F(SoloRules, SpeedHasOnlyCoinFeverAndEndsOneStepBeforeItsGoalHeight)
{
    // Two perfect steps in a row bring the coin fever and four the full fever, which this mode
    // leaves out.
    Balance()._feverModeReqStep = {2, 4};
    BeginSpeed();
    Step(0, 4);
    EXPECT_FALSE(State()._isFeverTime.Value());
    // The first coin falls within the coin fever and counts a quarter, while the second comes
    // after it and counts in full.
    Player().OnPlayerGetItem.Raise(FieldItemType::Coin);
    RunFor(State()._currentGameCoinFeverLength + 0.1f);
    Player().OnPlayerGetItem.Raise(FieldItemType::Coin);
    EXPECT_EQ(State()._gainedCoin, Balance()._coinItemAdd / 4 + Balance()._coinItemAdd);
    EXPECT_EQ(Player()._combo.Value(), 0) << "it ran out during the wait";

    // With the four steps above this makes goal - 2, and the climb goes on. The next step makes
    // goal - 1 and ends it.
    Step(1, State().GetGoalStep() - 6);
    EXPECT_FALSE(State()._isGameEnd);
    Step(1);
    EXPECT_TRUE(State()._isGameEnd && State()._stageIsClear);
}

TEST_F(SoloRules, FeverDoublesPointsStopsTheDrainAndBlocksTheButtonsBeforeItEnds)
{
    Balance()._feverModeReqStep = {2, 4};
    BeginInfinity();
    Step(0, 4);
    // The fourth step starts the fever and is itself already doubled.
    EXPECT_EQ(Player()._score.Value(), 3 * 200 + 400);

    Balance()._powDecreaseSpeed = 0.1f;
    // Stops 0.1 s before the end message is due, and the next wait crosses that moment.
    RunFor(State()._currentGameFeverLength - Balance()._feverEndMessageTime - 0.1f);
    EXPECT_FALSE(Player()._userInputIsBlocked);
    RunFor(0.2f);
    EXPECT_TRUE(Player()._userInputIsBlocked);

    // This ends about 1.1 s after the fever itself. The power is still full and the combo
    // unbroken, so the drain has not set in again by then.
    RunFor(Balance()._feverEndMessageTime + 1);
    EXPECT_FALSE(State()._isFeverTime.Value() || Player()._userInputIsBlocked);
    EXPECT_EQ(Player().FeverCombo(), 0);
    EXPECT_EQ(Player()._combo.Value(), 4);
    EXPECT_EQ(Player()._power.Value(), Player()._finalStat.strength);
}

TEST_F(SoloRules, CoinFeverOutlastsItsTimeInInfinityWhileTheComboHolds)
{
    Balance()._feverModeReqStep = {2, 1000};
    // So long a limit keeps the combo alive through the wait, and the threshold of 1000 keeps the
    // full fever away. Step(100) then meets the limit exactly, which breaks the combo and with it
    // the coin fever.
    Balance()._perfectJudgeTime = 100;
    BeginInfinity();
    Step(0, 2);
    RunFor(State()._currentGameCoinFeverLength + 1);
    EXPECT_TRUE(State()._isCoinFeverTime.Value());
    Step(100);
    RunFrames();
    EXPECT_FALSE(State()._isCoinFeverTime.Value());
}

TEST_F(SoloRules, ACheckpointGivesABreatherUntilTheNextStep)
{
    BeginInfinity();
    Balance()._powDecreaseSpeed = 0.1f;
    Player().OnPlayerGetItem.Raise(FieldItemType::CheckPoint);
    Step(0);
    EXPECT_TRUE(Player()._userInputIsBlocked);
    EXPECT_EQ(State()._gainedTrophy, Balance()._trophyItemOnCheckPoint);

    // The three seconds count as pause time, so neither the combo nor the power suffers. The step
    // after them ends the breather, and one second at 0.1 then costs 0.1 of power.
    RunFor(3);
    EXPECT_FALSE(Player()._userInputIsBlocked);
    EXPECT_EQ(Player()._combo.Value(), 1);
    EXPECT_NEAR(State()._pauseTime, 3, 0.05f);
    Step(0);
    RunFor(1);
    EXPECT_EQ(Player()._combo.Value(), 0);
    EXPECT_NEAR(Player()._power.Value(), Player()._finalStat.strength - 0.1f, 0.005f);
}

TEST_F(SoloRules, ResistanceTakesOneShockAndOnlyTheHeldHoldCanBeLost)
{
    BeginInfinity();
    Holder* first = Player()._playerControl->CurrentHolder();
    ClimbStraight(12);
    const float full = Player()._power.Value();
    Player()._resistToShock.SetValue(1);

    // The climber left this hold long ago, so losing it must change nothing. Resistance is still
    // there for the shock that follows.
    Holder::OnHolderDisable.Raise(first);
    Player().OnPlayerGetShock.Raise();
    EXPECT_TRUE(Player()._isInMissDelay.Value());
    EXPECT_FALSE(Player()._isFallState.Value());
    EXPECT_EQ(Player()._power.Value(), full);

    Player().OnPlayerGetShock.Raise();
    EXPECT_TRUE(Player()._isFallState.Value());
    ASSERT_TRUE(RunUntil([] { return !Player()._isInMissDelay.Value(); }));
    EXPECT_FLOAT_EQ(Player()._power.Value(), full - Penalty);

    // The flag stays on the hold through all three frames, so a penalty in each would take 0.75
    // instead of 0.25.
    Player()._playerControl->CurrentHolder()->_property._touchAndRetire = true;
    RunFrames(3);
    EXPECT_TRUE(Player()._isFallState.Value());
    EXPECT_FLOAT_EQ(Player()._power.Value(), full - 2 * Penalty) << "once, not in every frame";
}

TEST_F(SoloRules, RunAgainAfterAPauseWhoseEndTheyDidNotHear)
{
    BeginSpeed();
    Balance()._powDecreaseSpeed = 0.1f;
    GameControl* rules = Engine::FindComponent<GameControl>();
    PauseGame::Pause();
    // Disabled between pause and resume, the rules miss the resume. If they still believed in the
    // pause afterwards, the power would stay full.
    rules->SetEnabled(false);
    PauseGame::Resume();
    rules->SetEnabled(true);
    RunFor(1);
    EXPECT_LT(Player()._power.Value(), Player()._finalStat.strength);
}

} // namespace
} // namespace OrbPackage::Climbing
