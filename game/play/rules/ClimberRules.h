#pragma once

#include "framework/core/UpdatableMonobehaviour.h"
#include "game/model/FieldItemType.h"
#include "game/model/JudgeType.h"
#include "game/model/player/PlayerState.h"
#include <string_view>

namespace OrbPackage::Climbing {

class GameState;

/// What the rules controllers of all modes share. A controller hears one climber's events, judges
/// its steps, keeps its score, combo, power and stun, and applies the items that it picks up.
///
/// A controller ends a climb only by sending "CLEAR" or "GAMEOVER" to the current state machine,
/// and may repeat that until the machine has stopped play. Times are engine time, 0 for "none".
class ClimberRules : public UpdatableMonobehaviour {
public:
    virtual void IsPlaying(bool isPlaying) { _isPlaying = isPlaying; }
    virtual void IsGamePaused(bool isPaused) { _isGamePaused = isPaused; }

    /// Judges one attempt. `duration` is the seconds since the press before, or from the note.
    virtual void OnUpHolderEvent(bool success, float duration) = 0;
    virtual void OnPlayerGetShock() = 0;
    /// Times a stun, whoever began it.
    void IsInMissDelay(bool isStunned);

    virtual void OnPlayerGetItem(FieldItemType type);
    void OnPlayerGetPower();
    void OnPlayerGetFever();
    void OnPlayerGetCoin();
    virtual void OnPlayerGetTrophy();
    /// Only Infinity's walls, and Speed's designed ones, carry checkpoints: `GameControl`.
    virtual void OnPlayerGetCheckPoint() {}

    /// Copies of `GameState::_isPlaying` and of the framework's pause.
    static inline bool _isPlaying = false;
    static inline bool _isGamePaused = false;

protected:
    /// Whose rules these are.
    virtual PlayerState& Climber() const { return *PlayerState::Main; }
    /// Called on enabling and disabling, in a scene that has a GameState. Overrides call the base.
    virtual void Listen();
    virtual void StopListening();

    static bool IsUnderway() { return _isPlaying && !_isGamePaused; }
    /// The climb whose rules these are, given when the controller starts listening.
    GameState& Game() const { return *_game; }
    bool IsFever() const;
    /// Whether something that began at `startTime` has lasted longer than `seconds`.
    static bool HasElapsed(float startTime, float seconds);

    /// What a judgement is worth before any ratio or bonus.
    static int PointsFor(JudgeType judge);
    /// The judge counts, the combo and its record.
    void CountJudgement(JudgeType judge) const;
    /// May start a fever.
    void CountFeverCombo(JudgeType judge) const;
    void BreakCombo() const;
    void AddScore(int points) const;
    /// Times the climber's score ratio, rounded up.
    void AddRatedScore(int points, float multiplier = 1) const;

    /// Keeps the power within the gauge.
    void AddPower(float amount) const;
    /// May take the power below 0.
    void LosePower(float amount) const;
    bool IsExhausted() const { return Climber()._power.Value() <= 0; }

    void Stun() const { Climber()._isInMissDelay.SetValue(true); }
    /// What any shock costs: the combo and the points of a miss.
    void SufferShock() const;
    /// Uses up one unit of shock resistance; false when there is none.
    bool ResistShock() const;
    /// True in the frame in which the stun ends.
    bool EndStunIfDue();

    void GainTrophies(int count) const;
    /// Times the climber's trophy ratio, rounded up.
    void GainRatedTrophies(int count) const;

    /// Plays `sound` + "F" or "M", by the climber's character. Volume 0 is the sound's own.
    void Say(std::string_view sound, float volume = 0) const;
    static void ShowMessage(std::string_view screen);

private:
    void DoOnEnable() final;
    void DoOnDisable() final;

    Engine::Handle<GameState> _game;
    float _missDelayEndTime = 0;
};

/// The rules of any climber on a column wall, player or rival: a step is judged by how soon it
/// follows the last, power drains with time, and a shock or a lost hold ends in a fall. For the
/// player, steps feed the fever combo, are shown and voiced, and a fall with nothing to land on
/// ends the climb; a rival's rules replace the fall and the end.
class ColumnRules : public ClimberRules {
public:
    void OnPlayerGetShock() override;
    /// Some hold broke or gave a shock; it matters if this climber hangs on it.
    void OnHolderDisable(Holder* holder);
    virtual void PlayerToFall();
    /// The climber is out of power, or off the wall.
    virtual void GameOver() = 0;

protected:
    void Listen() override;
    void StopListening() override;

    static JudgeType Judge(bool success, float duration, float perfectSeconds);
    /// The points, the stun and the power that a wrong button costs.
    void SufferMiss(float voiceVolume = 0) const;
    /// One step up. True at the goal.
    bool Advance() const;
    /// Neither while the input is blocked nor in fever.
    void DrainPower(float deltaTime) const;
    /// False when there is no hold below to land on.
    bool StartFall() const;

    /// Everything that a player's judgement changes but the height.
    void BookStep(JudgeType judge) const;
    /// What fever makes of a step's points and of its power.
    virtual int FeverScoreFactor() const { return 1; }
    virtual float FeverPowerFactor() const { return 1; }

    /// Call it before the combo is lost.
    void LamentLongCombo() const;
    void Win() const;
    void Lose() const;

private:
    void LosePowerAndFall();
    void ShowElectricShock() const;
};

} // namespace OrbPackage::Climbing
