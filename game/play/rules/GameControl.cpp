/*
 * Runs the player's climb in the timed modes. OnUpHolderEvent books each attempt, while OnUpdate
 * handles idleness, live holds, power and stun before it passes the frame to the subclass's
 * UpdateMode. Changes of the fever step arrive through OnFeverModeChange. The input block and the
 * breather flag tie these paths together: checkpoints and the fever warning set them, and the
 * combo and power checks respect them.
 */
#include "game/play/rules/GameControl.h"
#include "game/model/economy/MissionExtension.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"
#include "framework/core/meta/Mission.h"
#include "framework/ui/flow/FsmEntity.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/wall/Holder.h"
#include "game/play/rig/CharComp.h"

namespace OrbPackage::Climbing {

namespace {

/// Its time is a Speed stage's limit.
constexpr int BronzeMedal = 2;

} // namespace

void GameControl::Describe(Engine::TypeBuilder<GameControl>& type)
{
    type.Field("_useFeverMode", &GameControl::_useFeverMode);
}

void GameControlSpeed::Describe(Engine::TypeBuilder<GameControlSpeed>& type)
{
    type.Base<GameControl>();
}

void GameControlInfinity::Describe(Engine::TypeBuilder<GameControlInfinity>& type)
{
    type.Base<GameControl>();
}

void GameControl::Listen()
{
    // Cleared before subscribing, so that a controller enabled again starts without the last
    // climb's flags and times.
    _currentFeverMode = NoFever;
    _justPassCheckPointBlock = _preventComboBreakBeforeNextUpHolder = _feverEndMessagePop = false;
    _playerRecentUpHolderTime = _playerPassLimitBlockTime = 0;
    ColumnRules::Listen();
    Climber()._feverModeStep.Add(this, &GameControl::OnFeverModeChange);
}

void GameControl::StopListening()
{
    ColumnRules::StopListening();
    Climber()._feverModeStep.RemoveAllOf(this);
}

void GameControl::OnUpHolderEvent(bool success, float duration)
{
    _playerRecentUpHolderTime = Engine::Clock::Time();
    // Hands the checkpoint's protection to the step that follows it. That step finds true and
    // starts the breather; the one after finds false and ends it.
    _preventComboBreakBeforeNextUpHolder = std::exchange(_justPassCheckPointBlock, false);

    BookStep(Judge(success, duration, PrefClimb::Instance()->_perfectJudgeTime));
    // Advance has side effects and runs only on success, so a miss never gains height.
    if (success && Advance())
        OnGoalReached();
    // Comes after the booking, so that the missions see this step's combo and count.
    ReportMissions();
}

void GameControl::ReportMissions() const
{
    Mission::SetStep(MissionIds::Daily(1), Climber()._combo.Value());
    Mission::SetStep(MissionIds::Daily(2), Climber()._judgePerfect.Value());
}

void GameControl::OnUpdate(float deltaTime, float, float, float)
{
    if (!IsUnderway())
        return;
    LiftCheckPointBlockIfDue();
    BreakComboIfIdle();
    LetGoOfLiveHold();
    if (!_preventComboBreakBeforeNextUpHolder)
        DrainPower(deltaTime);
    // Checked ahead of the mode's clock: a climber who is out of power ends by GameOver even if
    // the time is up in the same frame.
    if (IsExhausted())
        return GameOver();
    // The mode's part is skipped in the one frame in which a stun ends.
    if (!EndStunIfDue())
        UpdateMode(deltaTime);
}

void GameControl::BreakComboIfIdle() const
{
    if (Climber()._userInputIsBlocked || _preventComboBreakBeforeNextUpHolder || IsFever())
        return;
    if (HasElapsed(_playerRecentUpHolderTime, PrefClimb::Instance()->_perfectJudgeTime)) {
        // Must come first, since it reads the combo that the next line breaks.
        LamentLongCombo();
        BreakCombo();
    }
}

void GameControl::LetGoOfLiveHold()
{
    const IPlayerControl* avatar = Climber()._playerControl;
    Holder* held = avatar ? avatar->CurrentHolder() : nullptr;
    // Fever lets the climber hang on such a hold; once it is over, the next frame of play makes
    // the climber fall.
    if (held && held->_property._touchAndRetire && !IsFever())
        OnHolderDisable(held);
}

void GameControlInfinity::UpdateMode(float deltaTime)
{
    GameState& game = Game();
    EndFeverIfDue();
    // Coin fever outlasts its length for as long as the combo stays on that step.
    if (IsCoinFeverSpent() && Climber()._feverModeStep.Value() != CoinFever)
        EndCoinFever();
    // A breather does not count against the period's limit.
    if (IsTakingABreather())
        game._pauseTime += deltaTime;
    if (HasElapsed(game._infinityPeriodStartTime, game._infinityPeriodLimitTime))
        TimeOver();
}

void GameControlSpeed::UpdateMode(float /*deltaTime*/)
{
    const GameState& game = Game();
    // Here coin fever ends on time whatever the combo's step, and the fever combo starts again
    // from 0.
    if (IsCoinFeverSpent()) {
        EndCoinFever();
        Climber().SetFeverCombo(0);
    }
    if (Engine::Clock::Time() - game._startTime > game._speedStage._goalTime.at(BronzeMedal))
        TimeOver();
}

void GameControl::OnFeverModeChange(int feverMode)
{
    // Caps the step at what the scene allows: with a cap of CoinFever (1), a combo that reaches
    // Fever (2) still counts as 1.
    const int mode = std::min(feverMode, _useFeverMode);
    // Stores falls as well as rises, so going 1, 0, 1 starts coin fever twice, while 1, 1 starts
    // it once.
    if (std::exchange(_currentFeverMode, mode) != mode)
        ActiveFeverMode(mode);
}

void GameControl::ActiveFeverMode(int feverMode)
{
    if (feverMode == Fever) {
        OnPlayerGetFever();
        Game()._onTipDue.Raise("Fever");
    } else if (feverMode == CoinFever && !IsFever()) {
        OnPlayerGetCoinFever();
    }
}

void GameControl::EndFeverIfDue()
{
    GameState& game = Game();
    // With a fever of 10 seconds and a message time of 3, the warning is due after 7.
    const float secondsToWarning =
        game._currentGameFeverLength - PrefClimb::Instance()->_feverEndMessageTime;
    // Tested before the warning, so a long frame that passes both times ends the fever without a
    // message.
    if (HasElapsed(game._feverStartTime, game._currentGameFeverLength)) {
        game._feverStartTime = 0;
        game._isFeverTime.SetValue(false);
        Climber()._userInputIsBlocked = false;
        Climber().SetFeverCombo(0);
        _feverEndMessagePop = false;
    } else if (HasElapsed(game._feverStartTime, secondsToWarning) && !_feverEndMessagePop) {
        WarnOfFeverEnd();
    }
}

void GameControl::WarnOfFeverEnd()
{
    _feverEndMessagePop = true;
    // EndFeverIfDue lifts this block when the fever is over.
    Climber()._userInputIsBlocked = true;
    if (CharComp* character = CharComp::GetPlayerCharComp())
        character->AccessoryReset();
    // Fever no longer shields the combo and the power once it ends, so the breather takes over
    // until the next step.
    _preventComboBreakBeforeNextUpHolder = true;
    ShowMessage("menuFeveEndMessage");
}

void GameControl::OnPlayerGetCoinFever() const
{
    GameState& game = Game();
    // Set before the flag, so that whoever reacts to the flag finds the new start time.
    game._coinFeverStartTime = Engine::Clock::Time();
    game._isCoinFeverTime.SetValue(true);
    ShowMessage("menuCoinFeveStartMessage");
}

bool GameControl::IsCoinFeverSpent() const
{
    const GameState& game = Game();
    return HasElapsed(game._coinFeverStartTime, game._currentGameCoinFeverLength);
}

void GameControl::EndCoinFever() const
{
    Game()._coinFeverStartTime = 0;
    Game()._isCoinFeverTime.SetValue(false);
}

void GameControl::OnPlayerGetCheckPoint()
{
    _justPassCheckPointBlock = true;
    BlockInputAtCheckPoint();
    OnPlayerGetCheckPointTrophy();
}

void GameControl::BlockInputAtCheckPoint()
{
    // In fever the climber runs on through the checkpoint: no block, and no time for one to be
    // lifted.
    if (!IsFever()) {
        Climber()._userInputIsBlocked = true;
        _playerPassLimitBlockTime = Engine::Clock::Time();
    }
    ShowMessage("menuLimitMessage");
}

void GameControl::LiftCheckPointBlockIfDue()
{
    if (!HasElapsed(_playerPassLimitBlockTime, PrefClimb::Instance()->_infinityLimitBlockPassDelay))
        return;
    // Forgets the block, so that this does not later lift one set for another reason, such as a
    // fall.
    _playerPassLimitBlockTime = 0;
    Climber()._userInputIsBlocked = false;
}

void GameControl::OnPlayerGetCheckPointTrophy()
{
    GainRatedTrophies(PrefClimb::Instance()->_trophyItemOnCheckPoint);
}

void GameControl::GameOver()
{
    // An exhausted climber comes here every frame, so this keeps it quiet once the game has ended.
    if (Game()._isGameEnd)
        return;
    Lose();
    Climber()._isRetired = true;
    Climber().OnPlayerIsRetire.Raise();
}

void GameControl::TimeOver()
{
    if (Game()._isGameEnd)
        return;
    Game()._stageIsClear = false;
    FsmEntity::SendEvent("GAMEOVER");
    // From here on, OnHolderDisable ignores holds that this climber loses.
    Climber()._isRetired = true;
}

} // namespace OrbPackage::Climbing
