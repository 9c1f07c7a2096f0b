#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "framework/core/Timer.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "framework/ui/menu/MenuWithTween.h"
#include "framework/ui/tabs/TabSelect.h"
#include "game/model/items/Item.h"
#include "game/screens/lobby/wardrobe/Pickers.h"
#include "game/screens/play/ready/UIGameReady.h"

#include <functional>

// The boosts: the wardrobe's page of them, and the lobby's time boosts, which are a shop whose
// first use of each is free, and a badge that lists those running with their time left. The shop
// and the badge copy a boost's timer when they redraw, and count down from the copy.

namespace OrbPackage::Climbing {

class UITimeBoostBuy;

/// A time boost in the shop: free until its first use, then its price or an advertisement.
class UITimeBoostSlot final : public UpdatableMonobehaviour {
public:
    static void Describe(Engine::TypeBuilder<UITimeBoostSlot>& type);

    void Init(const std::string& boostId, TimerEntity tEntity);
    void UpdateUI();
    void OnButtonSelect();
    /// The flash of a purchase.
    void ActiveEffect() { _oActiveEffect->SetActive(true); }
    const std::string& BoostId() const { return _boostId; }

private:
    void OnUpdate(float, float, float, float currentRealTime) override;

    Engine::Handle<UITimeBoostBuy> _parent;
    Engine::Handle<Engine::SceneObject> _oTimer;
    Engine::Handle<Engine::Label> _tTimer;
    Engine::Handle<Engine::SceneObject> _oFreeBadge;
    Engine::Handle<Engine::SceneObject> _oActived;
    Engine::Handle<Engine::SceneObject> _oActiveEffect;
    TimerEntity _tEntity;
    std::string _boostId;
    int oldSec = 0;
};

class UITimeBoostBuy final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UITimeBoostBuy>& type);

    struct BoostSlot {
        static void Describe(Engine::TypeBuilder<BoostSlot>& type);

        std::string _boostId;
        Engine::Handle<UITimeBoostSlot> _slot;
    };

    void UpdateUI();
    void OnSelectSlot(UITimeBoostSlot* slot);
    void BuyBoostTimerFree();
    void BuyBoostTimerCost1();
    void BuyBoostTimerCost2();
    /// Starts the chosen boost's timer, unless it runs already.
    void AddBoostTimer();

    const std::vector<BoostSlot>& Slots() const { return _slots; }

private:
    void OnEnabled() override { UpdateUI(); }
    const Consumable* Chosen() const;

    std::vector<BoostSlot> _slots;
    Engine::Handle<UITimeBoostSlot> _selectedItem;
};

/// A running time boost on the lobby's badge: hidden unless its timer runs.
class UITimeBoostBadgeSlot final : public UpdatableMonobehaviour {
public:
    static void Describe(Engine::TypeBuilder<UITimeBoostBadgeSlot>& type);

    void Init(const std::string& boostId, TimerEntity tEntity);
    void OnButtonSelect();

private:
    void OnUpdate(float, float, float, float currentRealTime) override;

    Engine::Handle<Engine::Label> _tTimer;
    std::string _boostId;
    TimerEntity _tEntity;
    int oldSec = 0;
};

/// The lobby's list of running time boosts. It slides aside while the side bar is out.
class UITimeBoostBadge final : public MenuWithTween<UITimeBoostBadge> {
public:
    static void Describe(Engine::TypeBuilder<UITimeBoostBadge>& type);

    /// Named apart from the shop's, since the registry names records by their own name.
    struct BadgeBoostSlot {
        static void Describe(Engine::TypeBuilder<BadgeBoostSlot>& type);

        std::string _boostId;
        Engine::Handle<UITimeBoostBadgeSlot> _slot;
    };

    void UpdateUI();
    void StateChange(const std::string& menuState) override;

    const std::vector<BadgeBoostSlot>& Slots() const { return _slots; }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnTimerStarted(TimerEntity) { UpdateUI(); }

    Engine::Tween _tween;
    Engine::Handle<Engine::AnchoredRect> _anchor;
    std::vector<BadgeBoostSlot> _slots;
};

// What the boost screen and the time-boost shop share about a time boost: its persistent timer,
// identified by `_timerId`, runs `_activeDuration` seconds of wall-clock time from its purchase,
// also while the game is closed, and its effects count in every climb meanwhile.
namespace TimeBoost {

bool IsRunning(const Consumable& boost);
/// Starts the timer, unless it runs already. `started` runs once it has.
void Start(const Consumable& boost);
/// Pays the first price and starts the timer, unless it runs already: a second confirmation pays
/// nothing. Money short opens the "not enough" dialog.
bool BuyWithPrice(const Consumable& boost);
/// Starts the timer once the advertisement has been watched to its end, even when the screen
/// that asked has closed meanwhile; `redraw` runs only while `screen` is alive. An advertisement
/// not watched to its end pops "failWatchAd" with the asking screen's `failSound`.
void BuyByWatching(const Consumable& boost, const Engine::Object* screen,
                   std::function<void()> redraw, const char* failSound);
/// "Lasts 1.5 hours", from "useDuration".
std::string DurationText(const Consumable& boost);
/// One line for each effect, with its icon.
std::string EffectLines(const Item& boost);

} // namespace TimeBoost

