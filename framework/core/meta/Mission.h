#pragma once

#include "framework/core/OrbAction.h"
#include "framework/core/meta/MissionEntity.h"

namespace OrbPackage {

struct MissionState {
    static void Describe(Engine::TypeBuilder<MissionState>& type);

    int step = 0;
    /// The reward has been taken.
    bool getReward = false;
};

/// The holder of the progress of missions, by id.
class IMission {
public:
    virtual ~IMission() = default;

    virtual std::map<std::string, MissionState>& MissionDict() = 0;
};

/// The player's progress in missions. An id that no MissionEntity has throws std::out_of_range.
/// Without an owner nothing happens, and every answer is false or 0.
class Mission {
public:
    enum Progress { Incomplete, RewardWaiting, RewardTaken };

    static void Init(IMission* owner) { _mission = owner; }

    /// True when this call completes the mission. A complete one stays as it is until ResetStep.
    static bool IncreaseStep(const std::string& id, int num);
    static bool SetStep(const std::string& id, int num);
    static void ResetStep(const std::string& id);
    /// False when the mission was never begun, or the reward is taken already. It does not ask
    /// whether the mission is complete.
    static bool SetRewardGetFlag(const std::string& id);

    static bool IsCompleted(const std::string& id);
    static bool IsRewardGetted(const std::string& id);
    static Progress GetMissionState(const std::string& id);
    static int GetCurrentStep(const std::string& id);

    static inline OrbAction<MissionEntity*> OnComplete;

private:
    static MissionState* FindState(const std::string& id);

    static inline Engine::Handle<IMission> _mission;
};

} // namespace OrbPackage
