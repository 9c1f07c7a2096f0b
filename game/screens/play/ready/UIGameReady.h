#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/services/localization/LocalizedComponent.h"
#include "framework/ui/tabs/TabSelect.h"
#include "game/model/items/Item.h"
#include "game/model/player/PlayerState.h"

namespace OrbPackage::Climbing {

class GameState;

class UIItemEquipSlot;

class IEquipSlotSelect {
public:
    virtual void SelectSlot(UIItemEquipSlot* slot) = 0;

protected:
    virtual ~IEquipSlotSelect() = default;
};

/// Shows one carried item, or an empty place for one.
class UIItemEquipSlot final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIItemEquipSlot>& type);

    /// Null empties the slot.
    void Init(Item* item);
    void UpdateUI();
    void OnButtonSelect();
    IEquipSlotSelect* SelectReciever() const;

private:
    Engine::Handle<Engine::SceneObject> _selectReciever;
    /// The empty look and the filled one.
    TabSelectValue _stateTab;
    Engine::Handle<Engine::Image> _iItem;
    Engine::Handle<Item> _item;
};

/// The panel before a climb: where it goes, who climbs and with what, and in Infinity the offer of
/// the elevator. It sits on its screen's object. The elevator and the hint on boosts may be left
/// out, as may the two captions.
class UIGameReady : public Engine::Component, public IEquipSlotSelect {
public:
    using DescribedRoot = UIGameReady;
    static void Describe(Engine::TypeBuilder<UIGameReady>& type);

    void SelectSlot(UIItemEquipSlot* slot) override;
    void UpdateUI();

    // These three wait for the screen to be live.
    void OnButtonSelectCha();
    void OnButtonSelectGlove();
    void OnButtonElevator();
    void OnButtonTipClose();

protected:
    virtual void Show(const GameState& game);
    void ShowPlaceName(const std::string& name);
    void ShowEquipment();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    bool IsLive() const;
    void ShowElevator(const GameState& game);
    void ShowBoostTip();

    Engine::Handle<Engine::Label> _tAreaName;
    Engine::Handle<Engine::Label> _tStage;
    Engine::Handle<Engine::Image> _iCharacter;
    Engine::Handle<UIItemEquipSlot> _slotGlove;
    std::vector<Engine::Handle<UIItemEquipSlot>> _slotBoosts;
    Engine::Handle<Engine::Label> _tInfo;
    Engine::Handle<Engine::SceneObject> _elevatorObj;
    Engine::Handle<Engine::Label> _tElevatorHeight;
    /// The hint, and the part of it that unfolds.
    Engine::Handle<Engine::SceneObject> _oBoostTip;
    Engine::Handle<Engine::SceneObject> _aTip;

    Engine::Tween _tween;
    float _tipShowTime = 0;
};

/// Before one of the game's songs: adds its rewards.
class UIGameReadyRhythm final : public UIGameReady {
public:
    static void Describe(Engine::TypeBuilder<UIGameReadyRhythm>& type);

private:
    void Show(const GameState& game) override;

    Engine::Handle<Engine::Label> _tReward;
    /// For the grades C to S.
    std::vector<Engine::Handle<Engine::Label>> _tGradeReward;
    Engine::Handle<Engine::SceneObject> _oFirstClearReward;
    Engine::Handle<Engine::Label> _tFirstClearReward;
};

/// Before a song from the device: its title and the equipment, and nothing else.
class UIGameReadyMyMusic final : public UIGameReady {
    void Show(const GameState& game) override;
};

/// Rich text with a line for the climber's strength, and one for each other stat that is not the
/// standard one.
std::string GetChaInfo(const PlayerState& climber);

/// Names the chosen stage of a column mode, and says what it asks of the player.
class UIStageGoal final : public LocalizedComponent {
public:
    static void Describe(Engine::TypeBuilder<UIStageGoal>& type);

    UIStageGoal() : LocalizedComponent(FirstApplied::WhenEnabled) {}

    void OnLocalize() override;

private:
    Engine::Handle<Engine::Label> _tStage;
    Engine::Handle<Engine::Label> _tGoal;
};

} // namespace OrbPackage::Climbing
