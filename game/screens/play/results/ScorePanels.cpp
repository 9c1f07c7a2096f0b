/*
 * Fills the result panels from GameState and the main PlayerState, and shows an excerpt of the
 * leaderboard. Enabling a ScorePanel calls the virtual UpdateUI, so a subclass can add to the base
 * figures, as UIGameResult does, or replace them, as UIGameResultStd does. The panel's buttons act
 * by sending events through FsmEntity. UIGameResultRank works apart from these: it keeps the
 * fetched board, cuts rows from it with Excerpt and writes them into its UIGameRecord rows.
 */
#include "game/screens/play/results/ScorePanels.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/services/account/GameServiceManager.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/flow/FsmEntity.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/Height.h"
#include "game/model/player/PlayerState.h"
#include "game/screens/play/results/UIGameResultNext.h"

#include <algorithm>

namespace OrbPackage::Climbing {

namespace {

template <class... Values>
void Write(Engine::Label* label, std::string_view pattern, const Values&... values)
{
    // Lets UpdateUI write its figures without testing which labels this panel has.
    if (label)
        label->SetText(Engine::Format(pattern, values...));
}

} // namespace

void ScorePanel::Describe(Engine::TypeBuilder<ScorePanel>& type)
{
    type.Base<Component>();
    type.Field("_stateTab", &ScorePanel::_stateTab);
    type.Field("_tStageNum", &ScorePanel::_tStageNum);
    type.Field("_tScore", &ScorePanel::_tScore);
    type.Field("_tHeight", &ScorePanel::_tHeight);
    type.Field("_tTime", &ScorePanel::_tTime);
    type.Field("_tMaxCombo", &ScorePanel::_tMaxCombo);
    type.Field("_tPerfect", &ScorePanel::_tPerfect);
    type.Field("_tGood", &ScorePanel::_tGood);
    type.Field("_tMiss", &ScorePanel::_tMiss);
    type.Field("_tRewardCoin", &ScorePanel::_tRewardCoin);
    type.Field("_oNextBtn", &ScorePanel::_oNextBtn);
    type.Method("OnButtonNext", &ScorePanel::OnButtonNext);
    type.Method("OnButtonRetry", &ScorePanel::OnButtonRetry);
    type.Method("OnButtonExit", &ScorePanel::OnButtonExit);
}

void ScorePanel::OnEnabled()
{
    UpdateUI(*GameState::Instance());
}

void ScorePanel::UpdateUI(const GameState& game)
{
    const PlayerState& player = *PlayerState::Main;
    _stateTab.Select(game._stageIsClear ? 1 : 0);
    Write(_tStageNum, "{0}", game._stageNum + 1);
    Write(_tScore, "{0:n0} <size=70%>{1}</size>", player._score.Value(), Localization::Get("pts"));
    Write(_tHeight, "{0}", HeightText(player._climbHeigh.Value()));
    Write(_tTime, "{0:0.00}{1}", game._endTime - game._startTime, Localization::Get("sec"));
    Write(_tMaxCombo, "{0}", player._maxCombo.Value());
    Write(_tPerfect, "{0}", player._judgePerfect.Value());
    Write(_tGood, "{0}", player._judgeGood.Value());
    Write(_tMiss, "{0}", player._judgeMiss.Value());
    Write(_tRewardCoin, "+{0:n0}", game._gainedCoin);
    // Clearing is not enough: after the last stage, or when the next one is locked, the button
    // stays hidden.
    if (_oNextBtn)
        _oNextBtn->SetActive(game._stageIsClear && IsNextStageOpen(game));
}

void ScorePanel::OnButtonNext()
{
    // ChooseNextStage has already moved GameState on when the event goes out, so the reload meets
    // the new stage.
    if (ChooseNextStage(*GameState::Instance()))
        FsmEntity::SendEvent("RELOAD");
}

void ScorePanel::OnButtonRetry()
{
    FsmEntity::SendEvent("RELOAD");
}

void ScorePanel::OnButtonExit()
{
    FsmEntity::SendEvent("EXIT");
}

void UIGameResult::Describe(Engine::TypeBuilder<UIGameResult>& type)
{
    type.Field("_iMedal", &UIGameResult::_iMedal);
    type.Field("_medalSpr", &UIGameResult::_medalSpr);
}

// Steps down from gold while the climb took longer than the goal. With goals of 30, 45 and 60
// seconds, a climb of 50 misses the first two and gets bronze, while exactly 45 still gets silver.
// The goals must therefore rise from gold to bronze. The bound is tested first so that at() is not
// asked for MedalCount.
int UIGameResult::MedalForTime(const GameState& game)
{
    int medal = SpeedStage::Gold;
    while (medal < SpeedStage::MedalCount &&
           game.ClimbSeconds() > game._speedStage._goalTime.at(medal))
        ++medal;
    return medal;
}

void UIGameResult::UpdateUI(const GameState& game)
{
    ScorePanel::UpdateUI(game);
    // Overwrites the time that the base call has just written from _endTime and _startTime, so it
    // must come second.
    Write(_tTime, "{0:0.00}{1}", game.ClimbSeconds(), Localization::Get("sec"));
    if (game._gameType == GameType::Speed)
        ShowMedal(game);
    else
        Write(_tStageNum, "");
}

void UIGameResult::ShowMedal(const GameState& game)
{
    const int medal = MedalForTime(game);
    // A failed climb can be short enough for a medal, so clearing is required too. The sprite is
    // looked up only under hasMedal, since MedalCount is no medal's index.
    const bool hasMedal = game._stageIsClear && medal < SpeedStage::MedalCount;
    _iMedal->Owner().SetActive(hasMedal);
    if (hasMedal)
        _iMedal->SetSprite(_medalSpr.at(medal));
}

void UIGameResultStd::Describe(Engine::TypeBuilder<UIGameResultStd>& type)
{
    type.Field("_oBtnScoreDouble", &UIGameResultStd::_oBtnScoreDouble);
}

// Does not call the base, so the stage number, combo, judgements, coins and next button are not
// written here.
void UIGameResultStd::UpdateUI(const GameState& game)
{
    constexpr int InfinityState = 2;

    const PlayerState& player = *PlayerState::Main;
    const int clearState = game._stageIsClear ? 1 : 0;
    _stateTab.Select(game._gameType == GameType::Infinity ? InfinityState : clearState);
    Write(_tScore, "{0:n0}<size=75%>{1}</size>", player._score.Value(), Localization::Get("pts"));
    Write(_tHeight, "{0}", HeightText(player._climbHeigh.Value()));

    const int seconds = Engine::FloorToInt(game.ClimbSeconds());
    const float fraction = game.ClimbSeconds() - static_cast<float>(seconds);
    // 83.456 seconds splits into 83 and 0.456 and shows as 83.45: hundredths are cut, not rounded.
    // The min keeps a fraction just under 1 from reaching 100 in the multiplication and taking
    // three digits.
    Write(_tTime, "{0}<size=75%>.{1:00} {2} </size>", seconds,
          std::min(Engine::FloorToInt(fraction * 100), 99), Localization::Get("sec"));
}

void UIGameRecord::Describe(Engine::TypeBuilder<UIGameRecord>& type)
{
    type.Field("rankText", &UIGameRecord::rankText);
    type.Field("nameText", &UIGameRecord::nameText);
    type.Field("scoreText", &UIGameRecord::scoreText);
}

void UIGameRecord::InitRecord(int rank, const std::string& name, std::int64_t score)
{
    rankText->SetText(rank == 0 ? "" : std::to_string(rank));
    nameText->SetText(name);
    scoreText->SetText(score == 0 ? "" : std::to_string(score));
}

void UIGameResultRank::Describe(Engine::TypeBuilder<UIGameResultRank>& type)
{
    type.Field("_records", &UIGameResultRank::_records);
    type.Field("_mark", &UIGameResultRank::_mark);
    type.Method("OnButtonShowLeaderboard", &UIGameResultRank::OnButtonShowLeaderboard);
}

// The excerpt ends at the player's rank, but no earlier than rowCount and no later than the board
// does. With 5 rows, rank 8 gives ranks 4 to 8, and rank 0 gives the top five. Rank 250 on a board
// of 101 entries gives ranks 97 to 100 and then the player's own row. A board shorter than
// rowCount is returned whole.
std::vector<RankData> UIGameResultRank::Excerpt(const std::vector<RankData>& board, int myRank,
                                                int rowCount)
{
    constexpr int TopRows = 100;
    const int end =
        std::min({std::max(myRank, rowCount), TopRows + 1, static_cast<int>(board.size())});
    std::vector<RankData> rows;
    for (int i = std::max(end - rowCount, 0); i < end; ++i) {
        rows.push_back(board[i]);
        // Within the top hundred the index gives the rank. The row after them is not in its true
        // place, so it keeps the _rank it came with.
        if (i < TopRows)
            rows.back()._rank = i + 1;
    }
    return rows;
}

void UIGameResultRank::OnEnabled()
{
    _rankData = GameServiceManager::Instance()->GetLeaderboardRankData(
        GameState::GetLeaderboardID(), _myRank);
    UpdateUI();
}

void UIGameResultRank::UpdateUI()
{
    // Excerpt may return fewer rows than _records has, though never more, so clearing first leaves
    // the surplus rows blank instead of showing earlier names.
    ClearUI();
    const std::vector<RankData> rows =
        Excerpt(_rankData, _myRank, static_cast<int>(_records.size()));
    // Hidden when the player is not among the rows; otherwise the loop moves it to the player's.
    _mark->SetActive(std::ranges::any_of(rows, &RankData::_isPlayer));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        _records[i]->InitRecord(rows[i]._rank, rows[i]._name, rows[i]._score);
        if (rows[i]._isPlayer)
            _mark->SetPosition(_records[i]->Owner().Position());
    }
}

void UIGameResultRank::ClearUI()
{
    for (const auto& row : _records)
        row->InitRecord(0, "", 0);
}

void UIGameResultRank::OnButtonShowLeaderboard()
{
    GameServiceManager::Instance()->ShowLeaderboardUI(GameState::GetLeaderboardID());
}

} // namespace OrbPackage::Climbing
