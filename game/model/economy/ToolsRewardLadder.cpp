/*
 * Moves the advertisement rungs through NotStarted, Waiting, Ready and Taken. Starting a rung sets
 * its flag and a persistent timer; ToolsEconomy::OnCompleteTimer makes it Ready, and GetRewardAd
 * pays it and starts the next. The position is not stored but found by scanning flags and timers.
 * A new day clears every rung and starts from the first.
 */
#include "game/model/economy/ToolsRewardLadder.h"

#include "engine/base/DateTime.h"
#include "framework/core/Timer.h"
#include "framework/core/util/Utility.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/economy/RandomReward.h"
#include "game/model/items/Item.h"
#include "game/model/player/UserData.h"

namespace OrbPackage::Climbing {

namespace {

constexpr int NoRung = -1;

const std::vector<RewardParamPack>& Ladder()
{
    return PrefClimb::Instance()->_videoAdReward;
}

int RungCount()
{
    return static_cast<int>(Ladder().size());
}

// The index isn't checked, so it must lie within the ladder.
bool IsInState(int rung, RewardRung::State state)
{
    return Flag::Instance()->GetFlag(Ladder()[rung].id) == state;
}

void StartRungAfter(int rung)
{
    // NoRung is -1, so passing it starts rung 0. After the last rung, or with an empty ladder,
    // nothing starts.
    if (rung + 1 < RungCount())
        ToolsRewardLadder::StartRewardAds(rung + 1);
}

} // namespace

void ToolsRewardLadder::DayPassOfVideoRewardAds(int day)
{
    if (day > 0)
        ResetRewardAdsAndStartNew();
}

void ToolsRewardLadder::InitRewardAdSetting()
{
    // A ladder has stalled when no rung is Ready and no timer runs. If rungs 0 and 1 are taken,
    // rung 2 starts, even if its flag still says Waiting.
    if (GetRewardAdGetFlagIndex() == NoRung && GetRewardAdTimerIndex() == NoRung)
        StartRungAfter(GetRewardAdClearFlagIndex());
}

int ToolsRewardLadder::GetRewardAdGetFlagIndex()
{
    for (int rung = 0; rung < RungCount(); ++rung)
        if (IsInState(rung, RewardRung::Ready))
            return rung;
    return NoRung;
}

int ToolsRewardLadder::GetRewardAdTimerIndex()
{
    for (int rung = 0; rung < RungCount(); ++rung)
        if (Timer::GetTimerEntity(RewardRung::TimerId(Ladder()[rung])).isValidate)
            return rung;
    return NoRung;
}

int ToolsRewardLadder::GetRewardAdClearFlagIndex()
{
    // Scans from the top, so the result is the furthest rung taken, and the next one follows it.
    for (int rung = RungCount() - 1; rung >= 0; --rung)
        if (IsInState(rung, RewardRung::Taken))
            return rung;
    return NoRung;
}

void ToolsRewardLadder::StartRewardAds(int rewardIndex)
{
    // An index outside the ladder throws here, before any flag or timer changes.
    const RewardParamPack& rung = Ladder().at(rewardIndex);
    Flag::Instance()->SetFlag(rung.id, RewardRung::Waiting);
    Timer::InsertTimer({.isValidate = true,
                        .id = RewardRung::TimerId(rung),
                        .duration = static_cast<float>(RewardRung::WaitSeconds(rung))},
                       false);
    // Each start overwrites the date, so it belongs to the newest rung, not to the ladder's first.
    UserData::Instance()->_recentRewardAdDate.SetValue(Engine::DateTime::Now().ToOADate());
}

void ToolsRewardLadder::ResetRewardAdsAndStartNew()
{
    for (const RewardParamPack& rung : Ladder()) {
        // Timers go first, so that none left from the old round can complete and turn a cleared
        // rung Ready.
        Timer::RemoveTimer(RewardRung::TimerId(rung));
        Flag::Instance()->SetFlag(rung.id, RewardRung::NotStarted);
    }
    StartRungAfter(NoRung);
}

void ToolsRewardLadder::GetRewardAd(int rewardIndex)
{
    const RewardParamPack& rung = Ladder().at(rewardIndex);
    GetRewardPack(rung);
    // Must follow GetRewardPack, which sets the same flag to 1, the value of Waiting.
    Flag::Instance()->SetFlag(rung.id, RewardRung::Taken);

    const double started = UserData::Instance()->_recentRewardAdDate.Value();
    // A rung started yesterday and taken today still pays, but then the whole ladder restarts,
    // which also clears the Taken flag just set.
    if (Utility::GetDayDifferent(started, Engine::DateTime::Now().ToOADate()) > 0)
        ResetRewardAdsAndStartNew();
    else
        StartRungAfter(rewardIndex);
}

void ToolsRewardLadder::GetRewardPack(const RewardParamPack& package)
{
    Flag::Instance()->SetFlag(package.id, 1);
    Wallet::Instance()->AddCredit(package.goodCost);
    for (const std::string& itemId : package.itemId) {
        // Consumables are counted in the inventory, one for each listing; other ids are unlocked
        // instead.
        if (Item::Find<Consumable>(itemId))
            UserData::Instance()->AppendToInventory(itemId, 1);
        else
            UserData::Instance()->UnlockItem(itemId);
    }
    for (const std::string& flag : package.flagSetup)
        Flag::Instance()->SetFlag(flag, 1);
}

} // namespace OrbPackage::Climbing
