#pragma once

#include "game/play/rules/ClimberRules.h"

namespace OrbPackage::Climbing {

/// The player's rules in Match and OnlineMatch, which also decide the race: the first at the goal
/// wins, and so does a player who gives out no lower than every rival did before.
/// It must be enabled after `GameState::Standby` has counted the climbers.
class GameControlMatch final : public ColumnRules {
public:
    /// In a race, a step is Perfect when it comes this soon after the press before.
    static constexpr float PerfectSeconds = 0.3f;

    static void Describe(Engine::TypeBuilder<GameControlMatch>& type);
    static GameControlMatch* Instance() { return _instance; }
    /// For what cannot be in a race without these rules; the handle asserts that they are.
    static GameControlMatch& Current() { return *_instance; }

    /// After any climber's step: may drop a rock on the leader.
    static void ThrowRockByChance(const GameState& game);

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                  float currentRealTime) override;
    void OnUpHolderEvent(bool success, float duration) override;
    void GameOver() override;
    void RivalIsRetired(int retireStep);

private:
    void OnCreated() override { _instance = this; }
    void Listen() override;
    float FeverPowerFactor() const override { return 2; }

    static inline Engine::Handle<GameControlMatch> _instance;
    static inline float _lastRockTime = 0;

    int _remainRivalPlayer = 0;
    int _maxRivalRetireStep = -1;
};

} // namespace OrbPackage::Climbing
