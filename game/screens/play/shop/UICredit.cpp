/*
 * Runs the shop's header and its pages. The header follows the three balances and is the target of
 * the effects that fly to a counter. The coin page offers fixed packs, asks for confirmation and
 * then makes a purchase whose grant starts the effect and adds the coins. The page number in
 * GameState links the tab bars, the header's shortcuts and the dialog for a missing currency: each
 * writes or reads it there, and an event then moves the flow.
 */
#include "game/screens/play/shop/UICredit.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "engine/services/Analytics.h"
#include "framework/core/data/ObjectDictionary.h"
#include "framework/core/meta/Wallet.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/MenuModal.h"
#include "framework/ui/effects/PathMove.h"
#include "framework/ui/flow/FsmEntity.h"
#include "framework/ui/menu/Menu.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/economy/Purchase.h"
#include "game/model/player/GameCoreState.h"
#include "game/model/player/UserData.h"

#include <algorithm>
#include <array>

namespace OrbPackage::Climbing {

void UICredit::Describe(Engine::TypeBuilder<UICredit>& type)
{
    type.Field("_tCashPoint", &UICredit::_tCashPoint);
    type.Field("_tPoint", &UICredit::_tPoint);
    type.Field("_tPoint2", &UICredit::_tPoint2);
    type.Method("OnButtonBuy", &UICredit::OnButtonBuy);
    type.Method("OnButtonGotoShop", &UICredit::OnButtonGotoShop);
    type.Method("OnButtonGotoShopPage", &UICredit::OnButtonGotoShopPage);
}

// Each balance listened to here needs its removal in OnDisabled, or it would go on calling a
// header that is switched off.
void UICredit::OnEnabled()
{
    UserData& record = *UserData::Instance();
    record._cashPoint.Add(this, &UICredit::UpdateCashPoint);
    record._point.Add(this, &UICredit::UpdatePoint);
    record._point2.Add(this, &UICredit::UpdatePoint2);
}

void UICredit::OnDisabled()
{
    UserData& record = *UserData::Instance();
    record._cashPoint.RemoveAllOf(this);
    record._point.RemoveAllOf(this);
    record._point2.RemoveAllOf(this);
}

// Purely for show: without a header, or for another currency, nothing happens, and the caller pays
// the amount itself.
void UICredit::FlyToCounter(CostType currency, Engine::Vec3 from, float offset)
{
    const UICredit* header = Instance();
    if (!header)
        return;
    if (currency == CostType::Point)
        header->Fly("coinCollect", header->_tPoint, from, offset);
    else if (currency == CostType::Point2)
        header->Fly("trophyCollect", header->_tPoint2, from, offset);
    else if (currency == CostType::CashPoint)
        header->Fly("gemCollect", header->_tCashPoint, from, offset);
}

void UICredit::Fly(const char* effectName, const NumberAnimQuill& counter, Engine::Vec3 from,
                   float offset) const
{
    const auto* effect = ObjectDictionary::GetObject<ParticleToPos>(effectName);
    if (!effect || !counter.text)
        return;
    const ParticleToPos* shower = Engine::Instantiate(effect, from, effect->Owner().Rotation());
    // The offset is applied in the label's own space, so it follows the label's scale and
    // rotation. A positive offset aims below the counter.
    shower->_target->SetPosition(counter.text->Owner().PointToWorld({0, -offset, 0}));
}

void UICredit::OnButtonBuy()
{
    constexpr int BuyPage = 2;
    GameState::Instance()->_menuVarSub._category.SetValue(BuyPage);
    FsmEntity::SendEvent("SUB");
}

void UICredit::OnButtonGotoShop()
{
    // While a focused action runs, the button does nothing.
    if (!GameState::Instance()->_focusedActionActived)
        FsmEntity::SendEvent("CREDIT");
}

void UICredit::OnButtonGotoShopPage(int page)
{
    // The page is stored even when the call below sends no event, so it is then the page that
    // shows next.
    GameState::Instance()->_menuVarSub._creditCatrgoy.SetValue(page);
    OnButtonGotoShop();
}

void ShopTabs::Describe(Engine::TypeBuilder<ShopTabs>& type)
{
    type.Base<PageTabs>();
}

// Returned by reference, so all bars work on the one shared number and not on copies.
ObservableInt& ShopTabs::Page() const
{
    return GameState::Instance()->_menuVarSub._creditCatrgoy;
}

void ShopTabs::OnDisabled()
{
    PageTabs::OnDisabled();
    GameCoreState::SaveUserData();
}

namespace {

struct CoinPack {
    int gems = 0;
    int coins = 0;
};

// Larger packs give more coins for a gem: 33,000 / 33 is 1,000 each in the first, 1,375,000 /
// 1,100 is 1,250 in the last. The position is the index that the page's buttons pass.
constexpr std::array<CoinPack, 6> Packs{{
    {33, 33'000},
    {55, 57'750},
    {110, 121'000},
    {330, 379'500},
    {550, 660'000},
    {1'100, 1'375'000},
}};

// An index outside the table gives a pack of 0 gems and 0 coins instead of reading past its end.
CoinPack PackAt(int index)
{
    return index >= 0 && index < std::ssize(Packs) ? Packs[index] : CoinPack{};
}

Engine::Sprite* PictureOf(int index)
{
    // The first picture has no number and the others count from 2, so index 1 is "pBig-Point - 2".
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
        // There must be a cost label for each amount label, as at() throws when the list is
        // shorter.
        _tCost.at(i)->SetText(AmountText(CostType::CashPoint, PackAt(i).gems));
    }
}

void UICreditCoin::OnButtonBuyItem(int index)
{
    // Kept in members because the purchase only happens later, when the dialog is answered with
    // yes.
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
    // The grant captures copies, so it pays the pack chosen now even if another is selected before
    // it runs.
    const int select = _select;
    const std::int64_t coins = _good;
    const Purchase pack{
        .price = {{CostType::CashPoint, _cost}},
        .grant =
            [this, select, coins] {
                // A pack without a button position only loses the effect; its coins are still
                // added.
                if (select >= 0 && select < std::ssize(_btnPos))
                    UICredit::FlyToCounter(CostType::Point, _btnPos[select]->Position());
                Wallet::Instance()->AddCredit(CostType::Point, coins);
            },
    };
    // Logged only when the price was paid, with the gems spent and not the coins received.
    if (pack.Make() == Purchase::Result::Paid)
        Engine::Analytics::Current().Log("BUY_COIN", "Coin", Engine::Format("{0:N0}", _cost));
}

void UICreditRhythm::Describe(Engine::TypeBuilder<UICreditRhythm>& type)
{
    type.Method("OnButtonBuyItem", &UICreditRhythm::OnButtonBuyItem);
}

void UICreditRhythm::OnButtonBuyItem(int index)
{
    constexpr int Trophies[] = {100, 1'000, 10'000};
    // Index 1 adds 1,000 trophies, and no price is taken here. An index outside 0 to 2 adds none.
    if (index >= 0 && index < std::ssize(Trophies))
        Wallet::Instance()->AddCredit(CostType::Point2, Trophies[index]);
    GameCoreState::MarkChanged();
}

void ModalBuyCredit::Describe(Engine::TypeBuilder<ModalBuyCredit>& type)
{
    type.Field("_stateTab", &ModalBuyCredit::_stateTab);
    type.Field("_noButton", &ModalBuyCredit::_noButton);
    type.Field("_shopButton", &ModalBuyCredit::_shopButton);
    type.Field("_tShop", &ModalBuyCredit::_tShop);
}

void ModalBuyCredit::Init(CostType costType)
{
    MenuCreditBuyModal::Init(costType);
    ShowCurrency();
}

void ModalBuyCredit::Init(std::function<void()> yesCallback, std::function<void()> noCallback,
                          CostType costType)
{
    MenuCreditBuyModal::Init(std::move(yesCallback), std::move(noCallback), costType);
    ShowCurrency();
}

void ModalBuyCredit::ShowCurrency()
{
    // The order has to match the faces of _stateTab, since the position found here selects one.
    constexpr CostType Looks[] = {CostType::CashPoint, CostType::Point, CostType::Point2};
    const CostType* look = std::ranges::find(Looks, _costType);
    if (look == std::end(Looks))
        return;
    _stateTab.Select(static_cast<int>(look - Looks));

    // Trophies have no shop: for them its button is the only one, and just closes the dialog.
    const bool hasShop = _costType != CostType::Point2;
    _noButton->SetActive(hasShop);
    // For coins outside the main scene only the no button is left; for trophies only this one is,
    // in any scene.
    _shopButton->SetActive(!hasShop || GameState::IsInMainScene());
    _tShop->SetText(Localization::Get(hasShop ? "shop" : "ok"));
}

void ModalBuyCredit::MoveToShop(ShopPage page)
{
    GameState::Instance()->_menuVarSub._creditCatrgoy.SetValue(page);
    // The tab bar can exist while its object is inactive, so both are tested. An open shop only
    // changes page with "SELECT"; otherwise "CREDIT" is sent.
    const UICreditTab* shop = UICreditTab::Instance();
    // Before the event, which may close every screen and with that forget the no action.
    OnButtonCancel();
    FsmEntity::SendEvent(shop && shop->Owner().IsActive() ? "SELECT" : "CREDIT");
}

void ModalPurchasedItem::Describe(Engine::TypeBuilder<ModalPurchasedItem>& type)
{
    type.Field("_icon", &ModalPurchasedItem::_icon);
    type.Field("_tMsg", &ModalPurchasedItem::_tMsg);
    type.Method("OnButtonClose", &ModalPurchasedItem::OnButtonClose);
}

void ModalPurchasedItem::Init(const Item& item)
{
    _icon->SetSprite(item._showcaseSpr);
    _icon->SetNativeSize();
    // The item's name goes in quotes before the localized "buy" text, and both are looked up at
    // each opening.
    _tMsg->SetText(
        Engine::Format("'{0}' {1}", Localization::Get(item._nameCode), Localization::Get("buy")));
}

} // namespace OrbPackage::Climbing
