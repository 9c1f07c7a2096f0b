/*
 * Runs races against computer opponents through the game's own flow and checks who scores,
 * retires, errs and wins. BeginRace writes the rivals' styles and the rock ratio into the chosen
 * stage before the lobby event starts it. After that a test raises climber events, sets power and
 * steps directly, or asks a ComputerOpponent of its own for one decision. A test that runs several
 * races leaves each with EXIT and waits for Home before it chooses again. The last two tests start
 * real duels, and the very last reads the climbers' poses frame by frame.
 */
#include "engine/base/Clock.h"
#include "engine/scene/Scene.h"
#include "game/model/climb/IPlayerControl.h"
#include "game/model/obstacles/RockFallControl.h"
#include "game/model/wall/HolderProvider.h"
#include "game/model/wall/HolderSearcher.h"
#include "game/play/rivals/GameControlMatchRival.h"
#include "tests/game/rules/RulesTest.h"

namespace OrbPackage::Climbing {
namespace {

/// Too slow ever to press a button.
constexpr AIVar Idle{._straightSpeed = 1000};
// The values are waits in seconds, so a smaller one makes a faster opponent. Brisk is due again
// 0.2 s after a press, whether the next hold is straight ahead or needs a switch.
constexpr AIVar Brisk{._straightSpeed = 0.2f, ._switchSpeed = 0.2f};

class RaceRules : public RulesTest {
protected:
    // Starts a race with one rival for each style. The stage is edited between Choose, which
    // selects it, and Begin, which starts it with whatever it then holds.
    static void BeginRace(const std::vector<AIVar>& styles, int rockPercent = 0)
    {
        Choose(GameType::Match);
        MatchStage& stage = State()._matchStage;
        stage._goalHeight = 100;
        stage._rockThrowRatio = rockPercent;
        // New entries are copies of the first authored rival, so that one must exist. With fewer
        // styles than authored rivals the list is cut instead, and each entry left then gets its
        // own style.
        stage._aiPlayers.resize(styles.size(), stage._aiPlayers.front());
        for (std::size_t i = 0; i < styles.size(); ++i)
            stage._aiPlayers[i]._aiVar = styles[i];
        Begin("RELOAD_MATCH");
    }

    // Slot 0 of the list is not a rival, so Rival(0) is list[1].
    static PlayerState& Rival(int index = 0) { return *PlayerState::list[index + 1]; }

    /// As a player who reads the wall without fault.
    static void PressTheButtonForTheNextHold(const PlayerState& climber)
    {
        IPlayerControl& avatar = *climber._playerControl;
        Holder* left = nullptr;
        Holder* right = nullptr;
        avatar.GetHolderSearcher()->FindNext(left, right);
        // When CurrentHand() is true the left hold is the one straight ahead, otherwise the right.
        // A hold there calls for button 1, and a null there calls for button 2, the switch. With
        // no hold on either side this also presses 2.
        climber.OnButtonTouched.Raise((avatar.CurrentHand() ? left : right) ? 1 : 2);
    }

    static void ExhaustAt(int step, PlayerState& climber)
    {
        // The step goes in before the power, so that the height is already right whenever the
        // rules react to the empty power. The two frames then give them time to do so.
        climber._playerUpStep.SetValue(step);
        climber._power.SetValue(0);
        RunFrames(2);
    }

    static void BringRivalToASwitch()
    {
        IPlayerControl& avatar = *Rival()._playerControl;
        Holder* left = nullptr;
        Holder* right = nullptr;
        // The press comes before the look, so a call made while the rival already faces a switch
        // would begin by pressing button 1 at it. The loop ends once the side of the current hand
        // has no next hold.
        do {
            ClimbStraight(1, Rival());
            avatar.GetHolderSearcher()->FindNext(left, right);
        } while (avatar.CurrentHand() ? left : right);
        RunFor(0.5f);
    }

