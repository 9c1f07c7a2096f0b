/*
 * Checks the rules for entering a duel: which place and fee may be chosen, and that starting takes
 * the fee once. A small state machine stands in the shared currentFsm, so a start can be
 * recognised by its move from "waiting" to "paid". Tests set grade, points or unlocked places in
 * the record, then press the lobby's buttons or pick from its lists and read the record back.
 */
#include "game/screens/lobby/online/OnlineLobby.h"
#include "framework/ui/flow/FsmEntity.h"
#include "framework/ui/menu/MenuManager.h"
#include "game/model/climb/PrefClimb.h"
#include "tests/support/ServicesTest.h"

namespace OrbPackage::Climbing {
namespace {

/// The duel's lobby on its real screen, with a machine that only notes "SELECT".
class OnlineLobbyTest : public Testing::ServicesTest {
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        // "SELECT" is handled at the top of the machine, so it leads to "paid" from either state.
        // A second event would therefore not show in the state name; the points have to reveal a
        // second payment.
        FsmEntity::currentFsm =
            Spawn("StateMachine: {on: {SELECT: paid}, states: {waiting: {}, paid: {}}}")
                ->Get<Engine::StateMachine>();
        RunFrames();
    }

    static UISelectOnlineMatch& Open()
    {
        MenuManager::Instance()->OpenMenu("menuOnlineMatch");
        RunFor(0.6f);
        return *UISelectOnlineMatch::Instance();
    }
};

// The fee is 500, so one payment leaves 4,500 and two would leave 4,000. Both presses come with no
// frame between them, so the guard must take effect within the first call.
TEST_F(OnlineLobbyTest, TheFeeIsPaidOnceHoweverFastStartIsPressed)
{
    UISelectOnlineMatch& lobby = Open();
    Record()._point.SetValue(5000);

    lobby.OnButtonStart();
    lobby.OnButtonStart();

    EXPECT_EQ(Record()._point.Value(), 4500);
    EXPECT_EQ(FsmEntity::currentFsm->ActiveStateName(), "paid");
    EXPECT_EQ(State()._currentArea->id, "online01");
    EXPECT_FALSE(State()._aiPlayer.front()._charId.empty())
        << "the rival is chosen before the reveal";
}

TEST_F(OnlineLobbyTest, ARecentPlaceThatIsNotOfferedGivesWayToTheFirstOffered)
{
    Record()._recentOnlineMatchIndex.SetValue(12);
    Open();
    EXPECT_EQ(Record()._recentOnlineMatchIndex.Value(), 0);
}

// The smaller of two limits holds. At grade 2, four presses end at index 2; at grade 9 the end of
// the fee list stops them instead. The grade is set after the lobby opens, so it has to be read at
// the press.
TEST_F(OnlineLobbyTest, TheFeeStepsStopAtThePlayersGradeAndAtTheLastFee)
{
    UISelectOnlineMatch& lobby = Open();
    Record()._playerGrade.SetValue(2);
    for (int i = 0; i < 4; ++i)
        lobby.OnButtonGameFeeUp();
    EXPECT_EQ(Record()._recentOnlineMatchFeeIndex.Value(), 2);

    Record()._playerGrade.SetValue(9);
    for (int i = 0; i < 9; ++i)
        lobby.OnButtonGameFeeUp();
    EXPECT_EQ(Record()._recentOnlineMatchFeeIndex.Value(),
              static_cast<int>(PrefClimb::Instance()->_onlineMatchFee.size()) - 1);
}

TEST_F(OnlineLobbyTest, WithNoPlaceOpenNothingCanBeStarted)
{
    // Cleared before the lobby opens, so it has no place to offer from the start. The 5,000 points
    // would cover the fee, which leaves the missing place as the reason for the refusal.
    Record()._unlockedArea.clear();
    Record()._point.SetValue(5000);
    UISelectOnlineMatch& lobby = Open();

    lobby.OnButtonStart();

    EXPECT_EQ(Record()._point.Value(), 5000);
    EXPECT_EQ(FsmEntity::currentFsm->ActiveStateName(), "waiting");
}

// Indices outside the list and closed entries are refused alike, and the stored index stays 0.
// Place 3 is refused although 10 is accepted, so open places need not be neighbours. At grade 1,
// fee 1 is the highest allowed and fee 2 is already too high.
TEST_F(OnlineLobbyTest, TheListsRefuseAClosedPlaceAndAFeeAboveTheGrade)
{
    Open();
    MenuManager::Instance()->OpenMenu("menuOnlinePlaces");
    MenuManager::Instance()->OpenMenu("menuOnlineFees");
    RunFor(0.6f);
    auto& places = *Engine::FindComponent<UISelectMatchArea>();
    auto& fees = *Engine::FindComponent<UISelectMatchReward>();
    Record()._playerGrade.SetValue(1);

    for (const int place : {-1, 3, 11, 99})
        places.SelectOf(place);
    for (const int fee : {-1, 2, 99})
        fees.SelectOf(fee);
    EXPECT_EQ(Record()._recentOnlineMatchIndex.Value(), 0);
    EXPECT_EQ(Record()._recentOnlineMatchFeeIndex.Value(), 0);

    places.SelectOf(10);
    fees.SelectOf(1);
    EXPECT_EQ(Record()._recentOnlineMatchIndex.Value(), 10);
    EXPECT_EQ(Record()._recentOnlineMatchFeeIndex.Value(), 1);
}

} // namespace
} // namespace OrbPackage::Climbing
