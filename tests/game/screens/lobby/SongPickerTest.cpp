/*
 * Plays through the song picker, its list form and the stage slots shown on the result, and checks
 * when a stage starts, what a purchase costs and what is remembered. Open() sets up a closed stage
 * with a price before the menu appears; the tests then call handlers on the picker, on a stage
 * slot or on a list row. Results are read from the player's record, from State() and from a state
 * machine whose states bear the names of the events, so its active state tells which event came
 * last.
 */
#include "framework/core/meta/Wallet.h"
#include "framework/services/ads/AdHandler.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/MenuModal.h"
#include "framework/ui/flow/FsmEntity.h"
#include "framework/ui/menu/MenuManager.h"
#include "game/model/areas/AreaRhythm.h"
#include "game/screens/lobby/songs/RhythmSlots.h"
#include "game/screens/lobby/songs/UIRhythmAreaSelect.h"
#include "game/screens/lobby/songs/UISelectRhythm.h"
#include "tests/support/ServicesTest.h"

namespace OrbPackage::Climbing {
namespace {

/// The picker over a bare lobby, whose machine notes the events that it is sent.
class SongPicker : public Testing::ServicesTest {
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        FsmEntity::currentFsm =
            Spawn("StateMachine: {on: {SELECT: SELECT, RELOAD: RELOAD}, states: {Picking: {}, "
                  "SELECT: {}, RELOAD: {}}}")
                ->Get<Engine::StateMachine>();
        RunFrames();
    }

    // Gives the shared area object itself, so a price set through it is what the picker then
    // reads.
    static AreaRhythm& Song() { return *Area::Find<AreaRhythm>("song01"); }

    /// Closes the song's stage, at a price, and shows the picker on the song.
    static UIRhythmAreaSelect& Open(int stage, Cost price)
    {
        // Cutting the records to the stage's index leaves the stages before it as they were:
        // Open(2, ...) keeps 0 and 1 and drops 2, which then counts as not opened. Price and
        // records have to be in place before the menu opens.
        Song()._rhythmStage.at(stage)._unlockCost = price;
        Record()._areaRecord.at("song01")._records.resize(stage);
        MenuManager::Instance()->OpenMenu("menuSelectRhythm");
        RunFor(0.6f);
        return *Engine::FindComponent<UIRhythmAreaSelect>();
    }

    // Stages count from 0 but their objects are named from 1, so Slot(2) looks for "Stage3". The
    // search starts at the picker's own object and needs the picker to be on screen.
    static RhythmStageSlot& Slot(int stage)
    {
        const std::string name = "Stage" + std::to_string(stage + 1);
        return *Engine::FindComponent<UIRhythmAreaSelect>()
                    ->Owner()
                    .FindDescendant(name)
                    ->Get<RhythmStageSlot>();
    }

