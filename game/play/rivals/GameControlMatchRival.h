#pragma once

#include "game/play/rivals/ComputerOpponent.h"
#include "game/play/rules/ClimberRules.h"

#include <optional>

namespace OrbPackage::Climbing {

/// The rules of one rival in a race, and the computer opponent that presses its buttons. A scene
/// holds one for each rival that there can be; those that this race does not need remove
/// themselves.
///
/// A rival's score knows no ratio and no fever, and of the items only power and fever concern it.
class GameControlMatchRival final : public ColumnRules {
public:
    static void Describe(Engine::TypeBuilder<GameControlMatchRival>& type);

    void StartAI();
    void AIUpdate(float time);

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                  float currentRealTime) override;
    void OnUpHolderEvent(bool success, float duration) override;
    void OnPlayerGetItem(FieldItemType type) override;
    void PlayerToFall() override;
    /// Out of power: out of the race, and the player is told.
    void GameOver() override { GameOver(true); }
    /// The rival is out of the race. `retireMsg` tells the player so.
    void GameOver(bool retireMsg);

    /// From 0.
    int _rivalIndex = 0;

private:
    void OnCreated() override;
    void Listen() override;
    PlayerState& Climber() const override { return *PlayerState::list.at(_rivalIndex + 1); }
    bool IsRacing() const;
    void WinRace() const;

    bool _isRetired = false;
    AIPlayerInfo _aiPlayer;
    /// Empty until StartAI.
    std::optional<ComputerOpponent> _opponent;
};

} // namespace OrbPackage::Climbing
