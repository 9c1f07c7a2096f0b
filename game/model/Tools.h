#pragma once

#include "engine/scene/Sequence.h"
#include "framework/core/TimerEntity.h"
#include "framework/core/data/ModelOnScene.h"
#include "framework/core/meta/RewardPack.h"
#include "game/model/GameType.h"

#include <string>
#include <vector>

namespace OrbPackage::Climbing {

/// Work that screens, state machines and climbs share across scenes. It lives on a persistent
/// object, so that its sequences survive a scene load. Each concern has a source file of its own.
class Tools final : public ModelOnScene<Tools> {
public:
    // The economy (economy/ToolsEconomy.cpp). These change the player record and leave saving to
    // the caller.

    /// Readies the ladder's rung that waited for this timer, or announces the end of a time boost.
    static void OnCompleteTimer(const TimerEntity& timer);
    static void DayPassOfDailyMission(int passDay);
    static void DayPassOfVideoRewardAds(int day);
    /// Refills an empty wheel on a later day than its last spin, once a climb has been played.
    static void CheckAndResetLuckWheelCount();
    static void CheckAndResetRandomBoxCount();
    /// Opens the area's first stage and completes its mission. False when it was unlocked already.
    static bool UnlockArea(const std::string& id, GameType type);
    /// Walks the trophy road as far as the balance reaches, and gives the ids that this unlocked.
    static std::vector<std::string> CheckTrophyAndUnlockItem();
    /// "C", "B", "A" or "S" for 1 to 4; empty for any other number.
    static std::string IntGradeToString(int grade);

    // The ladder of advertisement rewards (economy/ToolsRewardLadder.cpp). An index is a rung's
    // place in `PrefClimb::_videoAdReward`, or -1 for none.

    /// Starts the next rung of a ladder that has stalled.
    static void InitRewardAdSetting();
    /// The first rung that is ready.
    static int GetRewardAdGetFlagIndex();
    /// The first rung whose timer runs.
    static int GetRewardAdTimerIndex();
    /// The last rung that was taken.
    static int GetRewardAdClearFlagIndex();
    static void StartRewardAds(int rewardIndex);
    static void ResetRewardAdsAndStartNew();
    /// Pays a rung and starts the next one.
    static void GetRewardAd(int rewardIndex);
    static void GetRewardPack(const RewardParamPack& package);

private:
    Engine::Sequence TimeBoostEnd();
};

} // namespace OrbPackage::Climbing
