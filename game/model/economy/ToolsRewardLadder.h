#pragma once

#include "framework/core/meta/Mission.h"

/// The ladder of advertisement rewards: rungs that open one after another on timers and start
/// again on a new day. An index is a rung's place in `PrefClimb::_videoAdReward`, or -1 for none.
/// These change the player record and leave saving to the caller.
namespace OrbPackage::Climbing::ToolsRewardLadder {

/// Starts the ladder again on a new day.
void DayPassOfVideoRewardAds(int day);
/// Starts the next rung of a ladder that has stalled.
void InitRewardAdSetting();
/// The first rung that is ready.
int GetRewardAdGetFlagIndex();
/// The first rung whose timer runs.
int GetRewardAdTimerIndex();
/// The last rung that was taken.
int GetRewardAdClearFlagIndex();
void StartRewardAds(int rewardIndex);
void ResetRewardAdsAndStartNew();
/// Pays a rung and starts the next one.
void GetRewardAd(int rewardIndex);
void GetRewardPack(const RewardParamPack& package);

} // namespace OrbPackage::Climbing::ToolsRewardLadder
