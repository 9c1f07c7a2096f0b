#pragma once

#include "framework/core/Observable.h"
#include "framework/core/data/Model.h"
#include "framework/core/meta/Cost.h"

namespace OrbPackage {

/// Things given together: currencies, items by id, and flags to set.
struct RewardPack {
    static void Describe(Engine::TypeBuilder<RewardPack>& type);

    std::string id;
    Costs goodCost;
    std::vector<std::string> itemId;
    std::vector<std::string> flagSetup;
};

/// A reward with numbers whose meaning is up to its user.
struct RewardParamPack : RewardPack {
    static void Describe(Engine::TypeBuilder<RewardParamPack>& type);

    std::vector<int> param;
};

enum class MissionType { Daily, Once };
ENGINE_ENUM(MissionType, Daily, Once)

/// What a mission asks and gives. The player's progress is Mission's.
class MissionEntity final : public ModelList<MissionEntity> {
public:
    static void Describe(Engine::TypeBuilder<MissionEntity>& builder);

    void Init() override;

    /// In order of id.
    static inline std::vector<Engine::Handle<MissionEntity>> dailyMission;
    static inline std::vector<Engine::Handle<MissionEntity>> onceMission;

    MissionType type = MissionType::Daily;
    int completeStep = 0;
    /// Text keys.
    std::string nameCode;
    std::string descID;
    Engine::Handle<Engine::Object> descObject;
    /// It counts up, and screens show how far.
    bool isIncreaseType = false;
    RewardPack reward;
};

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
