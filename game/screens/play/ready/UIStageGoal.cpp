/*
 * Writes the stage line and the goal line for the climb chosen in `GameState`. `OnLocalize`
 * rebuilds both from scratch, and the two helpers pick a text by game type and fill in its
 * numbers.
 */
#include "game/screens/play/ready/UIStageGoal.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/services/localization/Localization.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/Height.h"
#include "game/model/player/UserData.h"

namespace OrbPackage::Climbing {
namespace {

using Engine::Format;

std::string StageText(const GameState& game)
{
    // An Infinity climb has no goal height to name, so it shows the best height instead, kept in
    // the record of stage 0.
    if (game._gameType == GameType::Infinity)
        return Format(
            Localization::Get("readyBest"),
            HeightText(UserData::Instance()->GetStageRecord(game._currentArea->id, 0)._bestHeigh));
    // Both texts receive the same two values, the goal height and the stage number. Stages count
    // from 0, so a `_stageNum` of 4 is passed as 5.
    const bool hasStages = game._gameType != GameType::OnlineMatch;
    return Format(Localization::Get(hasStages ? "readyStage" : "readyDuel"),
                  HeightText(static_cast<float>(game.GetGoalStep()) * MetresPerStep),
                  game._stageNum + 1);
}

std::string GoalText(const GameState& game)
{
    if (game._gameType != GameType::Speed)
        return Localization::Get(game._gameType == GameType::Infinity ? "goalInfinity"
                                                                      : "goalRace");
    const std::vector<float>& times = game._speedStage._goalTime;
    // The text takes its times in the order gold, silver, bronze.
    return Format(Localization::Get("goalSpeed"), times.at(SpeedStage::Gold),
                  times.at(SpeedStage::Silver), times.at(SpeedStage::Bronze));
}

} // namespace

void UIStageGoal::Describe(Engine::TypeBuilder<UIStageGoal>& type)
{
    type.Base<LocalizedComponent>();
    type.Field("_tStage", &UIStageGoal::_tStage);
    type.Field("_tGoal", &UIStageGoal::_tGoal);
}

void UIStageGoal::OnLocalize()
{
    _tStage->SetText(StageText(*GameState::Instance()));
    _tGoal->SetText(GoalText(*GameState::Instance()));
}

} // namespace OrbPackage::Climbing
