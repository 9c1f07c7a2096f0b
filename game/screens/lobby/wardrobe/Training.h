#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/meta/Cost.h"
#include "framework/ui/menu/MenuWithTween.h"
#include "framework/ui/tabs/TabSelect.h"
#include "game/model/items/Item.h"

namespace OrbPackage::Climbing {

/// One stat boost of a character in training: its step, shown as dots, its value now and after
/// the next step, and the price of that step. Each step is paid once, however fast the taps come,
/// and announced by a notice.
class UITrainingSlot final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UITrainingSlot>& type);

    /// The tabs of `_stateTab`.
    enum State { CanUpgrade = 0, AtLastStep = 1 };

    void Init(const std::string& id, int boostIndex);
    void UpdateStat();
    void UpdateUI();
    void OnLocalize() { UpdateUI(); }
    void OnButtonUpgrade();

    /// Not available at the last step.
    Cost UpgradeCost() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    const Item& Character() const;

    Engine::Handle<Engine::Image> _effectIcon;
    Engine::Handle<Engine::Label> _tUpgradeStep;
    Engine::Handle<Engine::Label> _tValue;
    Engine::Handle<Engine::Label> _tEffectShort;
    Engine::Handle<Engine::Label> _tEffectFull;
    Engine::Handle<Engine::Label> _tNextEffectValue;
    Engine::Handle<Engine::Label> _tUpgradeCost;
    std::vector<Engine::Handle<Engine::SceneObject>> _oUpgradeDot;
    /// Before the stat's name in the balance values' atlas.
    std::string _effectPrefix;
    TabSelectValue _stateTab;
    std::string _chaId;
    int _boostIndex = 0;
    int _upgradeStep = 0;
    EffectOption _effectOption;
    EffectOption _nextEffectOption;
};

/// The training list of the worn character: one row for each of its stat boosts. With fewer than
/// two boosts the list moves down, so that one row stands in the middle.
class UITraining final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UITraining>& type);

    void UpdateUI();

private:
    void OnEnabled() override { UpdateUI(); }

    Engine::Handle<Engine::AnchoredRect> _anchor;
    std::vector<Engine::Handle<UITrainingSlot>> _trainingSlot;
};

/// The worn character's stat panel: a compact training row for each of its effects, the others
/// hidden. It follows the worn character, not the one being looked at, and redraws when another
/// is worn or a step is trained, since it stands beside the pickers that do both.
class UIChaStat final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIChaStat>& type);

    void UpdateUI();
    void OnLocalize() { UpdateUI(); }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnChaChange(const std::string&) { UpdateUI(); }

    std::vector<Engine::Handle<UITrainingSlot>> _trainingSlot;
};

/// Announces a training step that has been taken: the character, the stat and its new value.
class ModalUpgradeItem final : public MenuWithAnimator<ModalUpgradeItem> {
public:
    static void Describe(Engine::TypeBuilder<ModalUpgradeItem>& type);

    void Init(const Item& item, int boostIndex);
    /// Closes the first notice of its kind that is open.
    void OnButtonClose();

private:
    Engine::Handle<Engine::Image> _icon;
    Engine::Handle<Engine::Image> _iEffectIcon;
    std::string _effectPrefix;
    std::vector<Engine::Handle<Engine::SceneObject>> _upgradeDot;
    Engine::Handle<Engine::Label> _tUpgradeStep;
    Engine::Handle<Engine::Label> _tMsg;
    Engine::Handle<Engine::Label> _tValue;
    EffectType _boostType = EffectType::None;
    int _boostStep = 0;
};

} // namespace OrbPackage::Climbing
