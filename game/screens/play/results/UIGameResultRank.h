#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "framework/services/account/GameServiceManager.h"

namespace OrbPackage::Climbing {

/// One row of the ranks. A rank or a score of 0 is left blank.
class UIGameRecord final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIGameRecord>& type);

    void InitRecord(int rank, const std::string& name, std::int64_t score);

    Engine::Handle<Engine::Label> rankText;
    Engine::Handle<Engine::Label> nameText;
    Engine::Handle<Engine::Label> scoreText;
};

/// The few rows of the leaderboard that end with the player's, or else its top.
class UIGameResultRank final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIGameResultRank>& type);

    /// `board` is best first: its top hundred and then, if that lies below them, the player's row.
    /// `myRank` is 0 for a player without one.
    static std::vector<RankData> Excerpt(const std::vector<RankData>& board, int myRank,
                                         int rowCount);

    void UpdateUI();
    void ClearUI();
    void OnButtonShowLeaderboard();

private:
    void OnEnabled() override;

    std::vector<Engine::Handle<UIGameRecord>> _records;
    /// Lies behind the player's row.
    Engine::Handle<Engine::SceneObject> _mark;
    std::vector<RankData> _rankData;
    int _myRank = 0;
};

} // namespace OrbPackage::Climbing
