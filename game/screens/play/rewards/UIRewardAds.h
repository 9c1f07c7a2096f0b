#pragma once

#include "engine/ui/Label.h"
#include "framework/core/Timer.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "framework/ui/tabs/TabSelect.h"

namespace OrbPackage::Climbing {

class UIRewardAdsSlot;

/// The ladder of rewards for watched advertisements. Each rung waits for a wall-clock timer, so
/// the wait goes on while the game is closed; a ready rung pays after an advertisement and starts
/// the next rung's wait. The ladder starts over on a new calendar day. The rules are Tools'; the
/// screen shows the rungs and asks for a ready one to be paid.
class UIRewardAds final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIRewardAds>& type);

    void CheckDayReset(double time);
    void OnTimerEvent(TimerEntity timer);
    void OnButtonRewardAdSlot(UIRewardAdsSlot& slot);
    /// Pays the rung, if it is still ready, when the advertisement was watched.
    void ActionGetRewardAd(int rewardIndex, bool isSuccess);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void RefreshAll();
    void PopEarnEffect() const;

    std::vector<Engine::Handle<UIRewardAdsSlot>> _slots;
    /// OLE automation date of the first rung's start when the screen opened.
    double _oldRewardAdStartTime = 0;
    Engine::Handle<UIRewardAdsSlot> _recentSlot;
    /// From the tap to the advertisement's answer, so that a second tap asks for none.
    bool _adPending = false;
};

/// A rung of the ladder. Its `_stateTab` has a face for each state of a rung. While it waits, its
/// gauge shrinks every frame and its clock changes once a second.
class UIRewardAdsSlot final : public UpdatableMonobehaviour {
public:
    static void Describe(Engine::TypeBuilder<UIRewardAdsSlot>& type);

    void Refresh();
    void UpdateUI();
    void OnLocalize() { UpdateUI(); }
    void OnButtonSelect();
    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                  float currentRealTime) override;

    Engine::Handle<UIRewardAds> _activator;
    int _rewardIndex = 0;
    Engine::Handle<Engine::Label> _tReward;

private:
    void DoOnEnable() override;
    void DoOnDisable() override;

    int _state = 0;
    Engine::Handle<Engine::Label> _tTimer;
    Engine::Handle<Engine::Label> _tFullTime;
    Engine::Handle<Engine::SceneObject> _aTimerGauge;
    TabSelectValue _stateTab;
    Engine::Handle<Engine::SceneObject> _oActiveMark;
    TimerEntity _timerEntity;
    int _oldSec = 0;
};

/// Shown while a rung of the ladder is ready.
class UIRewardAdsBadge final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIRewardAdsBadge>& type);

    void UpdateUI();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnTimer(TimerEntity /*timer*/) { UpdateUI(); }

    Engine::Handle<Engine::SceneObject> _oMark;
};

} // namespace OrbPackage::Climbing
