/*
 * Asks AdHandler for one load per period from a persistent object: a rewarded video while none is
 * ready, otherwise an interstitial. The same object runs the sequences that delay the answer to a
 * video request.
 */
#include "framework/services/ads/AdvertiseUpdatable.h"

#include "engine/services/Device.h"
#include "framework/core/PersistentObject.h"
#include "framework/core/YieldInstructionCache.h"
#include "framework/services/ads/AdHandler.h"

namespace OrbPackage {
namespace {

constexpr float PreloadPeriodSeconds = 5;
constexpr float LateRewardSeconds = 0.5f;

} // namespace

void AdvertiseUpdatable::InstallAdvertise()
{
    if (!_instance)
        _instance = CreatePersistent<AdvertiseUpdatable>("[AdvertiseUpdatable]");
}

void AdvertiseUpdatable::OnUpdate(float deltaTime, float, float, float)
{
    // The timer stands still while this holds, so the count goes on from where it stopped.
    if (AdHandler::isFullAdOpen || !Engine::Device::Current().IsOnline())
        return;
    timer += deltaTime;
    if (timer <= PreloadPeriodSeconds)
        return;

    timer = 0;
    if (AdHandler::IsVideoReady())
        AdHandler::RequestInterstitial();
    else
        AdHandler::RequestRewardVideo();
}

void AdvertiseUpdatable::WaitCalBack(std::shared_ptr<RewardRequest> request)
{
    StartSequence(Perform(std::move(request)));
}

Engine::Sequence AdvertiseUpdatable::Perform(std::shared_ptr<RewardRequest> request)
{
    // The reward flag is read after the wait, not before it, so a change made meanwhile reaches
    // the callback.
    co_await YieldInstructionCache::WaitForRealSeconds(LateRewardSeconds);
    request->rewardAction(request->isReward);
}

} // namespace OrbPackage