    /// Whether an opponent of that style, asked now, takes a step.
    static bool Steps(const AIVar& style)
    {
        const int before = Rival()._playerUpStep.Value();
        // The last argument is the time from which the opponent's wait counts. With 0, a wait of
        // 0.2 s is long over and this single Update decides. The callers start the race with an
        // Idle rival, so a new step can come only from the opponent built here.
        ComputerOpponent(State(), Rival(), style, 0).Update(Engine::Clock::Time());
        return Rival()._playerUpStep.Value() > before;
    }
};

TEST_F(RaceRules, FeverDoublesOnlyThePlayersPowerAndPerfectHasAFixedTime)
{
    // Shorter than the 0.29 s step below, which must still score as perfect. That shows a race
    // does not judge by this value.
    Balance()._perfectJudgeTime = 0.2f;
    BeginRace({Idle});
    EXPECT_EQ(Engine::FindComponents<GameControlMatchRival>().size(), 1);
    Rival().OnPlayerGetItem.Raise(FieldItemType::Trophy);
    // The rival takes the fever item, yet it is the player's power gain that doubles below.
    Rival().OnPlayerGetItem.Raise(FieldItemType::Fever);
    EXPECT_EQ(State()._gainedTrophy, 0);

    // A perfect step is worth 200 and a plain one 100, so 0.29 s and 0.3 s give 300. The player's
    // ratio makes that 450, while the rival's equal ratio is ignored. In power the player gains 2
    // * 2 * 0.02 = 0.08 and the rival 0.04.
    for (PlayerState* climber : {&Player(), &Rival()}) {
        climber->_finalStat.ratioOfScore = 1.5f;
        climber->_power.SetValue(0.5f);
        Step(0.29f, 1, *climber);
        Step(0.3f, 1, *climber);
    }
    EXPECT_EQ(Player()._score.Value(), 450);
    EXPECT_FLOAT_EQ(Player()._power.Value(), 0.5f + 4 * StepPower);
    EXPECT_EQ(Rival()._score.Value(), 300);
    EXPECT_FLOAT_EQ(Rival()._power.Value(), 0.5f + 2 * StepPower);
}

TEST_F(RaceRules, GivingOutWinsOnlyAtOrAboveEveryRetiredRival)
{
    struct Case {
        std::vector<int> rivalsRetireAt;
        int playerStep;
        bool wins;
    };
    // Level with the best retired rival at 45 wins, and one step lower loses. In the third case
    // only one of the two rivals has retired, so even step 90 loses against the one still
    // climbing.
    for (const Case& race : {Case{{45, 30}, 45, true}, {{45, 30}, 44, false}, {{30}, 90, false}}) {
        BeginRace({Idle, Idle});
        for (std::size_t i = 0; i < race.rivalsRetireAt.size(); ++i)
            ExhaustAt(race.rivalsRetireAt[i], Rival(i));
        ExhaustAt(race.playerStep, Player());
        EXPECT_FALSE(State()._isPlaying.Value());
        EXPECT_EQ(State()._stageIsClear, race.wins) << race.playerStep;
        // The next round chooses its stage from the lobby, so the flow has to be back at Home
        // first.
        FsmEntity::SendEvent("EXIT");
        AwaitState("Home");
    }
}

TEST_F(RaceRules, AllClimbersShareOneIntervalBetweenRocks)
{
    // With the ratio this high, each step that the interval allows brings a rock, which leaves the
    // interval as the only thing that holds one back.
    BeginRace({Idle}, 200);
    Player().OnUpHolderEvent.Raise(false, 0);
    EXPECT_EQ(RockFallControl::list.size(), 1);
    // Clearing the wall does not restart the interval. The rival's step right after it brings no
    // rock, though the last one came from the player's.
    RockFallControl::DestroyAll();
    Step(0, 1, Rival());
    EXPECT_TRUE(RockFallControl::list.empty());
    RunFor(Balance()._rockThrowMinInerval + 0.1f);
    Step(0, 1, Rival());
    EXPECT_EQ(RockFallControl::list.size(), 1);
}

TEST_F(RaceRules, AShockWithNothingBelowRetiresARivalUnlessItNeverRetires)
{
    // The second style repeats the long wait, because it is built afresh and takes nothing from
    // Idle.
    BeginRace({Idle, {._dontRetire = true, ._straightSpeed = 1000}});
    Rival(0).OnPlayerGetShock.Raise();
    Rival(1).OnPlayerGetShock.Raise();
    EXPECT_TRUE(Rival(0)._isRetired);
    EXPECT_TRUE(Rival(1)._isInMissDelay.Value());
    EXPECT_EQ(Player()._power.Value(), Player()._finalStat.strength);
    ExhaustAt(0, Rival(1));
    EXPECT_FALSE(Rival(1)._isRetired);
}

TEST_F(RaceRules, AnOpponentThatNeverRetiresStopsErringWhenAMissWouldExhaustIt)
{
    AIVar clumsy = Brisk;
    clumsy._switchMissRatio = 1;
    clumsy._dontRetire = true;
    BeginRace({Idle});
    // The miss ratio set above is the one for switches, so the rival has to face one before it can
    // err.
    BringRivalToASwitch();
    EXPECT_FALSE(Steps(clumsy));
    EXPECT_EQ(Rival()._judgeMiss.Value(), 1);
    RunFor(StunSeconds + 0.1f);
    // Exactly one penalty is left, so a miss would bring the power to 0.25 - 0.25 = 0. The
    // opponent presses correctly instead, in spite of its miss ratio of 1.
    Rival()._power.SetValue(Penalty);
    EXPECT_TRUE(Steps(clumsy));
}

TEST_F(RaceRules, AnOpponentHoldsBackOnlyForARockThatWouldCatchItInTheNextColumn)
{
    struct Case {
        float columnsAside;
        float above;
        bool steps;
    };
    BeginRace({Idle});
    // In turn: a rock too far up, one already too low, one in the rival's own column, and one that
    // would hit. Keep the case that holds back last, because it leaves the rival at its switch,
    // where BringRivalToASwitch would start with a wrong press.
    for (const Case& rock : {Case{1, 100, true}, {1, 0.7f, true}, {0, 2, true}, {1, 2, false}}) {
        BringRivalToASwitch();
        // The offset points to the side of the next hold: to the right when CurrentHand() is true,
        // otherwise to the left.
        const float column = Rival()._playerControl->CurrentHand() ? 0.6f : -0.6f;
        State()._stageBuilder->GenerateRock(0);
        // The list is emptied after each case, so its front is the rock just made. No frame runs
        // before the opponent is asked, so the rock is still exactly where it was put.
        RockFallControl::list.front()->Owner().SetPosition(
            Rival().Body()->Position() + Engine::Vec3(rock.columnsAside * column, rock.above, 0));
        EXPECT_EQ(Steps(Brisk), rock.steps) << rock.columnsAside << ", " << rock.above;
        RockFallControl::DestroyAll();
    }
}

TEST_F(RaceRules, AnOpponentWithNoHoldAheadPressesNothing)
{
    BeginRace({Idle});
    // Loops over a copy, which stays valid even if a destroyed hold drops out of the provider's
    // own list.
    for (Holder* hold : std::vector(HolderProvider::Instance()->AllHolder()))
        hold->Owner().Destroy();
    EXPECT_FALSE(Steps(Brisk));
    EXPECT_EQ(Rival()._judgeMiss.Value(), 0);
}

TEST_F(RaceRules, AnOpponentAtTheEndOfTheWallSoFarWaitsAsLongAsForASwitch)
{
    BeginRace({Idle});
    Holder* left = nullptr;
    Holder* right = nullptr;
    Rival()._playerControl->GetHolderSearcher()->FindNext(left, right);
    if (!left) {
        ClimbStraight(1, Rival());
        Rival()._playerControl->GetHolderSearcher()->FindNext(left, right);
    }
    ASSERT_NE(left, nullptr);

    // Hiding the holds above the next one makes it the end of the wall. They are gathered first,
    // so that changing their state cannot disturb the loop over the provider's list.
    std::vector<Holder*> beyond;
    for (Holder* hold : HolderProvider::Instance()->AllHolder())
        if (hold->Pos().y > left->Pos().y + 0.01f)
            beyond.push_back(hold);
    for (Holder* hold : beyond)
        hold->Owner().SetActive(false);
    constexpr AIVar Hesitant{._straightSpeed = 0.2f, ._switchSpeed = 5};
    const float start = Engine::Clock::Time();
    // The wait counts from one second ago, so the 0.2 s for a straight hold is over and the first
    // Update steps. Seeing no hold ahead from there, the opponent takes the 5 s wait.
    ComputerOpponent opponent(State(), Rival(), Hesitant, start - 1);
    const int before = Rival()._playerUpStep.Value();
    opponent.Update(start);
    ASSERT_EQ(Rival()._playerUpStep.Value(), before + 1);

    // The holds return before the next Update, so only the chosen wait can stop the opponent at
    // start + 1, when a straight wait would be long over.
    for (Holder* hold : beyond)
        hold->Owner().SetActive(true);
    opponent.Update(start + 1);
    EXPECT_EQ(Rival()._playerUpStep.Value(), before + 1);
    opponent.Update(start + 5.1f);
    EXPECT_EQ(Rival()._playerUpStep.Value(), before + 2);
}

/// The box on the wall that a climber's hands, feet and head span, with their thickness.
struct Outline {
    // The box starts inside out, so the first bone sets both corners.
    Engine::Vec2 low{std::numeric_limits<float>::max()};
    Engine::Vec2 high{std::numeric_limits<float>::lowest()};

