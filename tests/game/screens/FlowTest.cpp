/*
 * Checks which flow event the screens send and what they leave in the shared game state. The
 * fixture puts a small machine in FsmEntity::currentFsm whose states bear the names of the events,
 * so the active state's name tells the last event that was taken, and "nothing" tells that none
 * was. A test first writes the record or the state, then calls the button or the PMControl
 * function, and then reads that name, the texts on show or, after a restart, the data that was
 * kept.
 */
#include "framework/services/localization/Localization.h"
#include "framework/ui/flow/FsmEntity.h"
#include "game/screens/PMControl.h"
#include "game/screens/lobby/UIQuickStart.h"
#include "game/screens/play/options/UIOption.h"
#include "tests/support/ServicesTest.h"

namespace OrbPackage::Climbing {
namespace {

/// The current machine only notes what it is sent.
class FlowTest : public Testing::ServicesTest {
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        std::string transitions;
        std::string states = "nothing: {}";
        for (const char* event : {"NEXT", "RE_RHYTHM_GAME", "RE_MY_MUSIC", "QUICK_START",
                                  "RELOAD_SPEED", "RELOAD_RHYTHM", "RE_ONLINE_MATCH_GAME"}) {
            // NEXT adds the transition "NEXT: NEXT, " here and the state ", NEXT: {}" below. The
            // transitions belong to the machine and not to one state, so an event is taken
            // whatever state came before.
            transitions += fmt::format("{0}: {0}, ", event);
            states += fmt::format(", {}: {{}}", event);
        }
        FsmEntity::currentFsm =
            Spawn(fmt::format("StateMachine: {{on: {{{}}}, states: {{{}}}}}", transitions, states))
                ->Get<Engine::StateMachine>();
        RunFrames();
    }

    static std::string LastEvent() { return FsmEntity::currentFsm->ActiveStateName(); }

