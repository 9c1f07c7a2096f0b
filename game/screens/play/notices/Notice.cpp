/*
 * Fills in the notices that follow one another after a climb or an unlock. Each Init stores the
 * callback and sets the pictures and texts, and OnButtonClose later runs that callback and closes
 * the menu. Reward notices build on ShowAmount, ShowAcquired and ShowCurrency, and unlock notices
 * on Present. Only TripleRewardNotice pays anything itself, once its advertisement has been
 * watched.
 */
#include "game/screens/play/notices/Notice.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/core/meta/Wallet.h"
#include "framework/services/ads/AdHandler.h"
#include "framework/services/audio/Audio.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/ToasterMessage.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/player/GameCoreState.h"
#include "game/screens/play/shop/UICredit.h"

namespace OrbPackage::Climbing {

void Notice::Describe(Engine::TypeBuilder<Notice>& type)
{
    type.Base<AnimatedMenu>();
    type.Method("OnButtonClose", &Notice::OnButtonClose);
}

Notice::Notice()
{
    menuLifeType = MenuLifeType::Instant;
    backControl = MenuBackEventControlType::InvokeBackEvent;
}

void Notice::OnButtonClose()
{
    // While an advertisement is pending, a press of the button or the back key is dropped, not
    // remembered.
    if (_preventBack || !IsOpen())
        return;
    // The local copy keeps the function alive even if _callback is replaced during the call. It
    // runs before CloseMenu, so a notice it opens is requested while this one is still open.
    if (const Callback callback = _callback)
        callback();
    CloseMenu();
}

// These words become parts of atlas picture names and of text keys, so changing one breaks both
// lookups. A new currency needs its own case, or ShowCurrency will refuse it.
std::string CurrencyName(CostType type)
{
    switch (type) {
    case CostType::Point:
        return "Point";
    case CostType::Point2:
        return "Point2";
    case CostType::CashPoint:
        return "CashPoint";
    default:
        return {};
    }
}

void RewardNotice::Describe(Engine::TypeBuilder<RewardNotice>& type)
{
    type.Base<Notice>();
    type.Field("_tTitle", &RewardNotice::_tTitle);
    type.Field("_icon", &RewardNotice::_icon);
    type.Field("_tQuantity", &RewardNotice::_tQuantity);
    type.Field("_pointPrefix", &RewardNotice::_pointPrefix);
}

void RewardNotice::ShowAmount(Engine::Sprite* picture, std::int64_t amount)
{
    _icon->SetSprite(picture);
    _icon->SetNativeSize();
    _tQuantity->SetText(Engine::Format("{0}", amount));
}

void RewardNotice::ShowAmount(const Cost& reward)
{
    const std::string picture = _pointPrefix + CurrencyName(reward._type);
    ShowAmount(PrefClimb::Instance()->_atlas->Get(picture), reward._cost);
}

void RewardNotice::ShowAcquired(std::string_view nameKey)
{
    _tTitle->SetText(
        Engine::Format("{0} {1}!", Localization::Get(nameKey), Localization::Get("acquire")));
}

void ModalReward::Init(const Cost& reward, const std::string& title, Callback callback)
{
    _callback = std::move(callback);
    _tTitle->SetText(title);
    ShowAmount(reward);
}

void ModalTrophyReward::Init(const TrophyGift& reward, Callback callback)
{
    _callback = std::move(callback);
    // The first currency wins over any item. With both lists empty, the notice keeps the contents
    // of its template.
    if (!reward._giftReward.empty())
        ShowCurrency(reward._giftReward.front());
    else if (!reward._giftItems.empty())
        ShowItem(reward._giftItems.front());
}

bool RewardNotice::ShowCurrency(const Cost& reward)
{
    const std::string currency = CurrencyName(reward._type);
    // Tested before anything is drawn, so after a false the caller can still show an item instead.
    if (currency.empty())
        return false;
    // For CashPoint the title's text key is costCashPoint.
    ShowAcquired("cost" + currency);
    ShowAmount(reward);
    return true;
}

void ModalTrophyReward::ShowItem(const TrophyGift::ItemNumPair& reward)
{
    const Item* item = Item::Find(reward._id);
    // For an unknown id the title, picture and amount stay as they were, but the callback is
    // already stored and closing still continues the chain.
    if (!item)
        return;
    ShowAcquired(item->_nameCode);
    ShowAmount(item->_showcaseSpr, reward._amount);
}

void ModalRandomReward::Init(const RandomReward& reward, Callback callback)
{
    _callback = std::move(callback);
    // The item is looked up only when the prize is not a currency.
    if (ShowCurrency(reward._rewardCost))
        return;
    if (const Item* item = Item::Find(reward._item)) {
        ShowAcquired(item->_nameCode);
        ShowAmount(item->_showcaseSpr, reward._quantity);
    }
}

void TripleRewardNotice::Describe(Engine::TypeBuilder<TripleRewardNotice>& type)
{
    type.Base<RewardNotice>();
    type.Field("_btnRewardAd", &TripleRewardNotice::_btnRewardAd);
    type.Field("_btnOk", &TripleRewardNotice::_btnOk);
    type.Method("OnButtonRewardAd", &TripleRewardNotice::OnButtonRewardAd);
}

// Both flags and the button are reset, so a notice that is filled again can offer its
// advertisement again. The title is left alone, because ShowAmount sets only the picture and the
// quantity.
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
    if (_preventBack || _isRewardAdsRecieve || !IsOpen())
        return;
    // Set before the request, since ActionDoubleReward clears it. Set afterwards, it would undo
    // the clearing of an answer that came at once, and the notice could no longer be closed.
    _preventBack = true;
    RewardAds::ViewRewardAd(
        Engine::Guarded(this, [this](bool success) { ActionDoubleReward(success); }));
}