    explicit Outline(const PlayerState& climber)
    {
        constexpr float Thickness = 0.1f;
        const Engine::SceneObject& body = *climber._playerControl->GetBodyTransform();
        for (const char* bone :
             {"Bip001 L Hand", "Bip001 R Hand", "Bip001 L Foot", "Bip001 R Foot", "Bip001 Head"}) {
            const Engine::Vec2 at(body.FindDescendant(bone)->Position());
            low = glm::min(low, at - Thickness);
            high = glm::max(high, at + Thickness);
        }
    }

    bool Overlaps(const Outline& other) const
    {
        // Boxes overlap when each begins before the other ends, on both axes. The comparison is
        // strict, so spans of 0 to 1 and 1 to 2 only touch and do not count.
        return glm::all(glm::lessThan(low, other.high)) && glm::all(glm::lessThan(other.low, high));
    }
};

TEST_F(RaceRules, ADuelAfterARaceFacesItsOwnOpponentAndNotTheRacesFirstRival)
{
    // Read before the race, because starting one writes its first rival's style into this entry,
    // as the assertion below confirms.
    const float authored = State()._aiPlayer.front()._aiVar._straightSpeed;
    BeginRace({Brisk, Brisk});
    ASSERT_EQ(State()._aiPlayer.front()._aiVar._straightSpeed, Brisk._straightSpeed);
    FsmEntity::SendEvent("EXIT");
    AwaitState("Home");

    Choosing::ChooseMode(GameType::OnlineMatch);
    Choosing::ChooseArea(GameType::OnlineMatch, 0);
    Choosing::ChooseStage(0);
    Begin("COMPLETE");
    EXPECT_EQ(State()._playerNumber, 2);
    EXPECT_EQ(State()._aiPlayer.front()._aiVar._straightSpeed, authored);
}

// A falling climber passes down through every column and may cross another, as the rocks do.
TEST_F(RaceRules, ClimbersOnTheWallNeverOverlapInTheFullestRaceOfEachPlaceOrInADuel)
{
    constexpr int Places = 5;
    constexpr int FullestStage = 9;
    constexpr float RaceSeconds = 40;
    constexpr float SettleSeconds = 0.5f;
    for (int place = 0; place <= Places; ++place) {
        const bool isDuel = place == Places;
        const GameType mode = isDuel ? GameType::OnlineMatch : GameType::Match;
        Choosing::ChooseMode(mode);
        Choosing::ChooseArea(mode, isDuel ? 0 : place);
        Choosing::ChooseStage(isDuel ? 0 : FullestStage);
        Begin(isDuel ? "COMPLETE" : "RELOAD_MATCH");
        const std::span racers = std::span(PlayerState::list).first(State()._playerNumber);
        if (!isDuel)
            EXPECT_EQ(racers.size(), 4);

        // The player changes pace every ten holds, so that the rivals pass and are passed.
        const float end = Engine::Clock::Time() + RaceSeconds;
        float nextPress = 0;
        // The time until which a climber's outline is ignored. Each frame of a fall moves it to
        // half a second ahead.
        std::vector<float> settledAt(racers.size(), 0);
        for (int press = 0; State()._isPlaying.Value() && Engine::Clock::Time() < end;) {
            RunFrames(1);
            const float now = Engine::Clock::Time();
            if (now >= nextPress) {
                PressTheButtonForTheNextHold(Player());
                // Presses 1 to 9 are followed by 0.55 s, 10 to 19 by 0.3 s, 20 to 29 by 0.55 s
                // again, and so on.
                nextPress = now + ((++press / 10) % 2 ? 0.3f : 0.55f);
            }
            // Every climber's time is brought up to date before any pair is compared, so a fall
            // that begins in this frame already counts.
            for (std::size_t a = 0; a < racers.size(); ++a)
                if (racers[a]->_isFallState.Value())
                    settledAt[a] = now + SettleSeconds;
            for (std::size_t a = 0; a < racers.size(); ++a)
                for (std::size_t b = a + 1; b < racers.size(); ++b)
                    if (now > std::max(settledAt[a], settledAt[b]))
                        ASSERT_FALSE(Outline(*racers[a]).Overlaps(Outline(*racers[b])))
                            << "place " << place << ": climbers " << a << " and " << b
                            << " meet at " << racers[a]->Body()->Position().y;
        }
        // Shows that the player really climbed, since a race that stalled at the start would pass
        // the overlap check without testing much.
        EXPECT_GT(Player()._playerUpStep.Value(), 15) << place;
        FsmEntity::SendEvent("EXIT");
        AwaitState("Home");
    }
}

} // namespace
} // namespace OrbPackage::Climbing
