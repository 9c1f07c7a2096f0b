/*
 * Describes a mission's fields by name and sorts the loaded missions into a daily and a once-only
 * list.
 */
#include "framework/core/meta/MissionEntity.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage {

void MissionEntity::Describe(Engine::TypeBuilder<MissionEntity>& builder)
{
    builder.Field("type", &MissionEntity::type);
    builder.Field("completeStep", &MissionEntity::completeStep);
    builder.Field("nameCode", &MissionEntity::nameCode).Names("text");
    builder.Field("descID", &MissionEntity::descID).Names("text");
    builder.Field("descObject", &MissionEntity::descObject);
    builder.Field("isIncreaseType", &MissionEntity::isIncreaseType);
    builder.Field("reward", &MissionEntity::reward);
}

void MissionEntity::Init()
{
    ModelList::Init();
    // The lists are shared by all instances and must start empty, or a repeated Init would add the
    // same missions again.
    dailyMission.clear();
    onceMission.clear();
    for (MissionEntity* mission : list)
        (mission->type == MissionType::Once ? onceMission : dailyMission).emplace_back(mission);
}

} // namespace OrbPackage
