#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "framework/core/meta/Cost.h"
#include "framework/ui/animators/TimedUpdatable.h"
#include "framework/ui/dialogs/MenuModal.h"
#include "framework/ui/menu/MenuWithTween.h"
#include "framework/ui/tabs/Tab.h"
#include "framework/ui/tabs/TabSelect.h"
#include "game/model/items/Item.h"
#include "game/screens/lobby/PageTabs.h"
#include "game/screens/play/rewards/RewardTabs.h"

namespace OrbPackage::Climbing {

/// The header with the three balances, whose counters follow the player record while it is enabled.
class UICredit final : public Singleton<UICredit> {
public:
    static void Describe(Engine::TypeBuilder<UICredit>& type);

    /// Sends a shower of the currency from a place on the canvas to its counter, or to `offset`
    /// canvas units below it. Nothing flies in a scene without a header.
    static void FlyToCounter(CostType currency, Engine::Vec3 from, float offset = 0);

    void UpdateCashPoint(std::int64_t val) { _tCashPoint.CountTo(val); }
    void UpdatePoint(std::int64_t val) { _tPoint.CountTo(val); }
    void UpdatePoint2(std::int64_t val) { _tPoint2.CountTo(val); }
    // These show the number at once.
    void ForcedCashPointValue(std::int64_t val) { _tCashPoint.SetNumber(val); }
    void ForcedPointValue(std::int64_t val) { _tPoint.SetNumber(val); }
    void ForcedPoint2Value(std::int64_t val) { _tPoint2.SetNumber(val); }

    void OnButtonBuy();
    void OnButtonGotoShop();
    /// Goes to the shop's page of a currency; see ShopPage.
    void OnButtonGotoShopPage(int page);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void Fly(const char* effectName, const NumberAnimQuill& counter, Engine::Vec3 from,
             float offset) const;

    NumberAnimQuill _tCashPoint;
    NumberAnimQuill _tPoint;
    NumberAnimQuill _tPoint2;
};

/// The values of `GameState::_menuVarSub._creditCatrgoy`. Gems are not sold: their page tells how
/// to earn them.
enum ShopPage { GemPage = 0, CoinPage = 1 };

/// A tab bar of the shop. It shows the chosen page, and saves the purchases when the shop closes.
class ShopTabs : public PageTabs {
public:
    using DescribedRoot = ShopTabs;
    static void Describe(Engine::TypeBuilder<ShopTabs>& type);

protected:
    ObservableInt& Page() const override;
    void OnDisabled() override;
};

/// The shop's own bar, by which others can tell that the shop is showing.
class UICreditTab final : public Singleton<UICreditTab, ShopTabs> {};
/// A further bar, for the shop's header.
class UICreditTop final : public ShopTabs {};

/// The shop's page of coin packs, which are paid for with gems.
class UICreditCoin final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UICreditCoin>& type);

    /// Asks whether to buy the pack.
    void OnButtonBuyItem(int index);
    /// Buys the pack that was offered last.
    void ActionBuyCoin();

private:
    void OnEnabled() override;

    // One of each for every pack.
    std::vector<Engine::Handle<Engine::SceneObject>> _btnPos;
    std::vector<Engine::Handle<Engine::Label>> _tGood;
    std::vector<Engine::Handle<Engine::Label>> _tCost;

    int _select = 0;
    /// Gems.
    int _cost = 0;
    /// Coins.
    int _good = 0;
};

/// Hands out trophies for nothing. It is for developers: no screen of the game has it.
class UICreditRhythm final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UICreditRhythm>& type);

    void OnButtonBuyItem(int index);
};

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

/// Shows the glove or accessory that has just been bought.
class ModalPurchasedItem final : public MenuWithAnimator<ModalPurchasedItem> {
public:
    static void Describe(Engine::TypeBuilder<ModalPurchasedItem>& type);

    void Init(const Item& item);
    void OnButtonClose() { CloseMenu(); }

private:
    Engine::Handle<Engine::Image> _icon;
    Engine::Handle<Engine::Label> _tMsg;
};

} // namespace OrbPackage::Climbing
