/*
 * Shows the judgements, grade and trophies of a song, then counts the trophies up and ends with
 * the unlock notices. OnEnabled drives it: UpdateUI writes the figures from GameState, and CountUp
 * follows after a pause, passing CheckAndDisplayUnlockArea on as the last step.
 */
#include "game/screens/play/results/UIGameResultMyMusic.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "game/model/Tools.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"

namespace OrbPackage::Climbing {

void UIGameResultMyMusic::Describe(Engine::TypeBuilder<UIGameResultMyMusic>& type)
{
    type.Field("_iFavorite", &UIGameResultMyMusic::_iFavorite);
    type.Field("_iPassGrade", &UIGameResultMyMusic::_iPassGrade);
    type.Field("_stateTab", &UIGameResultMyMusic::_stateTab);
    type.Field("_rewardState", &UIGameResultMyMusic::_rewardState);
    type.Method("OnButtonRetry", &UIGameResultMyMusic::OnButtonRetry);
    type.Method("OnButtonExit", &UIGameResultMyMusic::OnButtonExit);
}

void UIGameResultMyMusic::OnEnabled()
{
    if (!GameState::Instance())
        return;
    UpdateUI();
    // Runs on each enabling; unlike UIGameResultDetail, this page keeps no flag against counting
    // again.
    StartSequence(CountUp());
    TakeUnlocks();
}

void UIGameResultMyMusic::UpdateUI()
{
    const GameState& game = *GameState::Instance();
    const MyMusicEntity& song = *game._currentMusicEntity;
    _tTitle->SetText(song.GetTitle());
    _iFavorite->SetSprite(
        PrefClimb::Instance()->_atlas->Get(song._isFavorite ? "uShape-star" : "uShape-star2"));
    ShowJudgements();
    // Here 0 means cleared, the reverse of ScorePanel's _stateTab. A failed song has no grade to
    // draw.
    _stateTab.Select(game._stageIsClear ? 0 : 1);
    if (game._stageIsClear)
        ShowGrade(*_iPassGrade);
    _rewardState.Select(game._gainedTrophy > 0 ? 0 : 1);
    _tTrophy->SetText(Engine::Format("+{0}", game._gainedTrophy));
}

Engine::Sequence UIGameResultMyMusic::CountUp()
{
    co_await Engine::Seconds(SecondsBeforeCount);
    if (GameState::Instance()->_gainedTrophy > 0) {
        CountTrophiesUp(_tTrophy->Owner().Position());
        co_await Engine::Seconds(CountSeconds);
    }
    // The continuation is static, so it needs no page when it is called.
    Tools::CheckAndDisplayUnlockItem(newUnlockList, &CheckAndDisplayUnlockArea);
}

void UIGameResultMyMusic::CheckAndDisplayUnlockArea()
{
    Tools::CheckAndDisplayUnlockArea({});
}

} // namespace OrbPackage::Climbing
