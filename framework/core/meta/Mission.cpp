/*
 * Tracks the player's progress through missions in a map that the bound owner supplies, beside the
 * definitions that say when each is complete. Queries go through FindState, which checks the id
 * against the definitions before it looks into the map. Completion is not stored but worked out
 * from the step, and SetStep raises OnComplete when a mission crosses that line.
 */
#include "framework/core/meta/Mission.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage {
namespace {

MissionEntity& EntityOf(const std::string& id)
{
    MissionEntity* entity = MissionEntity::Find(id);
    if (!entity)
        throw std::out_of_range(fmt::format("there is no mission \"{}\"", id));
    return *entity;
}

} // namespace

void MissionState::Describe(Engine::TypeBuilder<MissionState>& type)
{
    type.Field("step", &MissionState::step);
    type.Field("getReward", &MissionState::getReward);
}

// With completeStep 3 and step 2, adding 1 stores 3, raises OnComplete and gives true. Adding 1
// again gives false and leaves the step at 3.
bool Mission::IncreaseStep(const std::string& id, int num)
{
    return SetStep(id, GetCurrentStep(id) + num);
}

bool Mission::SetStep(const std::string& id, int num)
{
    // IsCompleted also throws for an unknown id, which keeps operator[] below from creating an
    // entry for it.
    if (!_mission || IsCompleted(id))
        return false;
    _mission->MissionDict()[id].step = num;
    if (!IsCompleted(id))
        return false;
    OnComplete.Raise(&EntityOf(id));
    return true;
}

void Mission::ResetStep(const std::string& id)
{
    // The reward mark is cleared along with the step, so the reward can be taken again.
    if (MissionState* state = FindState(id))
        *state = {};
}

bool Mission::SetRewardGetFlag(const std::string& id)
{
    MissionState* state = FindState(id);
    // The exchange sets the mark and hands back the earlier one, so a second call gives false.
    return state && !std::exchange(state->getReward, true);
}

bool Mission::IsCompleted(const std::string& id)
{
    const MissionState* state = FindState(id);
    // A mission without an entry is not complete, even if its completeStep is 0.
    return state && state->step >= EntityOf(id).completeStep;
}

bool Mission::IsRewardGetted(const std::string& id)
{
    const MissionState* state = FindState(id);
    return state && state->getReward;
}

Mission::Progress Mission::GetMissionState(const std::string& id)
{
    // Completion is asked first, so a reward marked as taken too early still reads as Incomplete.
    if (!IsCompleted(id))
        return Incomplete;
    return IsRewardGetted(id) ? RewardTaken : RewardWaiting;
}

int Mission::GetCurrentStep(const std::string& id)
{
    const MissionState* state = FindState(id);
    return state ? state->step : 0;
}

MissionState* Mission::FindState(const std::string& id)
{
    if (!_mission)
        return nullptr;
    auto& states = _mission->MissionDict();
    const auto found = states.find(EntityOf(id).id);
    return found == states.end() ? nullptr : &found->second;
}

void RewardPack::Describe(Engine::TypeBuilder<RewardPack>& type)
{
    type.Field("id", &RewardPack::id);
    type.Field("goodCost", &RewardPack::goodCost);
    type.Field("itemId", &RewardPack::itemId);
    type.Field("flagSetup", &RewardPack::flagSetup);
}

void RewardParamPack::Describe(Engine::TypeBuilder<RewardParamPack>& type)
{
    type.Field("id", &RewardParamPack::id);
    type.Field("param", &RewardParamPack::param);
    type.Field("goodCost", &RewardParamPack::goodCost);
    type.Field("itemId", &RewardParamPack::itemId);
    type.Field("flagSetup", &RewardParamPack::flagSetup);
}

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
    // The two lists are static, so without clearing them a second Init would list each mission
    // twice.
    dailyMission.clear();
    onceMission.clear();
    for (MissionEntity* mission : list)
        (mission->type == MissionType::Once ? onceMission : dailyMission).emplace_back(mission);
}

} // namespace OrbPackage
