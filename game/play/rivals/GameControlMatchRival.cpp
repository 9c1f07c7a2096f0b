/*
 * Applies the column rules to one rival and drives its ComputerOpponent. Listen copies the rival's
 * AIPlayerInfo and drops an earlier opponent, so StartAI has to come after it. From then on
 * OnUpdate lets the opponent press, drains power and settles exhaustion or stun, while the
 * climber's events arrive in OnUpHolderEvent, OnPlayerGetItem and PlayerToFall. The race ends for
 * a rival through WinRace, which ends the game as well, or through GameOver, which retires this
 * rival alone.
 */
#include "game/play/rivals/GameControlMatchRival.h"

#include "engine/base/Assert.h"
#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/flow/FsmEntity.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/play/rules/GameControlMatch.h"

namespace OrbPackage::Climbing {

namespace {

constexpr float MissVoiceVolume = 0.5f;

} // namespace

void GameControlMatchRival::Describe(Engine::TypeBuilder<GameControlMatchRival>& type)
{
    type.Field("_rivalIndex", &GameControlMatchRival::_rivalIndex);
    type.State("_isRetired", &GameControlMatchRival::_isRetired);
}

void GameControlMatchRival::OnCreated()
{
    const GameState* game = GameState::Instance();
    // With _playerNumber at 3, indices 0 and 1 stay and 2 removes itself, as the player takes one
    // place.
    if (game && _rivalIndex + 1 >= game->_playerNumber)
        Destroy();
}

void GameControlMatchRival::Listen()
{
    ColumnRules::Listen();
    _isRetired = false;
    _aiPlayer = Game()._aiPlayer.at(_rivalIndex);
    _opponent.reset();
}

bool GameControlMatchRival::IsRacing() const
{
    return IsUnderway() && !Game()._isGameEnd;
}

void GameControlMatchRival::StartAI()
{
    _opponent.emplace(Game(), Climber(), _aiPlayer._aiVar, Engine::Clock::Time());
}

void GameControlMatchRival::AIUpdate(float time)
{
    if (_opponent && IsRacing())
        _opponent->Update(time);
}

void GameControlMatchRival::OnUpdate(float deltaTime, float, float currentTime, float)
{
    if (!IsRacing() || Climber()._isFallState.Value())
        return;
    AIUpdate(currentTime);
    DrainPower(deltaTime);
    // A rival with _dontRetire goes on even when exhausted, and its stun still has to end.
    if (IsExhausted() && !_aiPlayer._aiVar._dontRetire)
        GameOver(true);
    else
        EndStunIfDue();
}

void GameControlMatchRival::OnUpHolderEvent(bool success, float duration)
{
    if (_isRetired)
        return;
    const JudgeType judge = Judge(success, duration, GameControlMatch::PerfectSeconds);
    CountJudgement(judge);
    if (success) {
        AddScore(PointsFor(judge));
        AddPower(PrefClimb::Instance()->_powIncreaseCorrect);
        if (Advance())
            WinRace();
    } else {
        SufferMiss(MissVoiceVolume);
    }
    GameControlMatch::ThrowRockByChance(Game());
}

void GameControlMatchRival::WinRace() const
{
    // Set before the event, so that whatever handles GAMEOVER finds the stage marked as not
    // cleared.
    Game()._stageIsClear = false;
    ENGINE_ASSERT(Climber()._playerControl);
    Climber()._playerControl->PlayerGoalIn();
    FsmEntity::SendEvent("GAMEOVER");
}

void GameControlMatchRival::OnPlayerGetItem(FieldItemType type)
{
    // Coins and trophies go into totals of the shared GameState, so passing them on would add a
    // rival's finds to the game's gains.
    if (type == FieldItemType::Power || type == FieldItemType::Fever)
        ColumnRules::OnPlayerGetItem(type);
}

void GameControlMatchRival::PlayerToFall()
{
    if (StartFall())
        return;
    if (_aiPlayer._aiVar._dontRetire)
        Stun();
    else
        GameOver(true);
}

void GameControlMatchRival::GameOver(bool retireMsg)
{
    // Exhaustion and a fall can both lead here; the exchange lets only the first through, so the
    // retirement is counted and announced once.
    if (std::exchange(_isRetired, true))
        return;
    PlayerState& rival = Climber();
    GameControlMatch::Current().RivalIsRetired(rival._playerUpStep.Value());
    if (retireMsg)
        Game()._onRivalEliminated.Raise(Localization::Get(_aiPlayer._nameCode));
    rival._isRetired = true;
    rival.OnPlayerIsRetire.Raise();
    Say("down");
}

} // namespace OrbPackage::Climbing
