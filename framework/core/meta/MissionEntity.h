#pragma once

#include "framework/core/data/ModelList.h"
#include "framework/core/meta/RewardPack.h"

namespace OrbPackage {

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

} // namespace OrbPackage
