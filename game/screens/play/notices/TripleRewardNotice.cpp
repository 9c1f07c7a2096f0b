/*
 * Shows a reward and offers to pay it once more for watching an advertisement. Init resets the
 * state, OnButtonRewardAd starts the advertisement, and ActionDoubleReward receives its outcome.
 * Two flags guard the payment: _preventBack while an advertisement runs, _isRewardAdsRecieve once
 * the second payment is made.
 */
#include "game/screens/play/notices/TripleRewardNotice.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/core/meta/Wallet.h"
#include "framework/services/ads/AdHandler.h"
#include "framework/services/audio/Audio.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/ToasterMessage.h"
#include "game/model/player/GameCoreState.h"
#include "game/screens/play/shop/UICredit.h"

namespace OrbPackage::Climbing {

void TripleRewardNotice::Describe(Engine::TypeBuilder<TripleRewardNotice>& type)
{
    type.Base<RewardNotice>();
    type.Field("_btnRewardAd", &TripleRewardNotice::_btnRewardAd);
    type.Field("_btnOk", &TripleRewardNotice::_btnOk);
    type.Method("OnButtonRewardAd", &TripleRewardNotice::OnButtonRewardAd);
}

void TripleRewardNotice::Init(const Cost& reward, Callback callback)
{
    _callback = std::move(callback);
    _reward = reward;
    _preventBack = false;
    _isRewardAdsRecieve = false;
    ShowAmount(reward);
    _btnRewardAd->SetActive(true);
}

void TripleRewardNotice::OnButtonRewardAd()
{
    // Refuses a second press during an advertisement, after the extra payment, or once the notice
    // is closed.
    if (_preventBack || _isRewardAdsRecieve || !IsOpen())
        return;
    _preventBack = true;
    RewardAds::ViewRewardAd(
        Engine::Guarded(this, [this](bool success) { ActionDoubleReward(success); }));
}

void TripleRewardNotice::ActionDoubleReward(bool success)
{
    // Released on either outcome, so after a failure the button can be pressed again.
    _preventBack = false;
    if (!success)
        return ToasterMessage::PopMessage(Localization::Get("failWatchAd"), nullptr, "outClick");

    _isRewardAdsRecieve = true;
    _btnRewardAd->SetActive(false);
    _btnOk->SetPosition(_btnRewardAd->Position());
    // The label shows the total while the wallet gets only the second half: a cost of 50 reads 100
    // and credits 50 here.
    _tQuantity->SetText(Engine::Format("{0}", _reward._cost * 2));
    Wallet::Instance()->AddCredit({_reward});
    GameCoreState::MarkChanged();
    UICredit::FlyToCounter(CostType::CashPoint, _tQuantity->Owner().Position());
    Audio::PlayOneShot("reward");
}

} // namespace OrbPackage::Climbing
