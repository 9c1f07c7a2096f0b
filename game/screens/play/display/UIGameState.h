#pragma once

#include "game/screens/play/display/ClimbDisplay.h"

namespace OrbPackage::Climbing {

/// The display of the column modes. The switch button appears when it is first needed.
class UIGameState final : public ClimbDisplay {
public:
    static void Describe(Engine::TypeBuilder<UIGameState>& type);

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                  float currentRealTime) override;

private:
    void Attach() override;
    void Detach() override;
    void UpdateScore(int score) override;
    bool IsWholeStrength(float fraction) const override { return fraction == 0; }
    int MarkLayerAt(float pow) const override { return static_cast<int>(pow); }

    void PlaceButtons();
    void UpdateFeverCombo(int combo);
    void OnFirstSwitchHolderAppear() { _oBtnSwitch->SetActive(true); }

    Engine::Handle<Engine::Label> _tOnlineMatchTotalEarnCoin;
    Engine::Handle<Engine::Image> _iFeverCombo;
    /// The stage of fever at which that gauge is full.
    int _feverComboMaxStep = 0;
    Engine::Handle<Engine::SceneObject> _aBtnLeft;
    Engine::Handle<Engine::SceneObject> _aBtnRight;
    Engine::Handle<Engine::SceneObject> _oBtnClimb;
    Engine::Handle<Engine::SceneObject> _oBtnSwitch;
    /// Shows where the switch button will appear.
    Engine::Handle<Engine::SceneObject> _oSwitchSocket;

    int _fullFeverCombo = 0;
};

} // namespace OrbPackage::Climbing
