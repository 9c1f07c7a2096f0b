/*
 * Reports scores to leaderboards and keeps the rows of one board locally, so that a rank can often
 * be given without a request. leaderboardCache holds the best score sent, _acceptedScores the best
 * one confirmed; a confirmed score empties the row cache and loads it anew. GetLeaderboard gives
 * null for a board other than the total score board, and FindCachedRank dereferences that result,
 * so the board has to be checked before rows are looked up.
 */
#include "engine/base/Clock.h"
#include "framework/services/account/GameServiceManager.h"

namespace OrbPackage {
namespace {

using Engine::GameServices;

constexpr int CachedRows = 100;
constexpr float RankLifeSeconds = 300'000;

float NextRankUpdate()
{
    return Engine::Clock::Time() + RankLifeSeconds;
}

} // namespace

void GameServiceManager::ReportScore(std::int64_t score, const std::string& board,
                                     const Done& callback)
{
    // A score must beat the cached one: with 500 cached, 500 is turned away and 501 is sent.
    // Asking contains first keeps the index operator from adding a zero entry for a new board.
    const bool isBest = !leaderboardCache.contains(board) || leaderboardCache[board] < score;
    if (!IsAuthenticated() || !isBest) {
        if (callback)
            callback(false);
        return;
    }

    // Stored before the service answers, so that an equal or lower score is not sent meanwhile.
    // OnScoreReported takes it back on failure.
    leaderboardCache[board] = score;
    const auto onReported = [this, score, board, callback](bool success) {
        OnScoreReported(score, board, success);
        if (callback)
            callback(success);
    };
    GameServices::Current().ReportScore(board, score, Engine::Guarded(this, onReported));
}

void GameServiceManager::OnScoreReported(std::int64_t score, const std::string& board, bool success)
{
    if (success) {
        for (auto* scores : {&_acceptedScores, &leaderboardCache}) {
            // Answers may arrive out of order, so the maximum is kept: 500 accepted after 700
            // leaves 700.
            std::int64_t& best = scores->try_emplace(board, score).first->second;
            best = std::max(best, score);
        }
        RefillRankCache();
    } else if (_acceptedScores.contains(board)) {
        // Back to the last confirmed score. Where there is none, the entry is erased below, and
        // the next score counts as a best again.
        leaderboardCache[board] = _acceptedScores[board];
    } else {
        leaderboardCache.erase(board);
    }
}

void GameServiceManager::RefillRankCache()
{
    totalScoreLeaderboard.clear();
    // The empty lambda is needed, because LoadPlayerRank does nothing without a callback. As the
    // rows were just cleared, the player's row is not found and a whole page is loaded.
    LoadPlayerRank(_totalScoreBoardId, [](int) {});
}

void GameServiceManager::LoadPlayerRank(const std::string& board, const RankAnswer& callback)
{
    if (!callback)
        return;
    if (!IsAuthenticated() || !GetLeaderboard(board))
        return callback(0);

    const auto onRank = [this, board, callback](int rank) {
        // The row is looked up again when the answer comes, since the cache may have been cleared
        // or have grown in the meantime and an earlier pointer would no longer be valid.
        if (RankData* row = FindCachedRank(board, GetPlayerID())) {
            row->_rank = rank;
            row->_updateTime = NextRankUpdate();
        }
        callback(rank);
    };
    const auto onPage = [this, board, callback](const std::optional<Engine::BoardPage>& page) {
        if (!page || !page->own)
            return callback(0);
        CacheRanks(board, *page);
        callback(page->own->rank);
    };

    const RankData* own = FindCachedRank(board, GetPlayerID());
    // Without an own row a page is loaded and cached; with a stale one only the rank is fetched; a
    // fresh one is answered at once.
    if (!own)
        GameServices::Current().LoadBoard(board, CachedRows, Engine::Guarded(this, onPage));
    else if (own->_updateTime < Engine::Clock::Time())
        UpdateRank(board, Engine::Guarded(this, onRank));
    else
        callback(own->_rank);
}

void GameServiceManager::UpdateRank(const std::string& board, const RankAnswer& callback)
{
    GameServices::Current().LoadBoard(board, 0, [callback](const auto& page) {
        if (callback)
            callback(page && page->own ? page->own->rank : 0);
    });
}

void GameServiceManager::CacheRanks(const std::string& board, const Engine::BoardPage& page)
{
    // Only a page that holds the player's own row is cached.
    ENGINE_ASSERT(page.own);
    const auto cache = [&](const Engine::BoardRow& row) {
        const bool isPlayer = row.playerId == page.own->playerId;
        // Only the player's row gets a real expiry time, as LoadPlayerRank checks no other row for
        // age.
        RankData data{isPlayer ? GetPlayerName() : GetUserName(row.playerId), row.score, row.rank,
                      isPlayer, isPlayer ? NextRankUpdate() : 0};
        if (RankData* cached = FindCachedRank(board, row.playerId))
            *cached = std::move(data);
        else
            GetLeaderboard(board)->push_back({row.playerId, std::move(data)});
    };
    std::ranges::for_each(page.rows, cache);
    // The player may rank below the loaded rows, so the own row is added separately. If the page
    // already held it, the lookup finds it and it is overwritten, not doubled.
    cache(*page.own);
}

GameServiceManager::RankCache* GameServiceManager::GetLeaderboard(const std::string& board)
{
    return board == _totalScoreBoardId ? &totalScoreLeaderboard : nullptr;
}

RankData* GameServiceManager::FindCachedRank(const std::string& board, const std::string& playerId)
{
    RankCache& cache = *GetLeaderboard(board);
    const auto found = std::ranges::find(cache, playerId, &RankEntry::playerId);
    return found == cache.end() ? nullptr : &found->data;
}

std::vector<RankData> GameServiceManager::GetLeaderboardRankData(const std::string& board,
                                                                 int& rank)
{
    rank = 0;
    // Pointers into the cache, so that the rank corrected below is also stored there; the caller
    // gets copies.
    std::vector<RankData*> sorted;
    if (RankCache* cache = GetLeaderboard(board))
        for (RankEntry& entry : *cache)
            sorted.push_back(&entry.data);
    std::ranges::stable_sort(sorted, std::greater(), &RankData::_score);

    std::vector<RankData> rows;
    for (RankData* row : sorted) {
        const int position = static_cast<int>(rows.size()) + 1;
        // Within the first 100 places the position by score replaces the stored rank: third place
        // gives 3. As row 101 the player keeps the stored rank, say 5400, because the rows between
        // are not cached.
        if (row->_isPlayer && position <= CachedRows)
            row->_rank = position;
        if (row->_isPlayer)
            rank = row->_rank;
        rows.push_back(*row);
    }
    return rows;
}

void GameServiceManager::ShowLeaderboardUI(const std::string& board)
{
    GameServices::Current().ShowBoard(board);
}

} // namespace OrbPackage
