/*
 * Brings a loaded or new player record into a usable state and makes it the one that the services
 * work on. Init fixes the order: shape the lists, grant the starting content, repair whatever
 * points outside the catalogue, bind the services, then resume timers and outfit. It can run again
 * on the same record, because the grants skip what is already unlocked and the repairs change only
 * entries that do not fit. The unlock methods rely on AddUnlockedArea to tell a first unlock from
 * a repeated one.
 */
#include "game/model/player/UserData.h"

#include "framework/core/Timer.h"
#include "framework/core/util/NumberExtensions.h"
#include "game/model/areas/AreaRhythm.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/economy/ToolsRewardLadder.h"
#include "game/model/items/Item.h"
#include "game/model/player/PlayerState.h"

namespace OrbPackage::Climbing {

namespace {

template <class List>
void KeepInside(int& index, const List& list)
{
    if (!IntExtension::IsInRange(index, list))
        index = 0;
}

// SetValue is called only for an index that does not fit, so a valid choice is left untouched.
template <class List>
void KeepInside(ObservableInt& index, const List& list)
{
    if (!IntExtension::IsInRange(index.Value(), list))
        index.SetValue(0);
}

// A list that is too short is replaced as a whole, including any choices in it. A first choice of
// 4 gives 4 for the first category and 0 for the others.
void SpreadOverCategories(std::vector<int>& byCategory, int firstChoice)
{
    if (std::ssize(byCategory) >= RhythmCategory::Count)
        return;
    byCategory.assign(RhythmCategory::Count, 0);
    byCategory.front() = firstChoice;
}

} // namespace

void UserData::Init()
{
    _instance = this;
    // Every mode other than MyMusic turns into Rhythm here, so the Speed default of a new record
    // does not outlast Init.
    if (_recentSelectedGameType != GameType::MyMusic)
        _recentSelectedGameType = GameType::Rhythm;
    // Both arrays must have a slot for each category before RepairRecentChoices indexes them
    // without a check.
    SpreadOverCategories(_recentRhythmAreaIndexArr, _recentRhythmAreaIndex.Value());
    SpreadOverCategories(_recentRhythmStageIndexArr, _recentRhythmStageIndex.Value());
    // Empty entries go first, since the repair of song backgrounds dereferences every entry.
    std::erase(_myMusic, nullptr);

    GrantStartingContent();
    RepairEquipment();
    RepairRecentChoices();
    BindServices();

    // The lookup goes through MyMusicEntity, so it has to follow BindServices, which hands over
    // this record's songs.
    CheckAndResetMyMusicId();
    ResumeTimers();
    ResumeOutfit();
    // The category has been brought into range by now. It must not be published earlier, because
    // the rhythm getters use it as an index.
    if (GameState* state = GameState::Instance())
        state->_selectedRhythmCategory.SetValue(_recnetRhythmCategoryIndex.Value());
    ToolsRewardLadder::InitRewardAdSetting();
}

// Each list needs at least one entry, as `at(0)` throws on an empty one. Songs are gone through at
// every start, so one that is new to the catalogue gets its records then.
void UserData::GrantStartingContent()
{
    UnlockItem(AreaUnlockItem::AnyBackgroundId);
    for (GameType mode :
         {GameType::Speed, GameType::Match, GameType::Infinity, GameType::OnlineMatch})
        InitUnlockArea(Area::ListOfMode(mode).at(0)->id, false);
    for (const AreaRhythm* song : Area::rhythmList)
        InitUnlockRhythmArea(song->id);
    UnlockItem(Item::characterList.at(0)->id);
    UnlockItem(Item::gloveList.at(0)->id);
}

/// A record may come from a version with another catalogue. What it owns is kept, in case it goes
/// back there; only what is in use has to exist.
void UserData::RepairEquipment()
{
    if (!Item::Find<Character>(_character.Value()))
        _character.SetValue(Item::characterList.at(0)->id);
    if (!Item::Find<Glove>(_glove.Value()))
        _glove.SetValue(Item::gloveList.at(0)->id);
    if (!Item::Find<Consumable>(_recentSelectedMisc))
        _recentSelectedMisc = Item::consumableList.at(0)->id;
    std::erase_if(_accessoryList, [](const std::string& id) { return !Item::Find<Accessory>(id); });
}

void UserData::RepairRecentChoices()
{
    KeepInside(_recentSpeedAreaIndex, Area::speedList);
    KeepInside(_recentMatchAreaIndex, Area::matchList);
    KeepInside(_recentInfinityAreaIndex, Area::infinityList);
    KeepInside(_recentOnlineMatchIndex, Area::onlineMatchList);
    KeepInside(_recentOnlineMatchFeeIndex, PrefClimb::Instance()->_onlineMatchFee);
    KeepInside(_recnetRhythmCategoryIndex, Area::rhythmCatrgoryList);

    // The song is repaired before the stage, because the stage is checked against that song's own
    // stages. In a category of five songs, song 12 becomes 0, and the stage is then checked
    // against song 0.
    for (int category = 0; category < RhythmCategory::Count; ++category) {
        const auto& songs = Area::rhythmCatrgoryList.at(category);
        int& song = _recentRhythmAreaIndexArr[category];
        KeepInside(song, songs);
        KeepInside(_recentRhythmStageIndexArr[category], songs.at(song)->_rhythmStage);
    }

    for (const auto& song : _myMusic)
        if (!song->_recentBgId.empty() && !Item::Find<AreaUnlockItem>(song->_recentBgId))
            song->_recentBgId = AreaUnlockItem::AnyBackgroundId;

    // Records of areas that the catalogue does not know are left as they are. With a
    // `_maxStageNum` of 10, an ordinary area accepts stages 0 to 9, and 10 falls back to 0.
    for (auto& [areaId, record] : _areaRecord) {
        int& stage = record._recentSelectedStage;
        if (const auto* song = Area::Find<AreaRhythm>(areaId))
            KeepInside(stage, song->_rhythmStage);
        else if (const Area* area = Area::Find(areaId);
                 area && (stage < 0 || stage >= area->_maxStageNum))
            stage = 0;
    }
}

// The services work on this record's own fields rather than on copies, so it must stay alive until
// another record is bound.
void UserData::BindServices()
{
    Wallet::Instance()->Init(this);
    Flag::Instance()->Init(this);
    Mission::Init(this);
    DayPass::Init(this);
    MyMusicEntity::Init(&_myMusic);
}

void UserData::ResumeTimers() const
{
    Timer::InstallTimer();
    // Timer gets a copy, so the running timers drift apart from the saved list. It has to be in
    // place before the replay, which takes no list of its own.
    Timer::timerEntities = timerEntities;
    Timer::ReplayTimerEntity();
}

void UserData::ResumeOutfit()
{
    if (PlayerState* player = PlayerState::Main)
        player->ResumeOutfit(*this);
}

void UserData::CheckAndResetMyMusicId()
{
    if (!MyMusicEntity::GetMusicEntity(_recentMyMusicId.Value()))
        _recentMyMusicId.SetValue(NoSong);
}

void UserData::InitUnlockArea(const std::string& areaId, bool unlockAllStage)
{
    const Area* area = Area::Find(areaId);
    // This early return protects progress: the loop below overwrites stage records, and without it
    // every start would reset the first stage. It also means that `unlockAllStage` has no effect
    // on an area unlocked before.
    if (!area || !AddUnlockedArea(*area))
        return;
    const int openStages = unlockAllStage ? area->_maxStageNum : 1;
    for (int stage = 0; stage < openStages; ++stage)
        RegisterStageRecord(areaId, stage, StageRecord(true), true);
}

void UserData::InitUnlockRhythmArea(const std::string& areaId)
{
    const auto* song = Area::Find<AreaRhythm>(areaId);
    if (!song || !AddUnlockedArea(*song))
        return;
    // Stages that cost something get a record too, only a closed one, so the number of records
    // says nothing about how many stages are open.
    for (int stage = 0; stage < song->_maxStageNum; ++stage) {
        const bool isFree = song->_rhythmStage.at(stage)._unlockCost._type == CostType::Free;
        RegisterStageRecord(areaId, stage, StageRecord(isFree), true);
    }
}

/// False when it was unlocked already.
bool UserData::AddUnlockedArea(const Area& area)
{
    if (IsAreaUnlocked(area.id))
        return false;
    _unlockedArea.push_back(area.id);

    // Backgrounds are matched by the scene name, not by the area's id. Areas that share a scene
    // lead to the same background, which UnlockItem adds once; an area without one is unlocked all
    // the same.
    const auto background = std::ranges::find(Item::areaUnlockList, area.sceneName, [](Item* item) {
        return item->As<AreaUnlockItem>()->_areaId;
    });
    if (background != Item::areaUnlockList.end())
        UnlockItem((*background)->id);
    return true;
}

} // namespace OrbPackage::Climbing
