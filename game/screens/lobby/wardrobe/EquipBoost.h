#pragma once

#include "engine/scene/Sequence.h"
#include "framework/core/Timer.h"
#include "framework/ui/tabs/TabSelect.h"
#include "game/model/items/Item.h"
#include "game/screens/lobby/wardrobe/EquipItemSlot.h"
#include "game/screens/play/ready/UIGameReady.h"

namespace OrbPackage::Climbing {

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
