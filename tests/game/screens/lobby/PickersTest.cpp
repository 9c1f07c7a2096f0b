/*
 * Drives the lobby's area and stage pickers as a player would and checks what a purchase, a choice
 * or a drag leaves behind. A test prepares the record, opens a menu by name, calls the handlers of
 * the component found in it and then reads Record(), State() and the flag in GameCoreState that
 * marks changed user data. Whether a choice went through is told by the state machine, which moves
 * to "chosen" on SELECT. The flag is cleared after the preparation, so that a later true comes
 * from the action under test.
 */
#include "engine/base/Format.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/flow/FsmEntity.h"
#include "framework/ui/menu/MenuManager.h"
#include "game/model/items/Item.h"
#include "game/model/player/GameCoreState.h"
#include "game/screens/lobby/Choosing.h"
#include "game/screens/lobby/lists/ListPickers.h"
#include "game/screens/lobby/maps/AreaPickers.h"
#include "tests/support/ServicesTest.h"

namespace OrbPackage::Climbing {
namespace {

/// The lobby's pickers on their real screens, with a machine that only notes "SELECT".
class PickersTest : public Testing::ServicesTest {
protected:
    // SELECT stands under the machine's own "on", not under a state, and nothing leads out of
    // "chosen". Once chosen, a test therefore stays chosen, and refusals have to be checked before
    // the first accepted choice.
    void SetUp() override
    {
        ServicesTest::SetUp();
        FsmEntity::currentFsm =
            Spawn("StateMachine: {on: {SELECT: chosen}, states: {waiting: {}, chosen: {}}}")
                ->Get<Engine::StateMachine>();
        RunFrames();
    }

    // The screen named must hold a T, because the component found is dereferenced at once. The 0.6
    // seconds let the menu finish opening before a test touches it.
    template <class T>
    static T& Open(const char* screen)
    {
        MenuManager::Instance()->OpenMenu(screen);
        RunFor(0.6f);
        return *Engine::FindComponent<T>();
    }

    // Rows count from 0, so RowOf(1) is the row of "speed02"; at() throws when the screen shows
    // fewer rows.
    static UISlotArea& RowOf(int index) { return *Engine::FindComponents<UISlotArea>().at(index); }