void TripleRewardNotice::ActionDoubleReward(bool success)
{
    _preventBack = false;
    // The reward is not marked as received, so the button stays and the player can try again.
    if (!success)
        return ToasterMessage::PopMessage(Localization::Get("failWatchAd"), nullptr, "outClick");

    // From here OnButtonRewardAd refuses further presses, which keeps the extra payment to one for
    // each Init.
    _isRewardAdsRecieve = true;
    _btnRewardAd->SetActive(false);
    // The button that is left takes the place of the hidden one.
    _btnOk->SetPosition(_btnRewardAd->Position());
    // The label shows the total, while the wallet gets only the second half, the first having been
    // paid before the notice opened. A reward of 50 reads 100 here and adds 50.
    _tQuantity->SetText(Engine::Format("{0}", _reward._cost * 2));
    Wallet::Instance()->AddCredit({_reward});
    GameCoreState::MarkChanged();
    UICredit::FlyToCounter(CostType::CashPoint, _tQuantity->Owner().Position());
    Audio::PlayOneShot("reward");
}

void UnlockNotice::Describe(Engine::TypeBuilder<UnlockNotice>& type)
{
    type.Base<Notice>();
    type.Field("_icon", &UnlockNotice::_icon);
    type.Field("_tMsg", &UnlockNotice::_tMsg);
}

void UnlockNotice::Opening()
{
    Notice::Opening();
    Audio::PlayOneShot("msgUnlock");
}

// Shared by the item and area notices. The name arrives as a text key and is translated here, then
// put in quotes before the word for unlocked.
void UnlockNotice::Present(Engine::Sprite* picture, std::string_view nameKey, Callback callback)
{
    _callback = std::move(callback);
    _icon->SetSprite(picture);
    _icon->SetNativeSize();
    _tMsg->SetText(
        Engine::Format("'{0}' {1}", Localization::Get(nameKey), Localization::Get("unlock")));
}

// The item must not be null. A trophy gift is itself an item, but is announced by what it
// contains. The next action runs only when the notice is closed, so if Show opens nothing, the
// chain ends here.
void ShowItemNotice(Item* item, Tools::Action next)
{
    if (const auto* gift = item->As<TrophyGift>())
        Notice::Show<ModalTrophyReward>("modalTrophyReward", *gift, std::move(next));
    else
        Notice::Show<ModalItemUnlock>("modalUnlockItem", *item, std::move(next));
}

void ShowAreaNotice(Area* area, Tools::Action next)
{
    Notice::Show<ModalAreaUnlock>("modalUnlockArea", *area, std::move(next));
}

} // namespace OrbPackage::Climbing
