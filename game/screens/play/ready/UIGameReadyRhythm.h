#pragma once

#include "game/screens/play/ready/UIGameReady.h"

namespace OrbPackage::Climbing {

/// Before one of the game's songs: adds its rewards.
class UIGameReadyRhythm final : public UIGameReady {
public:
    static void Describe(Engine::TypeBuilder<UIGameReadyRhythm>& type);

    void UpdateUI() override;

private:
    Engine::Handle<Engine::Label> _tReward;
    /// For the grades C to S.
    std::vector<Engine::Handle<Engine::Label>> _tGradeReward;
    Engine::Handle<Engine::SceneObject> _oFirstClearReward;
    Engine::Handle<Engine::Label> _tFirstClearReward;
};

/// Before a song from the device: its title and the equipment, and nothing else.
class UIGameReadyMyMusic final : public UIGameReady {
public:
    void UpdateUI() override;
};

} // namespace OrbPackage::Climbing
