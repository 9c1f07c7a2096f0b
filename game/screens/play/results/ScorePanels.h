#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/services/account/GameServiceManager.h"
#include "framework/ui/tabs/TabSelect.h"

namespace OrbPackage::Climbing {

class GameState;

/// The figures of the climb that has ended, filled in when the panel is enabled. A screen gives it
/// only the labels that it has room for.
class ScorePanel : public Engine::Component {
public:
    using DescribedRoot = ScorePanel;
    static void Describe(Engine::TypeBuilder<ScorePanel>& type);

    virtual void UpdateUI(const GameState& game);
    /// Does nothing unless the next stage is open.
    void OnButtonNext();
    void OnButtonRetry();
    void OnButtonExit();

protected:
    /// Failed, cleared.
    TabSelectValue _stateTab;
    Engine::Handle<Engine::Label> _tStageNum;
    Engine::Handle<Engine::Label> _tScore;
    Engine::Handle<Engine::Label> _tHeight;
    Engine::Handle<Engine::Label> _tTime;

private:
    void OnEnabled() override;

    Engine::Handle<Engine::Label> _tMaxCombo;
    Engine::Handle<Engine::Label> _tPerfect;
    Engine::Handle<Engine::Label> _tGood;
    Engine::Handle<Engine::Label> _tMiss;
    Engine::Handle<Engine::Label> _tRewardCoin;
    Engine::Handle<Engine::SceneObject> _oNextBtn;
};

/// Speed's panel, with the medal. Its time leaves out the wait for a continue.
class UIGameResult final : public ScorePanel {
public:
    static void Describe(Engine::TypeBuilder<UIGameResult>& type);

    /// A SpeedStage::Medal; MedalCount when the climb's time earns none.
    static int MedalForTime(const GameState& game);

    void UpdateUI(const GameState& game) override;

private:
    void ShowMedal(const GameState& game);

    Engine::Handle<Engine::Image> _iMedal;
    /// Gold, silver, bronze.
    std::vector<Engine::Handle<Engine::Sprite>> _medalSpr;
};

class UIGameResultInfinity final : public ScorePanel {};
class UIGameResultMatch final : public ScorePanel {};
class UIGameResultOnlineMatch final : public ScorePanel {};
class UIGameResultRhythm final : public ScorePanel {};

/// A compact panel for any mode. Its state has a third entry, for Infinity.
class UIGameResultStd final : public ScorePanel {
public:
    static void Describe(Engine::TypeBuilder<UIGameResultStd>& type);

    void UpdateUI(const GameState& game) override;

private:
    Engine::Handle<Engine::SceneObject> _oBtnScoreDouble;
};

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
