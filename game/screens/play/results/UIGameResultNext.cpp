/*
 * Decides what the buttons below a result do, and stores the choice in GameState and UserData
 * before the screen is left. The ways out share _isLeaving, so only one of them takes effect until
 * the menu is enabled again. The free functions at the end also serve ScorePanel: IsNextStageOpen
 * only asks, while ChooseNextStage asks and then moves the game on.
 */
#include "game/screens/play/results/UIGameResultNext.h"

#include "engine/content/TypeBuilder.h"
#include "framework/services/ads/AdHandler.h"
#include "framework/ui/flow/FsmEntity.h"
#include "game/model/areas/AreaRhythm.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/UserData.h"

namespace OrbPackage::Climbing {

namespace {

/// The first three are the values of GameState::GetNextStageStepType.
enum MainButton { TryAgain, NextStage, NextArea, Finish };

} // namespace

void UIGameResultNext::Describe(Engine::TypeBuilder<UIGameResultNext>& type)
{
    type.Field("_btnState", &UIGameResultNext::_btnState);
    type.Field("_btnRetry", &UIGameResultNext::_btnRetry);
    type.Method("OnButtonNext", &UIGameResultNext::OnButtonNext);
    type.Method("OnButtonNextArea", &UIGameResultNext::OnButtonNextArea);
    type.Method("OnButtonRetry", &UIGameResultNext::OnButtonRetry);
    type.Method("OnButtonExit", &UIGameResultNext::OnButtonExit);
}

void UIGameResultNext::OnEnabled()
{
    _isLeaving = false;
    UpdateUI(*GameState::Instance());
}

/// After a failure the main button tries again, even when the way on was open before. A duel
/// cannot be repeated from here, since its fee is paid in the lobby.
void UIGameResultNext::UpdateUI(const GameState& game)
{
    const int step = game._stageIsClear ? game.GetNextStageStepType() : TryAgain;
    _btnState.Select(game._gameType == GameType::OnlineMatch ? Finish : step);
    // When the step is TryAgain the main button already repeats the stage, so a second button for
    // it is hidden.
    _btnRetry->SetActive(step != TryAgain);
}

void UIGameResultNext::OnButtonNext()
{
    GameState& game = *GameState::Instance();
    // _isLeaving is tested first because ChooseNextStage changes _stageNum: a second press would
    // otherwise skip a stage. The Rhythm record below thus stores the new stage.
    if (_isLeaving || !ChooseNextStage(game))
        return;
    if (game._gameType == GameType::Rhythm)
        UserData::Instance()->_areaRecord.at(game._currentArea->id)._recentSelectedStage =
            game._stageNum;
    LeaveWith("RELOAD");
}

void UIGameResultNext::OnButtonNextArea()
{
    GameState& game = *GameState::Instance();
    const bool isSpeed = game._gameType == GameType::Speed;
    if (_isLeaving || (!isSpeed && game._gameType != GameType::Match))
        return;
    const std::vector<Area*> areas = Area::ListOfMode(game._gameType);
    const auto current = std::ranges::find(areas, game._currentArea.Get());
    // With four areas, index 1 gives 2, while index 3 gives 4 and is refused below. An area that
    // is not in the list leads to the first.
    const int next = current == areas.end() ? 0 : static_cast<int>(current - areas.begin()) + 1;
    if (next >= std::ssize(areas))
        return;

    UserData& record = *UserData::Instance();
    (isSpeed ? game._selectedSpeedAreaIndex : game._selectedMatchAreaIndex).SetValue(next);
    (isSpeed ? record._recentSpeedAreaIndex : record._recentMatchAreaIndex).SetValue(next);
    // Set by hand, since this way out does not go through LeaveWith and shows no interstitial.
    _isLeaving = true;
    FsmEntity::SendEvent("NEXT_AREA");
}

void UIGameResultNext::OnButtonRetry()
{
    LeaveWith("RELOAD");
}

void UIGameResultNext::OnButtonExit()
{
    LeaveWith("EXIT");
}

void UIGameResultNext::LeaveWith(const char* event)
{
    if (std::exchange(_isLeaving, true))
        return;
    FsmEntity::SendEvent(event);
    RewardAds::ShowInterstitial();
}

namespace {

// A mode not named here gives 0, which makes IsNextStageOpen false for it.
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
        return 0;
    }
}

} // namespace

bool IsNextStageOpen(const GameState& game)
{
    const int next = game._stageNum + 1;
    // The bound is tested first, so no record is looked up past the last stage: with 5 stages,
    // _stageNum 4 gives 5 and stops here.
    return next < StageCount(game) &&
           UserData::Instance()->GetStageRecord(game._currentArea->id, next)._isOpened;
}

bool ChooseNextStage(GameState& game)
{
    if (!IsNextStageOpen(game))
        return false;
    // The number and the mode's stage must change together. The last branch can only be Rhythm,
    // since StageCount has ruled out the other modes.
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
