/*
 * Fits the dialog for a missing currency to that currency and leads to the shop page that helps.
 * Both ways of opening it let the base class take the currency first, because the choice of face
 * and buttons reads it from there.
 */
#include "game/screens/play/shop/ModalBuyCredit.h"

#include "engine/content/TypeBuilder.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/flow/FsmEntity.h"
#include "game/model/climb/GameState.h"

#include <algorithm>

namespace OrbPackage::Climbing {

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
    constexpr CostType Looks[] = {CostType::CashPoint, CostType::Point, CostType::Point2};
    // The place in the list is also the tab's index, so coins select tab 1. A currency that is not
    // listed leaves the face and buttons untouched.
    const CostType* look = std::ranges::find(Looks, _costType);
    if (look == std::end(Looks))
        return;
    _stateTab.Select(static_cast<int>(look - Looks));

    // Trophies have no shop: for them its button is the only one, and just closes the dialog.
    const bool hasShop = _costType != CostType::Point2;
    _noButton->SetActive(hasShop);
    _shopButton->SetActive(!hasShop || GameState::IsInMainScene());
    _tShop->SetText(Localization::Get(hasShop ? "shop" : "ok"));
}

void ModalBuyCredit::MoveToShop(ShopPage page)
{
    // The page is stored before the event goes out, so whatever the event opens can already find
    // it.
    GameState::Instance()->_menuVarSub._creditCatrgoy.SetValue(page);
    const UICreditTab* shop = UICreditTab::Instance();
    // Before the event, which may close every screen and with that forget the no action.
    OnButtonCancel();
    FsmEntity::SendEvent(shop && shop->Owner().IsActive() ? "SELECT" : "CREDIT");
}

} // namespace OrbPackage::Climbing