    static bool WasChosen() { return FsmEntity::currentFsm->ActiveStateName() == "chosen"; }
};

TEST_F(PickersTest, AnAreaIsBoughtOnceHoweverOftenThePurchaseIsConfirmed)
{
    Open<UISelectSpeed>("menuSpeedAreaList");
    Record()._point.SetValue(40000);
    GameCoreState::Instance()->_isUserDataChanged = false;

    RowOf(1).OnButtonUnlock();
    // A best time is stored between the confirmations. If a repeated unlock made the area's record
    // anew, the 20 would be lost.
    StageRecord best(true);
    best._bestTime = 20;
    Record().RegisterStageRecord("speed02", 0, best, true);
    RowOf(1).OnButtonUnlock();
    RowOf(1).OnButtonUnlock2();

    // One charge takes 15000 from 40000; a second one would leave 10000.
    EXPECT_EQ(Record()._point.Value(), 25000);
    EXPECT_TRUE(Record().IsAreaUnlocked("speed02"));
    EXPECT_EQ(Record().GetStageRecord("speed02", 0)._bestTime, 20) << "the record is kept";
    EXPECT_TRUE(GameCoreState::Instance()->_isUserDataChanged);
}

TEST_F(PickersTest, AnAreaThatCannotBePaidForOpensTheShopAndStaysClosed)
{
    Open<UISelectSpeed>("menuSpeedAreaList");
    // Far below the 15000 that the area costs in the test above.
    Record()._point.SetValue(100);
    GameCoreState::Instance()->_isUserDataChanged = false;

    RowOf(1).OnButtonUnlock();
    RunFor(0.6f);

    EXPECT_EQ(Record()._point.Value(), 100);
    EXPECT_FALSE(Record().IsAreaUnlocked("speed02"));
    EXPECT_FALSE(GameCoreState::Instance()->_isUserDataChanged);
    EXPECT_NE(MenuManager::Instance()->FindMenuFromActived("modalBuyCredit"), nullptr);
}

TEST_F(PickersTest, ALockedAreaOrStageIsRefusedOnEitherPickerAndNothingIsSaved)
{
    auto& list = Open<UISelectSpeed>("menuSpeedAreaList");
    GameCoreState::Instance()->_isUserDataChanged = false;
    list.SelectOf(1);
    auto& map = Open<UISpeedAreaSelect>("menuSpeedArea");
    map.OnAreaSelect(1);
    // Area 0 is chosen before the stage list opens, so what is refused next is the stage and not
    // its area. This call sends no SELECT, or the check of WasChosen below would fail.
    Choosing::ChooseArea(GameType::Speed, 0);
    Open<UISelectSpeedStep>("menuSpeedStageList").SelectOf(1);

    EXPECT_FALSE(WasChosen());
    EXPECT_EQ(Record()._recentSpeedAreaIndex.Value(), 0);
    EXPECT_FALSE(GameCoreState::Instance()->_isUserDataChanged);
    EXPECT_TRUE(Shows(Localization::Get("stillLocked")));
}

TEST_F(PickersTest, AListChoiceIsTheAreaThatTheMapOfStagesThenShows)
{
    Open<UISelectMatch>("menuMatchAreaList");
    // The area is opened while the list is already on screen, so SelectOf(1) has to go by the
    // record as it stands at the tap.
    Record()._unlockedArea.push_back("match02");
    Engine::FindComponent<UISelectMatch>()->SelectOf(1);

    EXPECT_TRUE(WasChosen());
    EXPECT_EQ(State()._selectedMatchAreaIndex.Value(), 1);
    EXPECT_EQ(State()._currentArea->id, "match02");
}

// Areas 0 and 2 open, 1 closed: a list can open areas out of order.
TEST_F(PickersTest, DraggingPastAClosedAreaChoosesOnlyOpenOnes)
{
    Record()._unlockedArea.push_back("speed03");
    auto& map = Open<UISpeedAreaSelect>("menuSpeedArea");
    // A drag of 250 takes the finger from y 600 to y 350 and lifts it; the second that follows
    // lets the map settle on an area.
    const auto dragDown = [&](float pixels) {
        map.OnBeginDrag({.position = {100, 600}});
        map.OnDrag({.position = {100, 600 - pixels}});
        map.OnEndDrag({});
        RunFor(1);
    };

    dragDown(250);
    // The first drag does not get beyond closed area 1, so both indices stay at 0. The second one
    // goes on to area 2 without area 1 having been selected.
    EXPECT_EQ(State()._selectedSpeedAreaIndex.Value(), 0);
    EXPECT_EQ(Record()._recentSpeedAreaIndex.Value(), 0);
    dragDown(250);
    EXPECT_EQ(State()._selectedSpeedAreaIndex.Value(), 2);
    EXPECT_EQ(Record()._recentSpeedAreaIndex.Value(), 2);
}

TEST_F(PickersTest, AFingerThatRestsHoldsTheMapStill)
{
    Record()._unlockedArea.insert(Record()._unlockedArea.end(), {"speed02", "speed03"});
    auto& map = Open<UISpeedAreaSelect>("menuSpeedArea");
    map.OnBeginDrag({.position = {100, 600}});
    map.OnDrag({.position = {100, 500}});
    // OnEndDrag is not called, so the finger is still down. The first second lets the movement of
    // 100 pixels play out, and the three after it must change nothing.
    RunFor(1);
    const int rested = State()._selectedSpeedAreaIndex.Value();
    RunFor(3);

    EXPECT_EQ(State()._selectedSpeedAreaIndex.Value(), rested);
    // All of areas 0 to 2 are open here, so a map that kept moving would run on to 2. Resting
    // below 2 shows that it was not merely stopped by the end.
    EXPECT_LT(rested, 2);
}

// The item that opens an area tells its price, whether or not it lies on the trophy road.
TEST_F(PickersTest, TheInfinityHintTellsTheTrophiesThatOpenTheNextArea)
{
    // With the trophy road's list empty, the 210 in the hint cannot have come from there.
    Item::trophyUnlockItemList.clear();
    Open<UIInfinityAreaSelect>("menuInfinityArea");

    EXPECT_TRUE(Shows(Engine::Format("{0}\n(<sprite name=pT>{1:n0})",
                                     Localization::Get("areaTrophyUnlockDesc"), 210)));
}

} // namespace
} // namespace OrbPackage::Climbing
