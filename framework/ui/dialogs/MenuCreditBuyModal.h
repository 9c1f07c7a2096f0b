#pragma once

#include "framework/core/meta/Cost.h"
#include "framework/ui/dialogs/PausingMenu.h"
#include "framework/ui/menu/MenuWithTween.h"

namespace OrbPackage {

/// The dialog that the wallet opens when a currency falls short. It pauses the game, and leads to
/// that currency's shop unless its opener has other plans.
class MenuCreditBuyModal : public PausingMenu<MenuWithTween<MenuCreditBuyModal>> {
public:
    using DescribedRoot = MenuCreditBuyModal;
    static void Describe(Engine::TypeBuilder<MenuCreditBuyModal>& type);

    MenuCreditBuyModal();

    void Opening() override;

    virtual void Init(CostType costType) { _costType = costType; }
    /// With a yes callback, the dialog stays open after it.
    virtual void Init(std::function<void()> yesCallback, std::function<void()> noCallback,
                      CostType costType);
    virtual void OnButtonMoveToShop();
    virtual void OnButtonCancel();

protected:
    virtual void MoveToCashPointShop() = 0;
    virtual void MoveToPointShop() = 0;

    CostType _costType = CostType::Free;
    std::function<void()> _yesCallback;
    std::function<void()> _noCallback;
};

} // namespace OrbPackage
