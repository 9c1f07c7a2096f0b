#pragma once

#include "game/play/rules/ClimberRules.h"

namespace OrbPackage::Climbing {

/// The rules of Speed and Infinity: a climb against the clock, in which a combo runs out when the
/// player hesitates, and a long one brings coin fever and then fever. Each mode's scene holds the
/// mode's own subclass, which adds its clock and its end.
class GameControl : public ColumnRules {
public:
    enum FeverMode { NoFever, CoinFever, Fever };

    static void Describe(Engine::TypeBuilder<GameControl>& type);

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                  float currentRealTime) final;
    void OnUpHolderEvent(bool success, float duration) final;

    void OnFeverModeChange(int feverMode);
    void ActiveFeverMode(int feverMode);
    void OnPlayerGetCoinFever() const;
    void OnPlayerGetCheckPoint() final;
    void OnPlayerGetCheckPointTrophy();

    void GameOver() final;
    void TimeOver();

    /// The highest FeverMode that a combo can reach.
    int _useFeverMode = NoFever;

protected:
    /// The mode's own part of a frame of play, after the stun.
    virtual void UpdateMode(float deltaTime) = 0;
    /// A successful step has reached the last hold.
    virtual void OnGoalReached() {}

    void EndFeverIfDue();
    bool IsCoinFeverSpent() const;
    void EndCoinFever() const;
    /// A breather, after a checkpoint or a fever: combo and power keep until the next step.
    bool IsTakingABreather() const { return _preventComboBreakBeforeNextUpHolder; }

private:
    void Listen() override;
    void StopListening() override;
    int FeverScoreFactor() const override { return 2; }

    void ReportMissions() const;
    void BreakComboIfIdle() const;
    void LetGoOfLiveHold();
    void BlockInputAtCheckPoint();
    void LiftCheckPointBlockIfDue();
    void WarnOfFeverEnd();

    float _playerRecentUpHolderTime = 0;
    /// This fever has given its warning.
    bool _feverEndMessagePop = false;
    int _currentFeverMode = NoFever;
    /// When a checkpoint blocked the input.
    float _playerPassLimitBlockTime = 0;
    /// Between a checkpoint's item and the step that broke through it.
    bool _justPassCheckPointBlock = false;
    bool _preventComboBreakBeforeNextUpHolder = false;
};

/// Speed: the goal clears the stage, and the bronze medal's time is the limit. Nothing here ends
/// a fever, so a combo brings coin fever at most.
class GameControlSpeed final : public GameControl {
public:
    static void Describe(Engine::TypeBuilder<GameControlSpeed>& type);

private:
    void UpdateMode(float deltaTime) override;
    void OnGoalReached() override { Win(); }
};

/// Infinity: no goal, a limit for each period between checkpoints, and the one mode in which a
/// fever ends. It warns first, and blocks the buttons until the fever is over, so that a player
/// who has been pressing blindly does not run into a miss.
class GameControlInfinity final : public GameControl {
public:
    static void Describe(Engine::TypeBuilder<GameControlInfinity>& type);

private:
    void UpdateMode(float deltaTime) override;
};

} // namespace OrbPackage::Climbing
