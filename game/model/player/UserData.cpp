/*
 * Registers the player record's fields for saving and handles ownership, consumables and the last
 * rhythm choices. Owned ids sit in plain vectors searched from the front, so code that adds one
 * has to keep duplicates out itself. The methods alter the record in memory only: apart from flag
 * changes, which come through OnFlagsChanged, the caller has to tell GameCoreState that there is
 * something to save. The rhythm choices need a live GameState for the category and the arrays that
 * Init sizes.
 */
#include "game/model/player/UserData.h"

#include "engine/base/DateTime.h"
#include "engine/content/TypeBuilder.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/GameCoreState.h"

#include <algorithm>

namespace OrbPackage::Climbing {

namespace {

bool Holds(const std::vector<std::string>& ids, const std::string& id)
{
    return std::ranges::find(ids, id) != ids.end();
}

// GameState must exist by now, as its instance is used without a null check. The category is read
// afresh at each call, so the same getter can answer differently once another category is
// selected.
int ShownCategory()
{
    return GameState::Instance()->_selectedRhythmCategory.Value();
}

} // namespace

void UpgradeRecord::Describe(Engine::TypeBuilder<UpgradeRecord>& type)
{
    type.Tag(SaveAs::Class);
    type.Field("_chaID", &UpgradeRecord::_chaID);
    type.Field("_upgradeStep", &UpgradeRecord::_upgradeStep).Tagged(SaveAs::Array);
}

// Stands for an id that has no stock: its quantity and start time are 0.
const InventoryProperty InventoryProperty::Null;

void InventoryProperty::Describe(Engine::TypeBuilder<InventoryProperty>& type)
{
    type.Field("_id", &InventoryProperty::_id);
    type.Field("_quantity", &InventoryProperty::_quantity);
    type.Field("_startTime", &InventoryProperty::_startTime);
}

void UserData::Describe(Engine::TypeBuilder<UserData>& type)
{
    type.Field("_playerGrade", &UserData::_playerGrade);
    type.Field("_cashPoint", &UserData::_cashPoint);
    type.Field("_point2", &UserData::_point2);
    type.Field("_point", &UserData::_point);
    type.Field("_flagEntity", &UserData::_flagEntity).Tagged(SaveAs::Array);
    type.Field("_mission", &UserData::_mission);
    type.Field("_recentPlayTime", &UserData::_recentPlayTime);
    type.Field("_recentRewardAdDate", &UserData::_recentRewardAdDate);
    type.Field("timerEntities", &UserData::timerEntities).Tagged(SaveAs::Array);
    type.Field("_inventory", &UserData::_inventory);
    type.Field("_unlockedItem", &UserData::_unlockedItem);
    type.Field("_unlockedArea", &UserData::_unlockedArea);
    type.Field("_character", &UserData::_character);
    type.Field("_glove", &UserData::_glove);
    type.Field("_accessoryList", &UserData::_accessoryList);
    type.Field("_recentSelectedMisc", &UserData::_recentSelectedMisc);
    type.Field("_recentLuckyWheelTime", &UserData::_recentLuckyWheelTime);
    type.Field("_luckyWheelAvailableCount", &UserData::_luckyWheelAvailableCount);
    type.Field("_luckyWheelRewardAdAvailableCount", &UserData::_luckyWheelRewardAdAvailableCount);
    type.Field("_recentRandomBoxTime", &UserData::_recentRandomBoxTime);
    type.Field("_randomBoxAvailableCount", &UserData::_randomBoxAvailableCount);
    type.Field("_randomBoxRewardAdAvailableCount", &UserData::_randomBoxRewardAdAvailableCount);
    type.Field("_upgradeRecordDict", &UserData::_upgradeRecordDict);
    type.Field("_myMusic", &UserData::_myMusic);
    type.Field("_recentOnlineMatchIndex", &UserData::_recentOnlineMatchIndex);
    type.Field("_recentOnlineMatchFeeIndex", &UserData::_recentOnlineMatchFeeIndex);
    type.Field("_recentSelectedGameType", &UserData::_recentSelectedGameType);
    type.Field("_recentSpeedAreaIndex", &UserData::_recentSpeedAreaIndex);
    type.Field("_recentMatchAreaIndex", &UserData::_recentMatchAreaIndex);
    type.Field("_recentInfinityAreaIndex", &UserData::_recentInfinityAreaIndex);
    type.Field("_recentRhythmAreaIndex", &UserData::_recentRhythmAreaIndex);
    type.Field("_recentRhythmStageIndex", &UserData::_recentRhythmStageIndex);
    // The spelling is part of the save format, so a corrected name would no longer match existing
    // saves.
    type.Field("_recnetRhythmCategoryIndex", &UserData::_recnetRhythmCategoryIndex);
    type.Field("_recentRhythmAreaIndexArr", &UserData::_recentRhythmAreaIndexArr)
        .Tagged(SaveAs::Array);
    type.Field("_recentRhythmStageIndexArr", &UserData::_recentRhythmStageIndexArr)
        .Tagged(SaveAs::Array);
    type.Field("_recentMyMusicId", &UserData::_recentMyMusicId);
    type.Field("_recentMyMusicSortType", &UserData::_recentMyMusicSortType);
    type.Field("_recentMyMusicSortOrder", &UserData::_recentMyMusicSortOrder);
    type.Field("_totalOnlineMatchEarnedCoin", &UserData::_totalOnlineMatchEarnedCoin);
    type.Field("_areaRecord", &UserData::_areaRecord);
    type.Field("_carriedBoosts", &UserData::_carriedBoosts);
}

// MyMusicEntity holds a bare pointer to the song list of the record in use. It is cleared only
// while it still points here: once another record has been bound, destroying this one must leave
// that binding alone.
UserData::~UserData()
{
    if (MyMusicEntity::list == &_myMusic)
        MyMusicEntity::Init(nullptr);
}

bool UserData::IsAreaUnlocked(const std::string& areaId) const
{
    return Holds(_unlockedArea, areaId);
}

bool UserData::IsItemUnlocked(const std::string& itemId) const
{
    return Holds(_unlockedItem, itemId);
}

// Without a GameCoreState the change stays in the record but is not marked for saving.
void UserData::OnFlagsChanged()
{
    if (GameCoreState::Instance())
        GameCoreState::MarkChanged();
}

void UserData::UnlockItem(const std::string& itemId)
{
    if (!IsItemUnlocked(itemId))
        _unlockedItem.push_back(itemId);
}

bool UserData::HasAccessory(const std::string& itemId) const
{
    return Holds(_accessoryList, itemId);
}

// The result is a copy, so changing it does not touch the stock in the record.
InventoryProperty UserData::GetInventoryProperty(const std::string& id) const
{
    const auto stock = std::ranges::find(_inventory, id, &InventoryProperty::_id);
    return stock == _inventory.end() ? InventoryProperty::Null : *stock;
}

void UserData::AppendToInventory(const std::string& id, int quantity)
{
    const auto stock = std::ranges::find(_inventory, id, &InventoryProperty::_id);
    if (stock == _inventory.end()) {
        // The start time stays 0 for a new stock; only a later top-up stamps it. Adding 3 and then
        // 2 of an id gives a quantity of 5 and the time of the second call.
        _inventory.push_back({id, quantity});
        return;
    }
    stock->_quantity += quantity;
    stock->_startTime = Engine::DateTime::Now().ToOADate();
}

bool UserData::RemoveFromInventory(const std::string& id, int quantity)
{
    if (!HasEnoughInInventory(id, quantity))
        return false;
    // The check above has proved that the entry exists, so the search result can be used directly.
    // A stock that falls to 0 keeps its entry, and the next top-up therefore counts as a later one
    // and sets the time.
    std::ranges::find(_inventory, id, &InventoryProperty::_id)->_quantity -= quantity;
    return true;
}

// Exactly enough counts as enough: a stock of 3 covers a request for 3 but not for 4. An id
// without an entry fails even for a quantity of 0.
bool UserData::HasEnoughInInventory(const std::string& id, int quantity) const
{
    const auto stock = std::ranges::find(_inventory, id, &InventoryProperty::_id);
    return stock != _inventory.end() && stock->_quantity >= quantity;
}

// The checked access throws when the array has no slot for the category, as before Init has sized
// it.
int UserData::RecentRhythmAreaIndex() const
{
    return _recentRhythmAreaIndexArr.at(ShownCategory());
}

// Writes only the slot of the shown category and leaves the single `_recentRhythmAreaIndex` as it
// was. Listeners are told after the write, so they can read the new value back, and they are told
// even when the index is the same as before.
void UserData::SetRecentRhythmAreaIndex(int index)
{
    _recentRhythmAreaIndexArr.at(ShownCategory()) = index;
    _onRhythmAreaIndexChange.Raise(index);
}

int UserData::RecentRhythmStageIndex() const
{
    return _recentRhythmStageIndexArr.at(ShownCategory());
}

// Listeners get the stage index alone; the category it belongs to is the one selected in GameState
// at that moment.
void UserData::SetRecentRhythmStageIndex(int index)
{
    _recentRhythmStageIndexArr.at(ShownCategory()) = index;
    _onRhythmStageIndexChange.Raise(index);
}

} // namespace OrbPackage::Climbing
