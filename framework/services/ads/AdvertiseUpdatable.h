#pragma once

#include "framework/core/UpdatableMonobehaviour.h"

namespace OrbPackage {

struct RewardRequest;

/// Keeps a rewarded video and then an interstitial loaded, with one request every few seconds, and
/// answers the requests for videos. Lives on "[AdvertiseUpdatable]" for the whole run.
class AdvertiseUpdatable final : public UpdatableMonobehaviour {
public:
    static AdvertiseUpdatable* Instance() { return _instance; }
    /// Creates the instance unless there is one.
    static void InstallAdvertise();

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                  float currentRealTime) override;
    /// Answers after half a second of real time, in which a late reward still counts.
    void WaitCalBack(std::shared_ptr<RewardRequest> request);

private:
    static Engine::Sequence Perform(std::shared_ptr<RewardRequest> request);

    static inline Engine::Handle<AdvertiseUpdatable> _instance;
    /// Seconds since the last look at what is loaded.
    float timer = 0;
};

} // namespace OrbPackage
