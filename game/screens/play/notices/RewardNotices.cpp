/*
 * Fills the reward notices with a picture, an amount and a title. Each Init stores the callback,
 * then chooses between a currency and an item, and the shared helpers of RewardNotice put the
 * choice on screen. Nothing here credits a wallet; the amounts are only displayed.
 */
#include "game/screens/play/notices/RewardNotices.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/services/localization/Localization.h"
#include "game/model/climb/PrefClimb.h"

namespace OrbPackage::Climbing {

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
        // The empty name is the signal by which ShowCurrency recognizes a kind that is no
        // currency.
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
    // Comes after SetSprite, because the native size is that of the sprite now set.
    _icon->SetNativeSize();
    _tQuantity->SetText(Engine::Format("{0}", amount));
}

void RewardNotice::ShowAmount(const Cost& reward)
{
    // A prefix of "ic" and CostType::Point2 would look up "icPoint2".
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
    if (!reward._giftReward.empty())
        ShowCurrency(reward._giftReward.front());
    else if (!reward._giftItems.empty())
        ShowItem(reward._giftItems.front());
}

bool RewardNotice::ShowCurrency(const Cost& reward)
{
    const std::string currency = CurrencyName(reward._type);
    // Tested before any label is touched, so after false the caller can still show an item
    // instead.
    if (currency.empty())
        return false;
    // CostType::CashPoint takes its title from the text key "costCashPoint".
    ShowAcquired("cost" + currency);
    ShowAmount(reward);
    return true;
}

void ModalTrophyReward::ShowItem(const TrophyGift::ItemNumPair& reward)
{
    const Item* item = Item::Find(reward._id);
    // An unknown id leaves title, picture and amount as they were.
    if (!item)
        return;
    ShowAcquired(item->_nameCode);
    ShowAmount(item->_showcaseSpr, reward._amount);
}

void ModalRandomReward::Init(const RandomReward& reward, Callback callback)
{
    _callback = std::move(callback);
    // The currency wins even when the reward names an item as well.
    if (ShowCurrency(reward._rewardCost))
        return;
    if (const Item* item = Item::Find(reward._item)) {
        ShowAcquired(item->_nameCode);
        ShowAmount(item->_showcaseSpr, reward._quantity);
    }
}

} // namespace OrbPackage::Climbing
