/*
 * Runs the ladder of advertisement rewards, whose rungs keep their state in Flag and their waiting
 * time in Timer. A tap on a slot goes to UIRewardAds, which asks for the advertisement and, on
 * success, grants the rung, refreshes its slot, saves, and raises the event that the badge listens
 * to. Timer events and a change of day make the slots read their state again. The slots only show
 * state; the granting is left to ToolsRewardLadder.
 */
#include "game/screens/play/rewards/UIRewardAds.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/core/Timer.h"
#include "framework/core/meta/Flag.h"
#include "framework/core/meta/Wallet.h"
#include "framework/core/util/NumberExtensions.h"
#include "framework/core/util/Utility.h"
#include "framework/services/ads/AdHandler.h"
#include "framework/services/audio/Audio.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/ToasterMessage.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/economy/RandomReward.h"
#include "game/model/economy/ToolsRewardLadder.h"
#include "game/model/player/GameCoreState.h"
#include "game/model/player/UserData.h"
#include "game/screens/play/shop/UICredit.h"

#include <cmath>

namespace OrbPackage::Climbing {
namespace {

// An index outside the configured ladder throws, so each slot's `_rewardIndex` must name a rung
// that exists.
const RewardParamPack& RungAt(int index)
{
    return PrefClimb::Instance()->_videoAdReward.at(index);
}

int StateOf(int index)
{
    return Flag::Instance()->GetFlag(RungAt(index).id);
}

// Only the first cost is shown, and an empty list gives a default Cost.
Cost ShownReward(const RewardParamPack& rung)
{
    return rung.goodCost.empty() ? Cost{} : rung.goodCost.front();
}

} // namespace

void UIRewardAds::Describe(Engine::TypeBuilder<UIRewardAds>& type)
{
    type.Field("_slots", &UIRewardAds::_slots);
}

void UIRewardAds::OnEnabled()
{
    // Runs before the date is read and the handler added, so a new day found here becomes the
    // starting point and doesn't set off CheckDayReset.
    DayPass::CheckAndUpdateDayPass();
    ObservableDouble& started = UserData::Instance()->_recentRewardAdDate;
    _oldRewardAdStartTime = started.Value();
    started.Add(this, &UIRewardAds::CheckDayReset);
    Timer::OnNewStartTimer.Add(this, &UIRewardAds::OnTimerEvent);
    Timer::OnCompleteTimer.Add(this, &UIRewardAds::OnTimerEvent);
}

void UIRewardAds::OnDisabled()
{
    UserData::Instance()->_recentRewardAdDate.RemoveAllOf(this);
    Timer::OnNewStartTimer.RemoveAllOf(this);
    Timer::OnCompleteTimer.RemoveAllOf(this);
}

// Compares with the date held when the page opened, so changes within that same day refresh
// nothing.
void UIRewardAds::CheckDayReset(double time)
{
    if (Utility::GetDayDifferent(_oldRewardAdStartTime, time) > 0)
        RefreshAll();
}

void UIRewardAds::RefreshAll()
{
    for (const Engine::Handle<UIRewardAdsSlot>& slot : _slots)
        slot->Refresh();
}

void UIRewardAds::OnTimerEvent(TimerEntity timer)
{
    const auto& ladder = PrefClimb::Instance()->_videoAdReward;
    // Slots and rungs are matched by position: slot 0 must show rung 0, and so on. The shorter
    // list sets the end.
    for (int rung = 0; rung < std::ssize(ladder) && rung < std::ssize(_slots); ++rung) {
        if (RewardRung::TimerId(ladder[rung]) != timer.id)
            continue;
        // The first rung starts again only when the whole ladder does.
        if (rung == 0)
            return RefreshAll();
        _slots[rung]->Refresh();
    }
}

void UIRewardAds::OnButtonRewardAdSlot(UIRewardAdsSlot& slot)
{
    // One advertisement at a time, and only for a rung that is ready.
    if (_adPending || StateOf(slot._rewardIndex) != RewardRung::Ready)
        return;
    _recentSlot = &slot;
    _adPending = true;
    // The index is copied for the callback, so the answer goes to the rung that was tapped.
    const int rung = slot._rewardIndex;
    RewardAds::ViewRewardAd(
        Engine::Guarded(this, [this, rung](bool success) { ActionGetRewardAd(rung, success); }));
}

void UIRewardAds::ActionGetRewardAd(int rewardIndex, bool isSuccess)
{
    _adPending = false;
    if (!isSuccess)
        return ToasterMessage::PopMessage(Localization::Get("failWatchAd"), nullptr, "outClick");
    // The rung may have changed while the advertisement played, for instance through a reset of
    // the ladder; then nothing is granted.
    if (StateOf(rewardIndex) != RewardRung::Ready)
        return;
    Audio::PlayOneShot("reward");
    ToolsRewardLadder::GetRewardAd(rewardIndex);
    GameCoreState::MarkChanged();
    if (rewardIndex < std::ssize(_slots))
        _slots[rewardIndex]->Refresh();
    // Saved before the event is raised, so the listeners run when the reward is already stored.
    GameCoreState::SaveUserData();
    GameState::Instance()->_onRewardAdsGetted.Raise();
    PopEarnEffect();
}

void UIRewardAds::PopEarnEffect() const
{
    if (!_recentSlot)
        return;
    const Cost reward = ShownReward(RungAt(_recentSlot->_rewardIndex));
    // The flight starts at the reward text of the slot last tapped.
    UICredit::FlyToCounter(reward._type, _recentSlot->_tReward->Owner().Position());
}

void UIRewardAdsSlot::Describe(Engine::TypeBuilder<UIRewardAdsSlot>& type)
{
    type.Field("_activator", &UIRewardAdsSlot::_activator);
    type.Field("_rewardIndex", &UIRewardAdsSlot::_rewardIndex);
    type.Field("_tReward", &UIRewardAdsSlot::_tReward);
    type.Field("_tTimer", &UIRewardAdsSlot::_tTimer);
    type.Field("_tFullTime", &UIRewardAdsSlot::_tFullTime);
    type.Field("_aTimerGauge", &UIRewardAdsSlot::_aTimerGauge);
    type.Field("_stateTab", &UIRewardAdsSlot::_stateTab);
    type.Field("_oActiveMark", &UIRewardAdsSlot::_oActiveMark);
    type.Method("OnButtonSelect", &UIRewardAdsSlot::OnButtonSelect);
}

void UIRewardAdsSlot::DoOnEnable()
{
    // No running countdown shows 0 whole seconds, as they are rounded up, so the first update
    // writes the time.
    _oldSec = 0;
    Localization::OnLocalize.Add(this, &UIRewardAdsSlot::OnLocalize);
    Refresh();
}

void UIRewardAdsSlot::DoOnDisable()
{
    Localization::OnLocalize.RemoveAllOf(this);
}

void UIRewardAdsSlot::Refresh()
{
    _state = StateOf(_rewardIndex);
    // The timer is fetched only for a waiting rung. In other states the old copy stays, and
    // OnUpdate passes over it.
    if (_state == RewardRung::Waiting)
        _timerEntity = Timer::GetTimerEntity(RewardRung::TimerId(RungAt(_rewardIndex)));
    UpdateUI();
}

void UIRewardAdsSlot::UpdateUI()
{
    const RewardParamPack& rung = RungAt(_rewardIndex);
    _tReward->SetText(Engine::Format("{0}\n{1}", Localization::Get("reward"),
                                     ShownReward(rung).ToString(false, true)));
    _tFullTime->SetText(
        FloatExtension::ToTimeFormatted(static_cast<float>(RewardRung::WaitSeconds(rung)), 0));
    // The state's number is the tab index, so the tabs must follow the order of the RewardRung
    // states.
    _stateTab.Select(_state);
    _oActiveMark->SetActive(_state == RewardRung::Waiting || _state == RewardRung::Ready);
}

void UIRewardAdsSlot::OnButtonSelect()
{
    _activator->OnButtonRewardAdSlot(*this);
}

void UIRewardAdsSlot::OnUpdate(float /*deltaTime*/, float /*smoothDeltaTime*/,
                               float /*currentTime*/, float currentRealTime)
{
    if (_state != RewardRung::Waiting || !_timerEntity.isValidate)
        return;
    const float left = _timerEntity.realEndTime - currentRealTime;
    if (left < 0) {
        // The timer service completes the timer, and its event makes the rung ready.
        _timerEntity.isValidate = false;
        _aTimerGauge->SetLocalScale({0, 1, 1});
        UpdateUI();
        return;
    }
    // With 90 s left of 120 the gauge is 0.75 long. The lower bound keeps a duration of 0 from
    // dividing by zero.
    _aTimerGauge->SetLocalScale({left / std::max(_timerEntity.duration, 1e-3f), 1, 1});
    // The text is rewritten only when the rounded-up second changes: 59.2 counts as 60, and 58.9
    // as 59.
    const int whole = static_cast<int>(std::ceil(left));
    if (whole == _oldSec)
        return;
    _oldSec = whole;
    _tTimer->SetText(FloatExtension::ToTimeFormatted(left, 0));
}

void UIRewardAdsBadge::Describe(Engine::TypeBuilder<UIRewardAdsBadge>& type)
{
    type.Field("_oMark", &UIRewardAdsBadge::_oMark);
}

// Two things can change the mark: a timer that ends, which can make a rung ready, and a reward
// that is taken.
void UIRewardAdsBadge::OnEnabled()
{
    Timer::OnCompleteTimer.Add(this, &UIRewardAdsBadge::OnTimer);
    GameState::Instance()->_onRewardAdsGetted.Add(this, &UIRewardAdsBadge::UpdateUI);
    UpdateUI();
}

void UIRewardAdsBadge::OnDisabled()
{
    Timer::OnCompleteTimer.RemoveAllOf(this);
    GameState::Instance()->_onRewardAdsGetted.RemoveAllOf(this);
}

void UIRewardAdsBadge::UpdateUI()
{
    // A negative index hides the mark.
    _oMark->SetActive(ToolsRewardLadder::GetRewardAdGetFlagIndex() >= 0);
}

} // namespace OrbPackage::Climbing
