/*
 * Draws missions as rows, pays the reward of a completed one and keeps a badge in step. A list
 * orders its missions when enabled and hands them to its rows. A row's button goes back to the
 * list through `ISelectMissionReceiver`; the list pays, redraws its rows and raises
 * `_onMissionRewardGetted`, to which the badge listens. The row then looks for newly unlocked
 * items. Both steps share `GameState::_focusedActionActived`, and the button does nothing until
 * `EndNotices` has cleared it.
 */
#include "game/screens/lobby/missions/UIMissionList.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/core/meta/Mission.h"
#include "framework/services/localization/Localization.h"
#include "game/model/Tools.h"
#include "game/model/climb/GameState.h"
#include "game/model/economy/MissionExtension.h"
#include "game/model/economy/ToolsEconomy.h"
#include "game/model/player/GameCoreState.h"
#include "game/screens/play/shop/UICredit.h"

namespace OrbPackage::Climbing {
namespace {

bool IsWaitingForClaim(const MissionEntity& mission)
{
    return Mission::GetMissionState(mission.id) == Mission::RewardWaiting;
}

/// While the notices of one claim are showing, `GameState::_focusedActionActived` holds, and the
/// next claim waits. The notices end later, when the game may have been set up anew.
void EndNotices()
{
    GameState::Instance()->_focusedActionActived = false;
}

} // namespace

void UISlotMission::Describe(Engine::TypeBuilder<UISlotMission>& type)
{
    type.Field("_selectMissionReciever", &UISlotMission::_selectMissionReciever);
    type.Field("_tName", &UISlotMission::_tName);
    type.Field("_tDesc", &UISlotMission::_tDesc);
    type.Field("_tReward", &UISlotMission::_tReward);
    type.Field("_stateTab", &UISlotMission::_stateTab);
    type.Field("_aProgress", &UISlotMission::_aProgress);
    type.Field("_tProgress", &UISlotMission::_tProgress);
    type.Field("_aGauge", &UISlotMission::_aGauge);
    type.Method("OnButtonGetReward", &UISlotMission::OnButtonGetReward);
}

void UISlotMission::OnEnabled()
{
    Localization::OnLocalize.Add(this, &UISlotMission::OnLocalize);
}

void UISlotMission::OnDisabled()
{
    Localization::OnLocalize.RemoveAllOf(this);
}

void UISlotMission::Init(MissionEntity* mission)
{
    _mission = mission;
    UpdateUI();
}

void UISlotMission::UpdateUI()
{
    Owner().SetActive(_mission != nullptr);
    if (!_mission)
        return;
    const MissionEntity& mission = *_mission;
    const int state = Mission::GetMissionState(mission.id);
    _tName->SetText(Localization::Get(mission.nameCode));
    _tDesc->SetText(MissionExtension::ToDescString(mission));
    const Costs& reward = mission.reward.goodCost;
    // Only the first cost of a reward is shown. An empty reward clears the text, which may still
    // be that of the mission the row held before.
    _tReward->SetText(reward.empty() ? "" : reward.front().ToString(true, true));
    _stateTab.Select(state);

    // The progress block is optional: a row without `_aProgress` ends here, and one without
    // `_aGauge` shows the numbers alone.
    if (!_aProgress)
        return;
    // Only an unfinished mission that counts up over several steps has progress to show. This also
    // keeps a `completeStep` of zero away from the division below.
    const bool counting =
        mission.completeStep > 1 && mission.isIncreaseType && state == Mission::Incomplete;
    _aProgress->SetActive(counting);
    if (!counting)
        return;
    const int step = Mission::GetCurrentStep(mission.id);
    _tProgress->SetText(Engine::Format("{0}/{1}", step, mission.completeStep));
    // Step 3 of 12 scales the bar to 0.25. A step beyond the goal is held at 1, so the bar never
    // outgrows its full length.
    if (_aGauge)
        _aGauge->SetLocalScale(
            {std::min(1.0f, static_cast<float>(step) / static_cast<float>(mission.completeStep)), 1,
             1});
}

// The field refers to a scene object, not to the interface, so each of its components is tried and
// the first that implements the interface is taken. Null when there is none, and then the button
// pays nothing.
ISelectMissionReceiver* UISlotMission::Receiver() const
{
    if (!_selectMissionReciever)
        return nullptr;
    for (const auto& component : _selectMissionReciever->Components())
        if (auto* receiver = dynamic_cast<ISelectMissionReceiver*>(component.get()))
            return receiver;
    return nullptr;
}

void UISlotMission::OnButtonGetReward()
{
    GameState& game = *GameState::Instance();
    if (!_mission || !IsWaitingForClaim(*_mission) || game._focusedActionActived)
        return;
    const Costs& reward = _mission->reward.goodCost;
    if (!reward.empty())
        UICredit::FlyToCounter(reward.front()._type, _tReward->Owner().Position());
    if (ISelectMissionReceiver* receiver = Receiver())
        receiver->GetMissionReward(*_mission);

    // Runs after the receiver has been asked to pay, so the check sees the state that the reward
    // has left.
    _newUnlockedItems = ToolsEconomy::CheckTrophyAndUnlockItem();
    GameCoreState::MarkChanged();
    // With nothing unlocked the flag stays as the list left it, because the notices of the reward
    // itself may still be showing.
    if (_newUnlockedItems.empty())
        return;
    game._focusedActionActived = true;
    Tools::CheckAndDisplayUnlockItem(std::move(_newUnlockedItems), EndNotices);
}

void UIMissionList::Describe(Engine::TypeBuilder<UIMissionList>& type)
{
    type.Base<Component>();
    type.Field("_slotMission", &UIMissionList::_slotMission);
}

void UIMissionList::OnEnabled()
{
    // The list is copied, so the shared one keeps its order. The partition is stable: with B and D
    // waiting, A B C D becomes B D A C. `UpdateUI` does not sort again, so rows stay in place
    // after a claim.
    sList = Missions();
    std::ranges::stable_partition(sList, [](const Engine::Handle<MissionEntity>& mission) {
        return IsWaitingForClaim(*mission);
    });
    UpdateUI();
}

void UIMissionList::UpdateUI()
{
    // With five rows and three missions the last two rows get null and hide. Missions beyond the
    // last row are not shown.
    for (size_t i = 0; i < _slotMission.size(); ++i)
        _slotMission[i]->Init(i < sList.size() ? sList[i].Get() : nullptr);
}

void UIMissionList::GetMissionReward(MissionEntity& mission)
{
    // Asked again right before paying: only a completed mission whose reward waits pays.
    if (!IsWaitingForClaim(mission))
        return;
    GameState& game = *GameState::Instance();
    // Set before the call, so that an `EndNotices` that already runs within it is not overwritten
    // afterwards. On failure the flag is cleared by hand, or it could stay set and block later
    // claims.
    game._focusedActionActived = true;
    if (!MissionExtension::GetReward(mission.id, EndNotices))
        EndNotices();
    GameCoreState::MarkChanged();
    UpdateUI();
    game._onMissionRewardGetted.Raise();
}

void UIMissionBadge::Describe(Engine::TypeBuilder<UIMissionBadge>& type)
{
    type.Field("_onceMission", &UIMissionBadge::_onceMission);
    type.Field("_dailyMission", &UIMissionBadge::_dailyMission);
    type.Field("_oMark", &UIMissionBadge::_oMark);
}

void UIMissionBadge::OnEnabled()
{
    // A completion can turn the mark on and a claim can turn it off. The first `UpdateUI` catches
    // up with what changed while the badge was disabled.
    Mission::OnComplete.Add(this, &UIMissionBadge::OnMissionComplete);
    GameState::Instance()->_onMissionRewardGetted.Add(this, &UIMissionBadge::UpdateUI);
    UpdateUI();
}

void UIMissionBadge::OnDisabled()
{
    Mission::OnComplete.RemoveAllOf(this);
    GameState::Instance()->_onMissionRewardGetted.RemoveAllOf(this);
}

void UIMissionBadge::UpdateUI()
{
    _oMark->SetActive(CheckMissionExist());
}

bool UIMissionBadge::CheckMissionExist() const
{
    const auto anyWaiting = [](const std::vector<Engine::Handle<MissionEntity>>& missions) {
        return std::ranges::any_of(missions, [](const Engine::Handle<MissionEntity>& mission) {
            return IsWaitingForClaim(*mission);
        });
    };
    // Each flag switches one list on, so a badge can watch the daily missions, the once-only ones
    // or both; with both off it stays hidden.
    return (_dailyMission && anyWaiting(MissionEntity::dailyMission)) ||
           (_onceMission && anyWaiting(MissionEntity::onceMission));
}

ObservableInt& UIMissionTop::Page() const
{
    return GameState::Instance()->_menuVarSub._missionCategoy;
}

void UIMissionTop::OnDisabled()
{
    PageTabs::OnDisabled();
    GameCoreState::SaveUserData();
}

} // namespace OrbPackage::Climbing
