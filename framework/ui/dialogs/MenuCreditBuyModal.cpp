/*
 * Runs a currency dialog from opening to answer: opening takes the pause, and the move button
 * either hands over to the opener's callback or picks a shop by `_costType`.
 */
#include "framework/ui/dialogs/MenuCreditBuyModal.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage {

void MenuCreditBuyModal::Describe(Engine::TypeBuilder<MenuCreditBuyModal>& type)
{
    type.Base<TweenedMenu>();
    type.State("_costType", &MenuCreditBuyModal::_costType);
    type.Method("OnButtonMoveToShop", &MenuCreditBuyModal::OnButtonMoveToShop);
    type.Method("OnButtonCancel", &MenuCreditBuyModal::OnButtonCancel);
}

MenuCreditBuyModal::MenuCreditBuyModal()
{
    menuLifeType = MenuLifeType::Instant;
    backControl = MenuBackEventControlType::CloseMenu;
}

void MenuCreditBuyModal::Opening()
{
    _pause.Take();
    TweenedMenu::Opening();
}

void MenuCreditBuyModal::Init(std::function<void()> yesCallback, std::function<void()> noCallback,
                              CostType costType)
{
    _yesCallback = std::move(yesCallback);
    _noCallback = std::move(noCallback);
    _costType = costType;
}

void MenuCreditBuyModal::OnButtonMoveToShop()
{
    if (!IsOpen())
        return;
    // The callback replaces both the shop and the closing, so whoever supplies it must see to it
    // that the dialog closes.
    if (_yesCallback)
        return _yesCallback();
    if (_costType == CostType::Point)
        MoveToPointShop();
    else if (_costType == CostType::CashPoint)
        MoveToCashPointShop();
    // If the dialog is still open after the shop call, the no callback runs too; a cost type of
    // Free comes straight here.
    OnButtonCancel();
}

void MenuCreditBuyModal::OnButtonCancel()
{
    if (!IsOpen())
        return;
    if (_noCallback)
        _noCallback();
    CloseMenu();
}

} // namespace OrbPackage