    static bool IsOpen(int stage) { return Record().GetStageRecord("song01", stage)._isOpened; }
    static bool WasStarted() { return FsmEntity::currentFsm->ActiveStateName() == "SELECT"; }
};

TEST_F(SongPicker, AStageConfirmedTwiceIsPaidOnceAndKept)
{
    Record()._point.SetValue(1000);
    Open(2, {CostType::Point, 300});
    GameCoreState::Instance()->_isUserDataChanged = false;

    // No frame passes between the two calls, so the second purchase must be refused by what the
    // first wrote at once.
    Slot(2).BuyItem();
    Slot(2).BuyItem();

    // 1000 less one price of 300; paying twice would leave 400.
    EXPECT_EQ(Record()._point.Value(), 700);
    EXPECT_TRUE(IsOpen(2));
    EXPECT_TRUE(GameCoreState::Instance()->_isUserDataChanged);
    EXPECT_TRUE(WasStarted());
    EXPECT_EQ(State()._stageNum, 2);
}

TEST_F(SongPicker, ASongConfirmedInTwoDialogsIsPaidOnce)
{
    Song()._unlockCost = {{CostType::Point, 300}};
    // Taking the id out of the unlocked list closes the song as a whole, whatever its stage
    // records say.
    std::erase(Record()._unlockedArea, "song01");
    Record()._point.SetValue(1000);
    MenuManager::Instance()->OpenMenu("menuSelectRhythm");
    RunFor(0.6f);
    UIRhythmAreaSelect& picker = *Engine::FindComponent<UIRhythmAreaSelect>();
    GameCoreState::Instance()->_isUserDataChanged = false;

    // A double tap opens the offer twice, and both are answered yes.
    picker.OnButtonUnlockArea();
    picker.OnButtonUnlockArea();
    // Both dialogs are collected before either is answered, since a click may change which ones
    // are found.
    const std::vector<ModalNormal*> dialogs = Engine::FindComponents<ModalNormal>();
    // Without two open dialogs, a single charge would prove nothing, so the test stops here.
    ASSERT_EQ(dialogs.size(), 2u);
    for (ModalNormal* dialog : dialogs)
        dialog->yesButton->Click();

    EXPECT_EQ(Record()._point.Value(), 700);
    EXPECT_TRUE(Record().IsAreaUnlocked("song01"));
    EXPECT_TRUE(GameCoreState::Instance()->_isUserDataChanged);
}

TEST_F(SongPicker, OnlyAnOpenStageOfAnUnlockedSongStarts)
{
    UIRhythmAreaSelect& picker = Open(2, {CostType::Point, 300});
    // The two conditions are broken one at a time: first closed stage 2 of an unlocked song, then
    // stage 0, which is open, of a locked song.
    Record().SetRecentRhythmStageIndex(2);
    picker.StartGame();
    std::erase(Record()._unlockedArea, "song01");
    Record().SetRecentRhythmStageIndex(0);
    picker.StartGame();
    picker.OnButtonStart();
    EXPECT_FALSE(WasStarted());
    EXPECT_TRUE(Shows(Localization::Get("stillLocked")));

    // A remembered stage that the song does not have falls back to its first.
    Record()._unlockedArea.push_back("song01");
    Record()._areaRecord.at("song01")._recentSelectedStage = 9;
    picker.OnButtonStart();
    EXPECT_TRUE(WasStarted());
    EXPECT_EQ(State()._stageNum, 0);
}

// As on the maps of areas: only the finger's movement pans, so one that rests holds the songs.
TEST_F(SongPicker, AFingerThatRestsHoldsTheSongsStill)
{
    MenuManager::Instance()->OpenMenu("menuSelectRhythm");
    RunFor(0.6f);
    auto& picker = *Engine::FindComponent<UIRhythmAreaSelect>();
    const int songs = static_cast<int>(Area::CurrentCategoryList().size());
    // A pan that ran on needs songs to run through, or the check against the last one would mean
    // little.
    ASSERT_GE(songs, 4);
    picker.OnBeginDrag({.position = {600, 600}});
    picker.OnDrag({.position = {500, 600}});
    // The finger moved 100 pixels sideways and was not lifted. One second lets that movement take
    // effect; the three after it must leave the selection alone.
    RunFor(1);
    const int rested = State()._selectedRhythmAreaIndex.Value();
    RunFor(3);

    EXPECT_EQ(State()._selectedRhythmAreaIndex.Value(), rested);
    // Resting short of the last song shows that the songs stand still because of the finger and
    // not because they ran out.
    EXPECT_LT(rested, songs - 1);
}

TEST_F(SongPicker, TheListStartsOnlyAnOpenStageOfAnUnlockedSong)
{
    UIRhythmAreaSelect& picker = Open(2, {CostType::Point, 300});
    // SelectOf goes by position in the category, so the calls below reach the song only if it is
    // the first one.
    ASSERT_EQ(Area::CurrentCategoryList().front()->id, "song01");
    Engine::SceneObject& row = *picker.Owner().FindDescendant("Row1");
    UISelectRhythmSlot& slot = *row.Get<UISelectRhythmSlot>();
    UISelectRhythm& list = *row.Parent()->Get<UISelectRhythm>();

    slot.OnButtonSelectStart(2); // not opened
    slot.OnButtonSelectStart(7); // past the song's stages
    slot.OnButtonSelectStart(-1);
    list.SelectOf(40); // past the category's songs
    // The song is locked while its stage 0 stays open, so both the row and its stage button must
    // look at the song too.
    std::erase(Record()._unlockedArea, "song01");
    list.SelectOf(0);
    slot.OnButtonSelectStart(0);
    EXPECT_FALSE(WasStarted());
    EXPECT_TRUE(Shows(Localization::Get("stillLocked")));

    Record()._unlockedArea.push_back("song01");
    // Stage 1 starts because Open(2, ...) kept the records of stages 0 and 1.
    slot.OnButtonSelectStart(1);
    EXPECT_TRUE(WasStarted());
    EXPECT_EQ(State()._stageNum, 1);
    EXPECT_EQ(Record().RecentRhythmStageIndex(), 1);
}

TEST_F(SongPicker, ADifficultyOnTheResultReplaysTheSongOnlyWhenItIsOpen)
{
    // Two records leave stages 0 and 1 open and give stage 2 none, so the same song serves for the
    // refusal and for the replay.
    Record()._areaRecord.at("song01")._records.resize(2);
    State()._currentArea = &Song();
    // The doubled braces are fmt's escape for single ones: for stage 2 the last line becomes
    // "InGameRhythmStageSlot: {_index: 2}".
    const auto replay = [this](int stage) {
        const std::string yaml = fmt::format(
            "base: Templates/Songs/Replay\nInGameRhythmStageSlot: {{_index: {}}}", stage);
        return Spawn(yaml)->Get<InGameRhythmStageSlot>();
    };

    replay(2)->StartGame();
    // The first state is asked for by name, as neither SELECT nor RELOAD may have been sent.
    EXPECT_EQ(FsmEntity::currentFsm->ActiveStateName(), "Picking");
    EXPECT_TRUE(Shows(Localization::Get("stillLocked")));

    replay(1)->OnButtonSelect();
    EXPECT_EQ(FsmEntity::currentFsm->ActiveStateName(), "RELOAD");
    EXPECT_EQ(State()._stageNum, 1);
    EXPECT_EQ(Record().RecentRhythmStageIndex(), 1);
    // The stage is remembered in two places, as the recent stage overall and within the song's own
    // record.
    EXPECT_EQ(Record().GetAreaRecord("song01")._recentSelectedStage, 1);
}

TEST_F(SongPicker, AnAdvertisementThatEndsAfterThePickerHasGoneStillOpensTheStage)
{
    AdHandler::Initialize();
    ASSERT_TRUE(RunUntil(&RewardAds::IsReady));
    Open(1, Cost::RewardAd);

    Slot(1).ViewRewardAds();
    // The picker is closed while the video is still running, so the reward has to reach the record
    // without the slot that asked for it.
    MenuManager::Instance()->CloseMenu("menuSelectRhythm");
    // Cleared after the menu has closed, so that the true below comes from the reward.
    GameCoreState::Instance()->_isUserDataChanged = false;
    RunFor(5);

    EXPECT_TRUE(IsOpen(1));
    EXPECT_TRUE(GameCoreState::Instance()->_isUserDataChanged);
    // The stage is opened but not started, since the player has left the picker by then.
    EXPECT_FALSE(WasStarted());
}

} // namespace
} // namespace OrbPackage::Climbing
