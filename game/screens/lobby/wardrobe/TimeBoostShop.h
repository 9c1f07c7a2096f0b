#pragma once

#include "engine/base/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "framework/core/Timer.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "framework/ui/menu/MenuWithTween.h"
#include "game/model/items/Item.h"

#include <functional>

// The lobby's time boosts: a shop of them, whose first use of each is free, and a badge that lists
// those running with their time left. Both copy a boost's timer when they redraw, and count down
// from the copy.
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

} // namespace OrbPackage::Climbing
