/*
 * Moves the game on to the stage after the current one. `IsNextStageOpen` checks that the area has
 * such a stage and that the player's record opens it; `ChooseNextStage` relies on that check
 * before it changes the shared `GameState`.
 */
#include "game/screens/play/results/NextStage.h"

#include "game/model/areas/AreaRhythm.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/UserData.h"

namespace OrbPackage::Climbing {
namespace {

std::ptrdiff_t StageCount(const GameState& game)
{
    switch (game._gameType) {
    case GameType::Speed:
        return std::ssize(game.CurrentArea<AreaSpeed>()._stage);
    case GameType::Match:
        return std::ssize(game.CurrentArea<AreaMatch>()._stage);
    case GameType::Rhythm:
        return std::ssize(game.CurrentArea<AreaRhythm>()._rhythmStage);
    default:
        // Modes without a list of stages count none, so they never have a next one.
        return 0;
    }
}

} // namespace

bool IsNextStageOpen()
{
    const GameState& game = *GameState::Instance();
    const int next = game._stageNum + 1;
    // The bounds come first, so no record is asked for past the end: after stage 4 of 5, `next` is
    // 5 and the test stops there.
    return next < StageCount(game) &&
           UserData::Instance()->GetStageRecord(game._currentArea->id, next)._isOpened;
}

bool ChooseNextStage()
{
    if (!IsNextStageOpen())
        return false;
    GameState& game = *GameState::Instance();
    // The number and the stage's data must change together, as other pages read both. The last
    // branch can only be Rhythm, because the other modes have already returned false.
    const int next = ++game._stageNum;
    if (game._gameType == GameType::Speed)
        game._speedStage = game.CurrentArea<AreaSpeed>()._stage[next];
    else if (game._gameType == GameType::Match)
        game._matchStage = game.CurrentArea<AreaMatch>()._stage[next];
    else
        game._rhythmStage = game.CurrentArea<AreaRhythm>()._rhythmStage[next];
    return true;
}

} // namespace OrbPackage::Climbing
