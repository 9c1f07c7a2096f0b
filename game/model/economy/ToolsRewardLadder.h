#pragma once

#include "framework/core/meta/Mission.h"

namespace OrbPackage::Climbing {

/// The ladder of advertisement rewards: rungs that open one after another on timers and start
/// again on a new day. An index is a rung's place in `PrefClimb::_videoAdReward`, or -1 for none.
/// These change the player record and leave saving to the caller.
struct ToolsRewardLadder {
    /// Starts the ladder again on a new day.
    static void DayPassOfVideoRewardAds(int day);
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
};

} // namespace OrbPackage::Climbing
