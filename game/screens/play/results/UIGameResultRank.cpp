/*
 * Fills a fixed set of rows with a slice of the leaderboard whenever the panel is enabled.
 * OnEnabled fetches the board, Excerpt picks the rows to show, and UpdateUI writes them and lays
 * the mark behind the player's row. The number of row objects set in the scene decides how long
 * the slice is.
 */
#include "game/screens/play/results/UIGameResultRank.h"

#include "engine/content/TypeBuilder.h"
#include "framework/services/account/GameServiceManager.h"
#include "game/model/climb/GameState.h"

#include <algorithm>

namespace OrbPackage::Climbing {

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

std::vector<RankData> UIGameResultRank::Excerpt(const std::vector<RankData>& board, int myRank,
                                                int rowCount)
{
    constexpr int TopRows = 100;
    // With 5 rows and rank 42, `end` is 42 and indexes 37 to 41 are taken, ranked 38 to 42. With
    // rank 350 on a board of 101, `end` is 101: indexes 96 to 99 get ranks 97 to 100, and the last
    // row, the player's, keeps the rank it came with.
    const int end =
        std::min({std::max(myRank, rowCount), TopRows + 1, static_cast<int>(board.size())});
    std::vector<RankData> rows;
    for (int i = std::max(end - rowCount, 0); i < end; ++i) {
        rows.push_back(board[i]);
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
    // Cleared first, since a short board fills fewer rows than the scene has.
    ClearUI();
    const std::vector<RankData> rows =
        Excerpt(_rankData, _myRank, static_cast<int>(_records.size()));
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
