#pragma once

#include "engine/ui/Label.h"
#include "framework/core/meta/Mission.h"
#include "framework/ui/tabs/TabSelect.h"
#include "game/screens/lobby/PageTabs.h"

/// The pages of missions: a row for each mission with its progress, and a button that takes the
/// reward of a completed one. A badge marks the lobby's button while a reward waits.
namespace OrbPackage::Climbing {

/// What a row asks of the list that owns it.
class ISelectMissionReceiver {
public:
    virtual ~ISelectMissionReceiver() = default;

    virtual void GetMissionReward(MissionEntity& mission) = 0;
};

/// One mission. Its `_stateTab` shows the mission's state; the completed face has the claim button.
class UISlotMission final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UISlotMission>& type);

    /// Null hides the row.
    void Init(MissionEntity* mission);
    void UpdateUI();
    void OnLocalize() { UpdateUI(); }
    /// Pays only a completed mission whose reward waits, and only once.
    void OnButtonGetReward();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    ISelectMissionReceiver* Receiver() const;

    Engine::Handle<Engine::SceneObject> _selectMissionReciever;
    Engine::Handle<Engine::Label> _tName;
    Engine::Handle<Engine::Label> _tDesc;
    Engine::Handle<Engine::Label> _tReward;
    TabSelectValue _stateTab;
    Engine::Handle<Engine::SceneObject> _aProgress;
    Engine::Handle<Engine::Label> _tProgress;
    /// The progress line's bar, which is scaled along x to the share done.
    Engine::Handle<Engine::SceneObject> _aGauge;
    std::vector<std::string> _newUnlockedItems;
    Engine::Handle<MissionEntity> _mission;
};

/// A page of missions, completed ones first. Its rows keep that order until it is enabled again.
class UIMissionList : public Engine::Component, public ISelectMissionReceiver {
public:
    using DescribedRoot = UIMissionList;
    static void Describe(Engine::TypeBuilder<UIMissionList>& type);

    void UpdateUI();
    void GetMissionReward(MissionEntity& mission) override;

protected:
    virtual const std::vector<Engine::Handle<MissionEntity>>& Missions() const = 0;

private:
    void OnEnabled() override;

    std::vector<Engine::Handle<UISlotMission>> _slotMission;
    std::vector<Engine::Handle<MissionEntity>> sList;
};

class UIMissionDailyList final : public UIMissionList {
protected:
    const std::vector<Engine::Handle<MissionEntity>>& Missions() const override
    {
        return MissionEntity::dailyMission;
    }
};

class UIMissionAllTimeList final : public UIMissionList {
protected:
    const std::vector<Engine::Handle<MissionEntity>>& Missions() const override
    {
        return MissionEntity::onceMission;
    }
};

/// Shown while a mission of the lists that it watches waits for its reward to be taken.
class UIMissionBadge final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIMissionBadge>& type);

    void UpdateUI();
    bool CheckMissionExist() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnMissionComplete(MissionEntity* /*mission*/) { UpdateUI(); }

    bool _onceMission = true;
    bool _dailyMission = true;
    Engine::Handle<Engine::SceneObject> _oMark;
};

/// The tab bar of the two pages, which follows `_missionCategoy` and saves the claims when it
/// closes.
class UIMissionTop final : public PageTabs {
protected:
    ObservableInt& Page() const override;
    void OnDisabled() override;
};

} // namespace OrbPackage::Climbing
