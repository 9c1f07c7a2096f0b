/*
 * Checks that the player's record comes back whole after restarts, cloud copies, failed saves,
 * damaged files and changes of catalogue. Tests write straight into the live record that Record()
 * returns, call GameCoreState::MarkChanged so that the change counts as unsaved, and let Restart
 * save it and load it again. Values that are set but not marked are lost at that point, which some
 * tests rely on. The fixture's helpers fill the record with telling values and turn it into a text
 * that can be compared before and after.
 */
#include "engine/base/DateTime.h"
#include "engine/services/Storage.h"
#include "framework/services/save/FileManager.h"
#include "game/model/areas/AreaRhythm.h"
#include "game/model/player/PrefStandard.h"
#include "tests/support/ModelTest.h"

namespace OrbPackage::Climbing {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class PlayerRecord : public Testing::ModelTest {
protected:
    // Puts entries into the record's collections through the game's own calls where there are any,
    // and directly elsewhere. The direct writes do not mark the record, so MarkChanged closes the
    // method; FillEveryValue adds the plain values before that.
    static void FillEveryCollection()
    {
        UserData& record = Record();
        // Above 4,294,967,295, so coins squeezed into 32 bits anywhere on the way to disk and back
        // would show as a different number.
        record._point.SetValue(5'000'000'000);
        Flag::Instance()->SetFlag("tipPow", 1);
        Mission::SetStep("missionD01", 7);
        record.AppendToInventory("bs01", 2);
        record._accessoryList = {"ac02"};
        Item::Find("ch01")->UpgradeBoost(1);

        auto song = std::make_shared<MyMusicEntity>();
        // The Korean name checks that text outside ASCII survives. After the restart the title is
        // expected to be the bare file name, without folder or extension.
        song->_filePath = "/music/노래.mp3";
        MyMusicEntity::Assign(song);
        // The id is read only once Assign has taken the song in; the restart test later looks the
        // same song up under id 1.
        record._recentMyMusicId.SetValue(song->_id);
        record._recentSelectedGameType = GameType::MyMusic;
        record.SetRecentRhythmAreaIndex(2);

        StageRecord stage(true);
        stage._bestTime = 12.5f;
        stage._contents = GradeA;
        record.RegisterStageRecord("song02", 1, stage, true);
        record._areaRecord.at("song02")._recentSelectedStage = 1;
        // Fits an unsigned 32-bit number but not a signed one, whose limit is 2,147,483,647, so a
        // score read back as int would turn out wrong.
        record._areaRecord.at("speed01")._totalScore = 3'000'000'000;
        FillEveryValue();
        GameCoreState::MarkChanged();
    }

    /// Dates with more digits than a float keeps, and every choice away from its default.
    static void FillEveryValue()
    {
        UserData& record = Record();
        record._playerGrade.SetValue(3);
        record._cashPoint.SetValue(12);
        record._point2.SetValue(345);
        // Near 46,000 a float moves in steps of 1/256, so this date would come back as 46,000.125.
        // The three dates differ in their whole days and the four counts below run from 1 to 4, so
        // two members swapped on loading would show as well.
        record._recentPlayTime.SetValue(46'000.123456789);
        record._recentLuckyWheelTime = 46'001.123456789;
        record._luckyWheelAvailableCount = 1;
        record._luckyWheelRewardAdAvailableCount = 2;
        record._recentRandomBoxTime = 46'002.123456789;
        record._randomBoxAvailableCount = 3;
        record._randomBoxRewardAdAvailableCount = 4;
        record._recentOnlineMatchIndex.SetValue(12);
        record._recentOnlineMatchFeeIndex.SetValue(3);
        record._recentSpeedAreaIndex.SetValue(2);
        record._recentMatchAreaIndex.SetValue(3);
        record._recentInfinityAreaIndex.SetValue(4);
        record._recentRhythmStageIndex.SetValue(1);
        record._recnetRhythmCategoryIndex.SetValue(1);
        record._recentRhythmStageIndexArr = {1, 2};
        record._recentMyMusicSortType.SetValue(2);
        record._recentMyMusicSortOrder.SetValue(true);
        record._totalOnlineMatchEarnedCoin = 4'000'000'000;
    }

    /// All that is saved, but for the timers' places on this run's clock.
    static std::string Snapshot()
    {
        // Writing the record to bytes and reading it back gives a separate copy, so the timers can
        // be zeroed here while the live ones keep their times. The copy is then serialized, which
        // lets two records be compared as plain strings.
        const auto copy =
            FileManager::ByteArrayToObject<UserData>(FileManager::ToByteArray(Record()));
        for (TimerEntity& timer : copy->timerEntities)
            timer.realStartTime = timer.realEndTime = 0;
        return FileManager::Serialize(*copy);
    }

    // Leaves a known balance on disk. A test can then change the live value without marking it and
    // expect this balance again after Restart.
    static void SaveCoins(int coins)
    {
        Record()._point.SetValue(coins);
        GameCoreState::MarkChanged();
        GameCoreState::SaveUserData();
    }
};

TEST_F(PlayerRecord, AFirstStartGivesTheStartingContentOnce)
{
    const auto shipped = FileManager::ReadFileBodyFromResources<UserData>(GameCoreState::SavePath);
    // The shipped record is dereferenced from here on, so a missing resource has to end the test
    // at once, which EXPECT_TRUE would not do.
    ASSERT_TRUE(shipped);
    EXPECT_GT(shipped->_point.Value(), 0);
    EXPECT_TRUE(shipped->timerEntities.empty());
    EXPECT_EQ(Record()._point.Value(), shipped->_point.Value());

    // Init runs on a record that already has its starting content, so anything it handed out a
    // second time would appear twice in the exact lists below.
    Record().Init();
    EXPECT_EQ(Record()._character.Value(), "ch01");
    EXPECT_EQ(Record()._glove.Value(), "gv01");
    EXPECT_THAT(Record()._unlockedItem,
                ElementsAre("myMusicArea-00", "myMusicArea-01", "ch01", "gv01"));
    EXPECT_THAT(Record()._unlockedArea,
                IsSupersetOf({"speed01", "match01", "infinity01", "online01"}));
    // Four areas are named above and each rhythm area adds one. The superset check alone would let
    // duplicates or extra areas pass; the size rules them out.
    EXPECT_EQ(Record()._unlockedArea.size(), 4 + Area::rhythmList.size());
    EXPECT_THAT(Record().GetAreaRecord("speed01")._records, ElementsAre(StageRecord(true)));
    EXPECT_EQ(Record().GetAvailableStageMaxIndex("song02"), 2);
    EXPECT_EQ(Record()._recentMyMusicId.Value(), UserData::NoSong);
}

TEST_F(PlayerRecord, SurvivesARestartAndACloudRoundTrip)
{
    FillEveryCollection();
    GameCoreState::SaveUserData();
    // Taken after the save and before the restart, so it describes what the next start must load.
    // The same text serves again for the cloud copy.
    const std::string before = Snapshot();

    Restart();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(MyMusicEntity::GetMusicEntity(1)->GetTitle(), "노래");

    const Engine::Bytes uploaded = FileManager::ToByteArray(Record());
    // Changes both the live and the stored record after the upload. Were InstallUserData to do
    // nothing, the snapshot would hold 1 coin instead of 5,000,000,000.
    SaveCoins(1);
    GameCoreState::Instance()->InstallUserData(FileManager::ByteArrayToObject<UserData>(uploaded));
    EXPECT_EQ(Snapshot(), before);

    // Earning one coin after the installation shows that the wallet works on the installed record.
    // If it still paid into the replaced one, the restart would bring back 5,000,000,000 without
    // the extra coin.
    Wallet::Instance()->AddCredit(CostType::Point, 1);
    GameCoreState::MarkChanged();
    Restart();
    EXPECT_EQ(Record()._point.Value(), 5'000'000'001);
}

// Compares the header of the byte stream with a spelled-out list, because saves already on
// players' devices depend on it. A new member needs its name at the matching place in the list and
// the count of 41 raised by one.
TEST_F(PlayerRecord, StoresItsMembersInTheOrderOfExistingSaves)
{
    const Engine::Bytes stream = FileManager::ToByteArray(Record());
    const std::string names =
        "_playerGrade _cashPoint _point2 _point _flagEntity _mission _recentPlayTime "
        "_recentRewardAdDate timerEntities _inventory _unlockedItem _unlockedArea _character "
        "_glove "
        "_accessoryList _recentSelectedMisc _recentLuckyWheelTime _luckyWheelAvailableCount "
        "_luckyWheelRewardAdAvailableCount _recentRandomBoxTime _randomBoxAvailableCount "
        "_randomBoxRewardAdAvailableCount _upgradeRecordDict _myMusic _recentOnlineMatchIndex "
        "_recentOnlineMatchFeeIndex _recentSelectedGameType _recentSpeedAreaIndex "
        "_recentMatchAreaIndex _recentInfinityAreaIndex _recentRhythmAreaIndex "
        "_recentRhythmStageIndex _recnetRhythmCategoryIndex _recentRhythmAreaIndexArr "
        "_recentRhythmStageIndexArr _recentMyMusicId _recentMyMusicSortType "
        "_recentMyMusicSortOrder "
        "_totalOnlineMatchEarnedCoin _areaRecord _carriedBoosts";
    // A class record is its name, a 32-bit count, and each member's name after its length.
    std::string expected = std::string("OrbPackage.Climbing.UserData") + std::string({41, 0, 0, 0});
    // One byte holds the length: "_glove" becomes the byte 6 followed by its six letters. That
    // works here because the names are all far shorter than 128 characters.
    for (const std::string& name : Engine::Text::Split(names, " "))
        expected += static_cast<char>(name.size()) + name;
    // The class name may start anywhere in the stream, so the bytes in front of it are left
    // unchecked.
    EXPECT_NE(stream.find(expected), stream.npos);
}

TEST_F(PlayerRecord, ABoostBoughtStraightIntoASlotIsStillCarriedAfterARestart)
{
    // The boost goes directly into the player's slot and bypasses the inventory. After the restart
    // it must be carried again while the stock stays at 0, otherwise one purchase would count
    // twice.
    Player()._consumable.emplace_back(Item::Find<Consumable>("bs02"));
    GameCoreState::MarkChanged();
    Restart();
    EXPECT_THAT(Player().CarriedIds(), ElementsAre("bs02"));
    EXPECT_EQ(Record().GetInventoryProperty("bs02")._quantity, 0);

    // A record of another catalogue, or of more slots: what cannot be carried is kept in stock.
    Record()._carriedBoosts = {"bs01", "bs03", "bs99"};
    // Three ids go in and three come out: bs01 takes the slot, bs03 and bs99 each become one piece
    // in stock.
    Record().Init();
    EXPECT_THAT(Player().CarriedIds(), ElementsAre("bs01"));
    EXPECT_EQ(Record().GetInventoryProperty("bs03")._quantity, 1);
    EXPECT_EQ(Record().GetInventoryProperty("bs99")._quantity, 1);
}

TEST_F(PlayerRecord, QuittingSavesOnlyWhatWasMarkedAsChanged)
{
    SaveCoins(10);
    // SetValue does not mark the record, so Restart drops the 20 and loads the saved 10. The 30
    // further down differs only by the mark.
    Record()._point.SetValue(20);
    Restart();
    EXPECT_EQ(Record()._point.Value(), 10);

    Record()._point.SetValue(30);
    GameCoreState::MarkChanged();
    Restart();
    EXPECT_EQ(Record()._point.Value(), 30);
}

TEST_F(PlayerRecord, AFailedSaveIsTriedAgain)
{
    // Without a folder the save of 77 cannot succeed. The record has to stay marked as changed,
    // because the second SaveUserData gets no new mark and relies on the one left behind.
    Engine::Storage::SetFolder({});
    SaveCoins(77);
    Engine::Storage::SetFolder(options.dataFolder);
    GameCoreState::SaveUserData();
    EXPECT_FALSE(GameCoreState::Instance()->_isUserDataChanged);
    Restart();
    EXPECT_EQ(Record()._point.Value(), 77);
}

TEST_F(PlayerRecord, ADamagedSaveOrOneOfAnotherRecordFallsBackToTheBackup)
{
    // Builds a well-formed file whose body is another FileData instead of a UserData. It can be
    // decoded, so only a check of the body's type can reject it.
    const auto anotherRecord = [] {
        FileData envelope(std::make_shared<FileData>());
        FileManager::WriteFileDataToPath(Engine::Storage::PathOf("userData.bytes"), envelope);
    };
    // Wrapping both lambdas in std::function gives the list a single element type. Each round
    // saves 55 anew, as the round before spoiled the main file, and the expected 55 can then come
    // only from the backup.
    for (const auto& spoil :
         {std::function<void()>([] { Engine::Storage::Write("userData.bytes", "damaged"); }),
          std::function<void()>(anotherRecord)}) {
        SaveCoins(55);
        Restart();
        Restart(spoil);
        EXPECT_EQ(Record()._point.Value(), 55);
    }
}

TEST_F(PlayerRecord, AStartLeavesTheBackupAsTheLastSaveLeftIt)
{
    SaveCoins(55);
    const auto backup = Engine::Storage::Read("userData_backup.bytes");
    // Two absent files would compare equal at the end, so the backup must be known to exist first.
    ASSERT_TRUE(backup);

    // A record without a seal, as an older game wrote it, reads, but might be damaged unseen.
    Record()._point.SetValue(99);
    const SaveSettings& settings = SaveSettings::Current();
    // Goes to Storage directly, since SaveUserData would refresh the backup too. The 99 is not
    // marked as changed, so this write alone brings it to disk; the backup must still hold the
    // bytes of the save with 55.
    Engine::Storage::Write(
        "userData.bytes",
        Engine::Codec::EncryptDes(FileManager::ToByteArray(*FileManager::GetFileData("userData")),
                                  settings.encryptKey1, settings.encryptKey2));
    Restart();
    EXPECT_EQ(Record()._point.Value(), 99);
    EXPECT_EQ(Engine::Storage::Read("userData_backup.bytes"), backup);
}

TEST_F(PlayerRecord, ChoicesThatTheCatalogueLacksFallBackToTheStarters)
{
    UserData& old = Record();
    // The unknown character is unlocked as well as chosen. Only the choice falls back to ch01; the
    // unlock is kept in the record.
    old.UnlockItem("ch99");
    old._character.SetValue("ch99");
    // An id with the characters' prefix stands in the glove's place, so the glove falls back to
    // gv01.
    old._glove.SetValue("ch02");
    old._accessoryList = {"ac99", "ac01"};
    // Of the three indices set here, 40 and -1 lie outside their lists and become 0, while 1 is
    // valid and has to be left alone.
    old._recentSpeedAreaIndex.SetValue(40);
    old._recentMatchAreaIndex.SetValue(1);
    old._recentOnlineMatchFeeIndex.SetValue(-1);
    old._recnetRhythmCategoryIndex.SetValue(2);
    // An empty array is rebuilt from the single index set next: 3 goes to the first category and
    // the second starts at 0, giving {3, 0}. In the stage array only the impossible 9 is replaced,
    // so {9, 1} becomes {0, 1}.
    old._recentRhythmAreaIndexArr = {};
    old._recentRhythmAreaIndex.SetValue(3);
    old._recentRhythmStageIndexArr = {9, 1};
    auto song = std::make_shared<MyMusicEntity>();
    song->_recentBgId = "myMusicArea-99";
    MyMusicEntity::Assign(song);
    GameCoreState::MarkChanged();
    Restart();

    // Fetched again because loading may have put another object in place of the one that old
    // refers to.
    const UserData& record = Record();
    EXPECT_EQ(record._character.Value(), "ch01");
    EXPECT_EQ(record._glove.Value(), "gv01");
    EXPECT_TRUE(record.IsItemUnlocked("ch99"));
    EXPECT_THAT(record._accessoryList, ElementsAre("ac01"));
    EXPECT_EQ(record._recentSpeedAreaIndex.Value(), 0);
    EXPECT_EQ(record._recentMatchAreaIndex.Value(), 1);
    EXPECT_EQ(record._recentOnlineMatchFeeIndex.Value(), 0);
    EXPECT_EQ(State()._selectedRhythmCategory.Value(), 0);
    EXPECT_THAT(record._recentRhythmAreaIndexArr, ElementsAre(3, 0));
    EXPECT_THAT(record._recentRhythmStageIndexArr, ElementsAre(0, 1));
    EXPECT_EQ(record._myMusic.at(0)->_recentBgId, AreaUnlockItem::AnyBackgroundId);
}

TEST_F(PlayerRecord, AStockKeepsItsEntryAndDatesOnlyItsTopUps)
{
    Record().AppendToInventory("bs03", 2);
    EXPECT_EQ(Record().GetInventoryProperty("bs03"), (InventoryProperty{"bs03", 2, 0}));
    Record().AppendToInventory("bs03", 3);
    // The first append left the start time at 0; the top-up sets it. These dates count days, so
    // 1e-6 allows about 0.09 seconds between the append and this check.
    EXPECT_NEAR(Record().GetInventoryProperty("bs03")._startTime,
                Engine::DateTime::Now().ToOADate(), 1e-6);

    // Asking for 6 of 5 must fail without taking any, which the later removal of exactly 5
    // confirms. The entry then stays in the list with quantity 0, and the refused removal of bs04
    // has not created one.
    EXPECT_FALSE(Record().RemoveFromInventory("bs03", 6));
    EXPECT_FALSE(Record().RemoveFromInventory("bs04", 1));
    EXPECT_TRUE(Record().RemoveFromInventory("bs03", 5));
    EXPECT_EQ(Record().GetInventoryProperty("bs03")._quantity, 0);
    EXPECT_THAT(Record()._inventory, testing::SizeIs(1));
    EXPECT_EQ(Record().GetInventoryProperty("bs04"), InventoryProperty::Null);
}

TEST_F(PlayerRecord, ASongsTotalCountsItsChallengeAndItsChoicesAreKeptByCategory)
{
    const auto& song = *Area::Find<AreaRhythm>("song02");
    ASSERT_TRUE(song.HasChallangeStage());
    StageRecord best;
    best._bestScore = 700;
    // No other score is registered, so a total that skipped the index _maxStageNum would read 0
    // instead of 700.
    Record().RegisterStageRecord(song.id, song._maxStageNum, best, true);
    EXPECT_EQ(Record().GetTotalRhythmScore(), 700);

    std::vector<int> heard;
    Record()._onRhythmAreaIndexChange.Add(&Record(), [&](int index) { heard.push_back(index); });
    Record()._recentRhythmAreaIndexArr = {0, 0};
    // The category has to be chosen before the index is set, as it decides the slot: category 1
    // turns {0, 0} into {0, 2}, category 0 would give {2, 0}. The listener hears the 2 once and
    // nothing from the category change.
    State()._selectedRhythmCategory.SetValue(1);
    Record().SetRecentRhythmAreaIndex(2);
    EXPECT_THAT(Record()._recentRhythmAreaIndexArr, ElementsAre(0, 2));
    EXPECT_THAT(heard, ElementsAre(2));
}

TEST_F(PlayerRecord, AStartRemembersOnlyTheModesThatTheLobbyOpensOn)
{
    // The first element names std::pair so that the list's type can be deduced; the bare braces
    // after it follow that type.
    for (const auto& [stored, started] : {std::pair{GameType::Infinity, GameType::Rhythm},
                                          {GameType::Speed, GameType::Rhythm},
                                          {GameType::MyMusic, GameType::MyMusic}}) {
        Record()._recentSelectedGameType = stored;
        Record().Init();
        EXPECT_EQ(Record()._recentSelectedGameType, started);
    }
}

TEST_F(PlayerRecord, SettingsOutliveARestartAndResetToTheDevicesLanguage)
{
    PrefStandard& settings = *PrefStandard::Instance();
    settings.volumeMaster = 0.5f;
    settings.volumeBGM = 0.25f;
    settings.volumeEffect = 0.75f;
    settings.language = "korean";
    settings.handSide = 1;
    settings.sync = 0.04f;
    // Settings are stored by their own call, so no MarkChanged is needed for them.
    settings.SavePref();
    Restart();

    PrefStandard& kept = *PrefStandard::Instance();
    EXPECT_EQ(std::tuple(kept.volumeMaster, kept.volumeBGM, kept.volumeEffect, kept.language,
                         kept.handSide, kept.sync),
              std::tuple(0.5f, 0.25f, 0.75f, "korean", 1, 0.04f));
    // A trap for the reset: the language must come from GetDefaultLanguage and not from
    // languageDef, whereas the other values compared below return to their Def members.
    kept.languageDef = "korean";
    kept.ResetPref();
    Restart();
    const PrefStandard& reset = *PrefStandard::Instance();
    EXPECT_EQ(reset.language, PrefBase::GetDefaultLanguage());
    EXPECT_EQ(std::tuple(reset.volumeBGM, reset.handSide, reset.sync),
              std::tuple(reset.volumeBGMDef, reset.handSideDef, reset.syncDef));
}

TEST_F(PlayerRecord, AStageRecordIsOverwrittenOnlyWhenAsked)
{
    const StageRecord open(true);
    const StageRecord closed;
    // Index 3 lies beyond the single open record of the area, so the list grows to four and the
    // gap is filled with closed ones. The second call meets an existing record at index 0 and,
    // without permission to overwrite, leaves it open.
    Record().RegisterStageRecord("speed01", 3, open, false);
    Record().RegisterStageRecord("speed01", 0, closed, false);
    EXPECT_THAT(Record().GetAreaRecord("speed01")._records,
                ElementsAre(open, closed, closed, open));
}

} // namespace
} // namespace OrbPackage::Climbing
