/*
 * Applies the player's rules in a race and settles its result. Steps are booked and may win at the
 * goal, while frames drain power until GameOver compares the player with the rivals.
 * RivalIsRetired supplies the two numbers for that comparison, so rivals must report before the
 * player gives out to count.
 */
#include "game/play/rules/GameControlMatch.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"
#include "framework/core/util/NumberExtensions.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"

namespace OrbPackage::Climbing {

void GameControlMatch::Describe(Engine::TypeBuilder<GameControlMatch>& type)
{
    type.State("_remainRivalPlayer", &GameControlMatch::_remainRivalPlayer);
    type.State("_maxRivalRetireStep", &GameControlMatch::_maxRivalRetireStep);
}

void GameControlMatch::Listen()
{
    ColumnRules::Listen();
    _remainRivalPlayer = Game()._playerNumber - 1;
    // Lower than any step count, so that the first retirement always replaces it.
    _maxRivalRetireStep = -1;
    _lastRockTime = 0;
}

void GameControlMatch::OnUpHolderEvent(bool success, float duration)
{
    BookStep(Judge(success, duration, PerfectSeconds));
    if (success && Advance())
        Win();
    ThrowRockByChance(Game());
}

void GameControlMatch::ThrowRockByChance(const GameState& game)
{
    if (game._isPreDesignedStage || game._isFeverTime.Value())
        return;
    const float now = Engine::Clock::Time();
    // The chance and the pause since the last rock must both allow it. The time is kept only when
    // a rock falls, so a failed flip does not lengthen the wait.
    if (IntExtension::ToCoinFlipping(game.GetRockThrowRatio()) &&
        now > _lastRockTime + PrefClimb::Instance()->_rockThrowMinInerval) {
        game._stageBuilder->GenerateRock(static_cast<int>(HolderEvent::AnyValue));
        _lastRockTime = now;
    }
}

void GameControlMatch::OnUpdate(float deltaTime, float, float, float)
{
    if (!IsUnderway())
        return;
    DrainPower(deltaTime);
    if (IsExhausted())
        GameOver();
    else
        EndStunIfDue();
}

void GameControlMatch::GameOver()
{
    if (Game()._isGameEnd)
        return;
    // With rivals out at steps 40 and 55, a player who gives out at 55 wins and one at 54 loses.
    // While any rival still climbs, the player loses at any height.
    if (_remainRivalPlayer == 0 && Climber()._playerUpStep.Value() >= _maxRivalRetireStep)
        Win();
    else
        Lose();
    Climber().OnPlayerIsRetire.Raise();
}

void GameControlMatch::RivalIsRetired(int retireStep)
{
    --_remainRivalPlayer;
    // Keeps the highest, so the order in which rivals retire does not matter.
    _maxRivalRetireStep = std::max(_maxRivalRetireStep, retireStep);
}

} // namespace OrbPackage::Climbing
