#pragma once

#include "engine/ui/Label.h"
#include "framework/ui/dialogs/MenuModal.h"
#include "framework/ui/tabs/TabSelect.h"
#include "game/screens/play/shop/ShopTabs.h"

namespace OrbPackage::Climbing {

/// Says which currency falls short. The shop is in the lobby, so only there does it offer the way.
class ModalBuyCredit final : public MenuCreditBuyModal, public IMenuManagerEventHandler {
public:
    static void Describe(Engine::TypeBuilder<ModalBuyCredit>& type);

    void Init(CostType costType) override;
    void Init(std::function<void()> yesCallback, std::function<void()> noCallback,
              CostType costType) override;
    void OnBackEvent() override { OnButtonCancel(); }

private:
    void MoveToCashPointShop() override { MoveToShop(GemPage); }
    void MoveToPointShop() override { MoveToShop(CoinPage); }

    void MoveToShop(ShopPage page);
    void ShowCurrency();

    /// Gems, coins, trophies.
    TabSelectValue _stateTab;
    Engine::Handle<Engine::SceneObject> _noButton;
    Engine::Handle<Engine::SceneObject> _shopButton;
    Engine::Handle<Engine::Label> _tShop;
};

} // namespace OrbPackage::Climbing
