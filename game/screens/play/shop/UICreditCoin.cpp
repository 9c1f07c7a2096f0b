/*
 * Shows a fixed table of coin packs and sells them in two steps. When the page is enabled, the
 * labels are filled from the table. A tap then stores the pack's index, price and coins in the
 * component and asks the player. The yes button buys from those stored values, so the question has
 * to come before the purchase.
 */
#include "game/screens/play/shop/UICreditCoin.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "engine/services/Analytics.h"
#include "framework/core/meta/Wallet.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/MenuModal.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/economy/Purchase.h"
#include "game/screens/play/shop/UICredit.h"

#include <array>

namespace OrbPackage::Climbing {
namespace {

struct CoinPack {
    int gems = 0;
    int coins = 0;
};

constexpr std::array<CoinPack, 6> Packs{{
    {33, 33'000},
    {55, 57'750},
    {110, 121'000},
    {330, 379'500},
    {550, 660'000},
    {1'100, 1'375'000},
}};

// An index outside the table, such as 6, gives a pack of zero gems and zero coins.
CoinPack PackAt(int index)
{
    return index >= 0 && index < std::ssize(Packs) ? Packs[index] : CoinPack{};
}

Engine::Sprite* PictureOf(int index)
{
    // The first name has no number and the others count from 2, so index 1 finds "pBig-Point - 2".
    return PrefClimb::Instance()->_atlas->Find(
        index == 0 ? "pBig-Point" : Engine::Format("pBig-Point - {0}", index + 1));
}

std::string AmountText(CostType currency, int amount)
{
    return Cost{currency, amount}.ToString(false, true);
}

} // namespace

void UICreditCoin::Describe(Engine::TypeBuilder<UICreditCoin>& type)
{
    type.Field("_btnPos", &UICreditCoin::_btnPos);
    type.Field("_tGood", &UICreditCoin::_tGood);
    type.Field("_tCost", &UICreditCoin::_tCost);
    type.Method("OnButtonBuyItem", &UICreditCoin::OnButtonBuyItem);
}

void UICreditCoin::OnEnabled()
{
    for (int i = 0; i < std::ssize(_tGood); ++i) {
        _tGood[i]->SetText(AmountText(CostType::Point, PackAt(i).coins));
        _tCost.at(i)->SetText(AmountText(CostType::CashPoint, PackAt(i).gems));
    }
}

void UICreditCoin::OnButtonBuyItem(int index)
{
    _select = index;
    _cost = PackAt(index).gems;
    _good = PackAt(index).coins;
    ModalNormal::Show({
        .contents = PictureOf(index),
        .title = Localization::Get("costPoint"),
        .message = Engine::Format("{0}\n{1}", Localization::Get("buyCoin1"),
                                  AmountText(CostType::Point, _good)),
        .yesCaption = AmountText(CostType::CashPoint, _cost),
        .noCaption = Localization::Get("no"),
        .yesCallback = Engine::Guarded(this, [this] { ActionBuyCoin(); }),
    });
}

void UICreditCoin::ActionBuyCoin()
{
    // The grant captures copies, so a later tap that changes the members cannot change what this
    // purchase gives.
    const int select = _select;
    const std::int64_t coins = _good;
    const Purchase pack{
        .price = {{CostType::CashPoint, _cost}},
        .grant =
            [this, select, coins] {
                // The flight is only for show: without a button for this index it is skipped, and
                // the coins are still added.
                if (select >= 0 && select < std::ssize(_btnPos))
                    UICredit::FlyToCounter(CostType::Point, _btnPos[select]->Position());
                Wallet::Instance()->AddCredit(CostType::Point, coins);
            },
    };
    if (pack.Make() == Purchase::Result::Paid)
        Engine::Analytics::Current().Log("BUY_COIN", "Coin", Engine::Format("{0:N0}", _cost));
}

} // namespace OrbPackage::Climbing