class GameState;

/// The wardrobe's page of boosts, one card for each consumable of the catalogue in its order.
/// A plain boost is bought and carried into the next climb in one of the climber's boost slots
/// (the whole part of its ItemSlot stat); one taken off goes back to the stock. A time boost is
/// not carried: once bought, by coins or by watching an advertisement, it counts in every climb
/// until its persistent timer ends. With `_isShopMode` the page only buys into the stock.
class EquipBoost final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<EquipBoost>& type);

    /// The states of the chosen boost, which are also the entries of `_stateTab`.
    enum State { TimerRunning = 0, Owned = 1, Carried = 2, NotOwned = 3, TimerStopped = 4 };

    /// The first time boost's timer; the screen redraws when one in this range ends.
    static constexpr int FirstTimerId = 50;
    static constexpr int LastTimerId = 59;

    void FocusEquippedBoost(GameState& game);
    void RepositionSelectMark(int index);
    void UpdateUI();
    void OnLocalize() { UpdateUI(); }
    void OnTimerComplete(TimerEntity entity);
    void RefreshSlots();
    void OnSelectItem(int index);

    void OnButtonEquip();
    void OnButtonUnequip();
    void OnButtonBuyBoost();
    void OnButtonBuyBoostTimer();
    void ActionBuyBoost();
    void BuyBoostTimerCost1();
    void BuyBoostTimerCost2();

    bool IsShopMode() const { return _isShopMode; }
    /// The boost slots of the main climber.
    static int SlotCount();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    /// Null out of the list.
    Consumable* Chosen() const;
    State StateOf(const Consumable& boost) const;
    std::string DurationText(const Consumable& boost) const;
    void Redraw();

    std::vector<Engine::Handle<Engine::AnchoredRect>> _aSlot;
    Engine::Handle<Engine::AnchoredRect> _selectMark;
    bool _isShopMode = false;
    TabSelectValue _stateTab;
    Engine::Handle<Engine::Label> _tCost;
    Engine::Handle<Engine::Label> _tCostAndAd;
    Engine::Handle<Engine::Label> _tUseDuration;
    /// The panel of the price texts, hidden while a time boost runs and nothing is for sale.
    Engine::Handle<Engine::SceneObject> _oPrice;
    /// What is carried, in slot order; a slot that the climber lacks is hidden.
    std::vector<Engine::Handle<UIItemEquipSlot>> _carriedSlots;
};

/// A plain boost's card, with the count in stock and a mark while it is carried.
class EquipBoostSlot final : public EquipItemSlot {
public:
    static void Describe(Engine::TypeBuilder<EquipBoostSlot>& type);

    void UpdateUI() override;
    void UpdateRibbonState() override;
    void OnButtonSelect() override;

private:
    void OnEnabled() override;

    int _boostIndex = 0;
    Engine::Handle<EquipBoost> _equipBoost;
    Engine::Handle<Engine::Label> _tNum;
    Engine::Handle<Engine::Label> _tDesc;
    Engine::Handle<Engine::SceneObject> _equippedMark;
    bool _isShopMode = false;
};

/// A time boost's card, which counts down while its timer runs.
class EquipBoostTimerSlot final : public EquipItemSlot {
public:
    static void Describe(Engine::TypeBuilder<EquipBoostTimerSlot>& type);

    void UpdateUI() override;
    void UpdateRibbonState() override;
    void OnButtonSelect() override;
    void OnTimerStart(TimerEntity entity);
    void OnTimerEnd(TimerEntity entity);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    bool IsMine(const TimerEntity& entity) const;
    bool IsRunning() const;
    Engine::Sequence TimerUpdate();

    int _boostIndex = 0;
    Engine::Handle<EquipBoost> _equipBoost;
    Engine::Handle<Engine::SceneObject> _equippedMark;
    Engine::Handle<Engine::SceneObject> _oTimer;
    Engine::Handle<Engine::SceneObject> _aTimeGauge;
    Engine::Handle<Engine::Label> _tTimer;
    Engine::Handle<Engine::Label> _tDesc;
    TimerEntity _timer;
    int _oldSec = 0;
    bool _hasTimerActive = false;
};

} // namespace OrbPackage::Climbing
