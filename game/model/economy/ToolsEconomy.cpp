/*
 * Applies the economy's shared rules to the player record, the flags and the missions. The trophy
 * walk unlocks items and passes each to ApplyUnlock, which may open an area through UnlockArea and
 * so complete a mission. Timer completion feeds the advertisement ladder by turning a rung Ready,
 * and refreshes the climb's stats when a boost ends. The two count resets refill only what is
 * empty. Just the trophy functions mark the record as changed here; after the others that is up to
 * the caller.
 */
#include "game/model/economy/ToolsEconomy.h"

#include "game/model/Tools.h"

#include "engine/base/DateTime.h"
#include "framework/core/util/Utility.h"
#include "game/model/areas/AreaRhythm.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/economy/MissionExtension.h"
#include "game/model/economy/RandomReward.h"
#include "game/model/items/Item.h"
#include "game/model/player/GameCoreState.h"
#include "game/model/player/UserData.h"

namespace OrbPackage::Climbing {

namespace {

bool IsOnAnEarlierDay(double date)
{
    return Utility::GetDayDifferent(date, Engine::DateTime::Now().ToOADate()) > 0;
}

// Each entry of the list must be a Consumable, since the cast result is used without a test.
bool IsTimeBoostTimer(int timerId)
{
    return std::ranges::any_of(Item::timeConsumableList, [timerId](Item* boost) {
        return boost->As<Consumable>()->_timerId == timerId;
    });
}

/// What an item of the trophy road brings besides itself.
void ApplyUnlock(Item& item)
{
    // A license can only raise the grade: with grade 3, a license for 2 changes nothing.
    ObservableInt& grade = UserData::Instance()->_playerGrade;
    if (const auto* key = item.As<AreaUnlockItem>())
        ToolsEconomy::UnlockArea(key->_areaId, key->_areaType);
    if (const auto* license = item.As<GradeLicense>();
        license && license->_licenseNum > grade.Value())
        grade.SetValue(license->_licenseNum);
}

// Runs as a coroutine that keeps a reference to the climb across the wait, so the climb must live
// until the end of the frame.
Engine::Sequence TimeBoostEnd(GameState& climb)
{
    // The timer is still listed while it completes, so the stats would still count the boost.
    co_await Engine::EndOfFrame();
    climb._OnSelectedItemChange.Raise();
}

} // namespace

void ToolsEconomy::OnCompleteTimer(const TimerEntity& timer)
{
    // The loop doesn't stop at a match, so rungs that share a timer id all become Ready.
    for (const RewardParamPack& rung : PrefClimb::Instance()->_videoAdReward)
        if (RewardRung::TimerId(rung) == timer.id)
            Flag::Instance()->SetFlag(rung.id, RewardRung::Ready);
    // The sequence needs the Tools instance to run on; without one the refresh is skipped.
    if (Tools::Instance() && IsTimeBoostTimer(timer.id))
        Tools::Instance()->StartSequence(TimeBoostEnd(*GameState::Instance()));
}

// Resets every daily mission, however many days have passed.
void ToolsEconomy::DayPassOfDailyMission(int /*passDay*/)
{
    for (const MissionEntity* mission : MissionEntity::dailyMission)
        Mission::ResetStep(mission->id);
}

void ToolsEconomy::CheckAndResetLuckWheelCount()
{
    UserData& record = *UserData::Instance();
    // All three conditions must hold. One spin left over from yesterday blocks the refill, and so
    // does a session without a played climb.
    if (record._luckyWheelAvailableCount > 0 || !IsOnAnEarlierDay(record._recentLuckyWheelTime) ||
        GameState::Instance()->_gamePlayCountAfterStartup <= 0)
        return;
    const PrefClimb& balance = *PrefClimb::Instance();
    // Counts are set, not added to, so days missed don't pile up. The advertisement count is
    // refilled along with the main one, whatever it still holds.
    record._luckyWheelAvailableCount = balance._luckyWheelRechargePerDay;
    record._luckyWheelRewardAdAvailableCount = balance._luckWheelRewardAdRechargePerDay;
}

void ToolsEconomy::CheckAndResetRandomBoxCount()
{
    UserData& record = *UserData::Instance();
    // Unlike the wheel, the box doesn't wait for a climb to be played.
    if (record._randomBoxAvailableCount > 0 || !IsOnAnEarlierDay(record._recentRandomBoxTime))
        return;
    const PrefClimb& balance = *PrefClimb::Instance();
    record._randomBoxAvailableCount = balance._randomBoxRechargePerDay;
    record._randomBoxRewardAdAvailableCount = balance._randomBoxRewardAdRechargePerDay;
}

bool ToolsEconomy::UnlockArea(const std::string& id, GameType type)
{
    UserData& record = *UserData::Instance();
    // Keeps ids unique in the unlocked list, and keeps a repeated call from registering the first
    // stage again.
    if (record.IsAreaUnlocked(id))
        return false;
    record._unlockedArea.push_back(id);
    record.RegisterStageRecord(id, 0, StageRecord(true), true);
    if (const auto mission = MissionIds::ForUnlocking(id, type))
        Mission::SetStep(*mission, 1);
    return true;
}

std::vector<std::string> ToolsEconomy::CheckTrophyAndUnlockItem()
{
    UserData& record = *UserData::Instance();
    std::vector<std::string> unlocked;
    for (Item* item : Item::trophyUnlockItemList) {
        // Skips instead of stopping, so the list need not be sorted by cost. The cost is a
        // threshold and isn't spent: a balance of 100 unlocks every item that costs up to 100.
        if (record.IsItemUnlocked(item->id) || record._point2.Value() < item->_trophyUnlockCost)
            continue;
        unlocked.push_back(item->id);
        record.UnlockItem(item->id);
        ApplyUnlock(*item);
    }
    // Unsaved, an unlock would be found and announced again at the next start.
    if (!unlocked.empty())
        GameCoreState::MarkChanged();
    return unlocked;
}

void ToolsEconomy::PayTrophyGiftOnce(const std::string& id)
{
    const TrophyGift* gift = Item::Find<TrophyGift>(id);
    // The gift's own id doubles as its flag id, and any nonzero value blocks payment.
    if (!gift || Flag::Instance()->GetFlag(id) != 0)
        return;
    gift->GetTrophyReward();
    GameCoreState::MarkChanged();
}

std::string ToolsEconomy::IntGradeToString(int grade)
{
    switch (grade) {
    case GradeC:
        return "C";
    case GradeB:
        return "B";
    case GradeA:
        return "A";
    case GradeS:
        return "S";
    default:
        return "";
    }
}

} // namespace OrbPackage::Climbing
