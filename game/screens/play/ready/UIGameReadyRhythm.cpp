/*
 * Fills the pages that precede a song. The rhythm page lets the base page draw itself, then adds
 * the rewards of the stage held in `GameState`; the page for a device song leaves the base update
 * out and shows just a title and the equipment.
 */
#include "game/screens/play/ready/UIGameReadyRhythm.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/UserData.h"

namespace OrbPackage::Climbing {

void UIGameReadyRhythm::Describe(Engine::TypeBuilder<UIGameReadyRhythm>& type)
{
    type.Field("_tReward", &UIGameReadyRhythm::_tReward);
    type.Field("_tGradeReward", &UIGameReadyRhythm::_tGradeReward);
    type.Field("_oFirstClearReward", &UIGameReadyRhythm::_oFirstClearReward);
    type.Field("_tFirstClearReward", &UIGameReadyRhythm::_tFirstClearReward);
}

void UIGameReadyRhythm::UpdateUI()
{
    UIGameReady::UpdateUI();
    const GameState& game = *GameState::Instance();
    // A rhythm stage must have been chosen before this page updates.
    const RhythmStage& stage = game._rhythmStage.value();
    _tReward->SetText(
        Engine::Format("<size=70%><sprite name=pC></size>{0:N0}", stage._defaultReward._cost));
    // The number of labels decides how many grades are shown, and `at` demands a reward for each.
    for (std::size_t i = 0; i < _tGradeReward.size(); ++i)
        _tGradeReward[i]->SetText(Engine::Format("{0:N0}", stage._gradeReward.at(i)._cost));

    const StageRecord record =
        UserData::Instance()->GetStageRecord(game._currentArea->id, game._stageNum);
    // Grade 0 stands for a stage without a clear, so the offer goes once any grade is on record. A
    // reward of type `Free` is hidden as well.
    _oFirstClearReward->SetActive(record.Grade() == 0 &&
                                  stage._firstClearReward._type != CostType::Free);
    _tFirstClearReward->SetText(
        Engine::Format("<size=70%><sprite name=pG></size>{0:N0}", stage._firstClearReward._cost));
}

void UIGameReadyMyMusic::UpdateUI()
{
    ShowPlaceName(GameState::Instance()->_currentMusicEntity->GetTitle());
    ShowEquipment();
}

} // namespace OrbPackage::Climbing