    void QuickStart(GameType mode)
    {
        // The button takes no mode, so the record has to name it before the press.
        Record()._recentSelectedGameType = mode;
        Spawn("UIQuickStart: {}")->Get<UIQuickStart>()->ButtonActQuickStart();
    }
};

TEST_F(FlowTest, QuickStartTakesTheFurthestStageOfTheRecentArea)
{
    Record()._recentSpeedAreaIndex.SetValue(1);
    Record()._unlockedArea.push_back("speed02");
    // Stage 1 gets no record here, yet stage 2 is the one expected.
    Record().RegisterStageRecord("speed02", 2, StageRecord(true), true);

    QuickStart(GameType::Speed);

    EXPECT_EQ(LastEvent(), "RELOAD_SPEED");
    EXPECT_EQ(State()._currentArea->id, "speed02");
    EXPECT_EQ(State()._stageNum, 2);
    EXPECT_EQ(State()._speedStage._goalHeight, Area::speedList[1]->_stage[2]._goalHeight);
    EXPECT_TRUE(State()._useQuickStageSelect && State()._useQuickGameTypeSelect);
}

TEST_F(FlowTest, QuickStartWithoutARecentSongAsksForThePicker)
{
    QuickStart(GameType::MyMusic);
    EXPECT_EQ(LastEvent(), "QUICK_START");
    EXPECT_FALSE(State()._useQuickStageSelect);
}

// An area that the list opened out of order lies below the furthest open one, so the recent index
// can name a locked area in any mode.
TEST_F(FlowTest, QuickStartRefusesALockedAreaOrOneWithoutAnOpenStage)
{
    Record()._unlockedArea.push_back("match03");
    // Match names the area opened above, which has no open stage; Speed and Infinity name areas
    // that this test leaves locked.
    Record()._recentMatchAreaIndex.SetValue(2);
    Record()._recentSpeedAreaIndex.SetValue(1);
    Record()._recentInfinityAreaIndex.SetValue(1);
    for (GameType mode : {GameType::Match, GameType::Speed, GameType::Infinity}) {
        QuickStart(mode);
        EXPECT_EQ(LastEvent(), "nothing") << static_cast<int>(mode);
    }
    // A record from a game with more areas names one that this mode lacks.
    Record()._recentSpeedAreaIndex.SetValue(static_cast<int>(Area::speedList.size()));
    // The index is now one past the last area, so it must be checked against the list before it is
    // used.
    QuickStart(GameType::Speed);
    EXPECT_EQ(LastEvent(), "nothing");
    EXPECT_TRUE(Shows(Localization::Get("stillLocked")));
}

TEST_F(FlowTest, QuickStartRefusesALockedSongAndADuelWithoutAnAccount)
{
    std::erase(Record()._unlockedArea, "song01");
    QuickStart(GameType::Rhythm);
    QuickStart(GameType::OnlineMatch);

    // One check serves both presses, since an event from either would have moved the machine off
    // "nothing".
    EXPECT_EQ(LastEvent(), "nothing");
    EXPECT_TRUE(Shows(Localization::Get("stillLocked")));
    EXPECT_TRUE(Shows(Localization::Get("pleaseLogin")));
}

TEST_F(FlowTest, OnlyASongChosenFromItsListLeadsBackToTheList)
{
    const std::tuple<GameType, bool, const char*> cases[] = {
        {GameType::Rhythm, false, "RE_RHYTHM_GAME"},
        {GameType::Rhythm, true, "NEXT"},
        {GameType::MyMusic, false, "RE_MY_MUSIC"},
        {GameType::OnlineMatch, true, "NEXT"},
    };
    // Neighbouring cases expect different events, so a call that sent nothing would leave the old
    // name and fail.
    for (const auto& [mode, wasQuick, event] : cases) {
        State()._gameType = mode;
        State()._useQuickStageSelect = wasQuick;
        PMControl::ReturnToRecentGameType(State());
        EXPECT_EQ(LastEvent(), event);
        EXPECT_FALSE(State()._useQuickStageSelect);
    }
}

TEST_F(FlowTest, BoostsComeBackAndAreSavedUnlessTheClimbIsRunning)
{
    const std::string boost = Item::consumableList[0]->id;
    const int stock = Record().GetInventoryProperty(boost)._quantity;
    for (bool isPlaying : {true, false}) {
        Player().UseConsumableItem(boost, false);
        State()._isPlaying.SetValue(isPlaying);
        // This save comes before the boost is given back, so the extra one can outlast the restart
        // only if it is written afterwards.
        PMControl::SaveUserData();
        PMControl::CheckAndRemoveBoost(State());
        EXPECT_TRUE(Player()._consumable.empty());
    }

    Restart();
    // Using a boost with false takes nothing from the stock, so the sum counts returns: none from
    // the running climb and one from the other.
    EXPECT_EQ(Record().GetInventoryProperty(boost)._quantity, stock + 1);
}

TEST_F(FlowTest, ATipThatWasSeenStaysSeen)
{
    // Saved first, so that the tip's flag is not part of this save and has to be written by a
    // later one.
    PMControl::SaveUserData();
    PMControl::CheckAndOpenTip("Fever");

    Restart();
    EXPECT_EQ(Flag::Instance()->GetFlag("tipFever"), 1);
}

TEST_F(FlowTest, TheRatingRequestWaitsForItsMissionAndAStorePage)
{
    // Asking is also the act under test: a request that is made leaves REVIEW at 1. The two
    // refusals therefore come before the case that succeeds.
    const auto isAsked = [] {
        PMControl::CheckReview();
        return Flag::Instance()->GetFlag("REVIEW") == 1;
    };
    PrefLinks::Instance()->storePage = "https://example.com";
    EXPECT_FALSE(isAsked());

    Mission::SetStep("missionD03", 1000);
    // The mission is now done but the page is gone, so each condition has been missing once by
    // itself. The address is kept for the last case.
    const std::string page = std::exchange(PrefLinks::Instance()->storePage, "");
    EXPECT_FALSE(isAsked());

    PrefLinks::Instance()->storePage = page;
    EXPECT_TRUE(isAsked());
    EXPECT_TRUE(Shows(Localization::Get("noThank")));
}

} // namespace
} // namespace OrbPackage::Climbing
