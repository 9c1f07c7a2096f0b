#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "game/screens/play/ready/UIItemEquipSlot.h"

namespace OrbPackage::Climbing {

/// The panel before a climb: where it goes, who climbs and with what, and in Infinity the offer of
/// the elevator. It sits on its screen's object. The elevator and the hint on boosts may be left
/// out, as may the two captions.
class UIGameReady : public Engine::Component, public IEquipSlotSelect {
public:
    using DescribedRoot = UIGameReady;
    static void Describe(Engine::TypeBuilder<UIGameReady>& type);

    void SelectSlot(UIItemEquipSlot* slot) override;
    virtual void UpdateUI();

    // These three wait for the screen to be live.
    void OnButtonSelectCha();
    void OnButtonSelectGlove();
    void OnButtonElevator();
    void OnButtonTipClose();

protected:
    void ShowPlaceName(const std::string& name);
    void ShowEquipment();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    bool IsLive() const;
    void ShowElevator();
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

} // namespace OrbPackage::Climbing
