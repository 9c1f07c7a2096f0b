#pragma once

#include "game/play/rules/ClimberRules.h"

namespace OrbPackage::Climbing {

/// The rules of Speed and Infinity: a climb against the clock, in which a combo runs out when the
/// player hesitates, and a long one brings coin fever and then fever.
///
/// Only Infinity ends a fever. It warns first, and blocks the buttons until the fever is over, so
/// that a player who has been pressing blindly does not run into a miss.
class GameControl final : public PlayerColumnRules {
public:
    enum FeverMode { NoFever, CoinFever, Fever };

    static void Describe(Engine::TypeBuilder<GameControl>& type);

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                  float currentRealTime) override;
    void OnUpHolderEvent(bool success, float duration) override;

    void OnFeverModeChange(int feverMode);
    void ActiveFeverMode(int feverMode);
    void OnPlayerGetCoinFever() const;
    void OnPlayerGetCheckPoint() override;
    void OnPlayerGetCheckPointTrophy();

    void GameOver() override;
    void TimeOver();

    /// The highest FeverMode that a combo can reach.
    int _useFeverMode = NoFever;

private:
    void Listen() override;
    void StopListening() override;
    int FeverScoreFactor() const override { return 2; }

    void ReportMissions() const;
    void BreakComboIfIdle() const;
    void LetGoOfLiveHold();
    void BlockInputAtCheckPoint();
    void LiftCheckPointBlockIfDue();
    void UpdateInfinity(float deltaTime);
    void UpdateSpeed();
    void EndFeverIfDue();
    void WarnOfFeverEnd();
    bool IsCoinFeverSpent() const;
    void EndCoinFever() const;

    float _playerRecentUpHolderTime = 0;
    /// This fever has given its warning.
    bool _feverEndMessagePop = false;
    int _currentFeverMode = NoFever;
    /// When a checkpoint blocked the input.
    float _playerPassLimitBlockTime = 0;
    /// Between a checkpoint's item and the step that broke through it.
    bool _justPassCheckPointBlock = false;
    /// A breather, after a checkpoint or a fever: combo and power keep until the next step.
    bool _preventComboBreakBeforeNextUpHolder = false;
};

} // namespace OrbPackage::Climbing
