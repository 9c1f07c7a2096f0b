#pragma once

#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "framework/core/Timer.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "framework/ui/menu/MenuWithTween.h"
#include "game/model/items/Item.h"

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

} // namespace OrbPackage::Climbing
