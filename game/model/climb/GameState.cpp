/*
 * Answers what the rest of the climb asks about the wall: the goal, the length of straight runs,
 * the chance of rocks and the checkpoints. Each answer is chosen by `_gameType` and read from the
 * stage, the area or the notes that belong to that mode, so these must be set before the first
 * question. Infinity has no fixed stage: its numbers come from curves at the player's present step
 * and can change during the climb. The scene tests and the duel opponent are kept here too.
 */
#include "game/model/climb/GameState.h"

#include "engine/content/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "game/model/areas/Area.h"
#include "game/model/areas/AreaMatch.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/player/PlayerState.h"
#include "game/model/player/UserData.h"

#include <limits>

namespace OrbPackage::Climbing {

namespace {

// Fit for comparing only: adding even one step to it would overflow.
constexpr int NoGoal = std::numeric_limits<int>::max();
constexpr int DefaultShortestRun = 1;
constexpr int DefaultLongestRun = 10;
/// A climber breaks through a checkpoint from this many steps below it.
constexpr int CheckpointReachSteps = 2;

// Reads the curve at the main player's present step and drops the fraction, so 3.9 becomes 3.
// PlayerState::Main must exist.
int WholeValueAtPlayer(const Engine::Curve& curve)
{
    const int step = PlayerState::Main->_playerUpStep.Value();
    return static_cast<int>(curve.Evaluate(static_cast<float>(step)));
}

} // namespace

void GameState::MenuVarSub::Describe(Engine::TypeBuilder<MenuVarSub>& type)
{
    type.Field("_category", &MenuVarSub::_category);
    type.Field("_equipmentCategory", &MenuVarSub::_equipmentCategory);
    type.Field("_missionCategoy", &MenuVarSub::_missionCategoy);
    type.Field("_creditCatrgoy", &MenuVarSub::_creditCatrgoy);
    type.Field("_rewardCategoty", &MenuVarSub::_rewardCategoty);
}

void GameState::Describe(Engine::TypeBuilder<GameState>& type)
{
    type.Field("_gameType", &GameState::_gameType);
    type.Field("_aiPlayer", &GameState::_aiPlayer);

    type.State("_isPlaying", &GameState::_isPlaying);
    type.State("_isGameEnd", &GameState::_isGameEnd);
    type.State("_isPreDesignedStage", &GameState::_isPreDesignedStage);
    type.State("_mainPlayerRetire", &GameState::_mainPlayerRetire);
    type.State("_isElevator", &GameState::_isElevator);
    type.State("_headStartStep", &GameState::_headStartStep);
    type.State("_coinDoubleBonusCount", &GameState::_coinDoubleBonusCount);
    type.State("_gameStartCountAfterStartup", &GameState::_gameStartCountAfterStartup);
    type.State("_gamePlayCountAfterStartup", &GameState::_gamePlayCountAfterStartup);
    type.State("_isRetryGame", &GameState::_isRetryGame);
    type.State("_currentRhythmBpm", &GameState::_currentRhythmBpm);
    type.State("_isFeverTime", &GameState::_isFeverTime);
    type.State("_isCoinFeverTime", &GameState::_isCoinFeverTime);
    type.State("_playerNumber", &GameState::_playerNumber);
    type.State("_gainedCoin", &GameState::_gainedCoin);
    type.State("_gainedTrophy", &GameState::_gainedTrophy);
    type.State("_startTime", &GameState::_startTime);
    type.State("_endTime", &GameState::_endTime);
    type.State("_pauseTime", &GameState::_pauseTime);
    type.State("_infinityPeriodStartTime", &GameState::_infinityPeriodStartTime);
    type.State("_infinityPeriodLimitTime", &GameState::_infinityPeriodLimitTime);
    type.State("_stageIsClear", &GameState::_stageIsClear);
    type.State("_currentArea", &GameState::_currentArea);
    type.State("_stageNum", &GameState::_stageNum);
    type.State("_speedStage", &GameState::_speedStage);
    type.State("_matchStage", &GameState::_matchStage);
    type.State("_currentMusicEntity", &GameState::_currentMusicEntity);
    type.State("_myMusicArea", &GameState::_myMusicArea);
    type.State("_notes", &GameState::_notes);
    type.State("_focusedActionActived", &GameState::_focusedActionActived);
    type.State("_useQuickGameTypeSelect", &GameState::_useQuickGameTypeSelect);
    type.State("_useQuickStageSelect", &GameState::_useQuickStageSelect);
    type.State("_selectedRhythmCategory", &GameState::_selectedRhythmCategory);
    type.State("_selectedSpeedAreaIndex", &GameState::_selectedSpeedAreaIndex);
    type.State("_selectedMatchAreaIndex", &GameState::_selectedMatchAreaIndex);
    type.State("_selectedInfinityAreaIndex", &GameState::_selectedInfinityAreaIndex);
    type.State("_selectedStageIndex", &GameState::_selectedStageIndex);
    type.State("_selectedRhythmAreaIndex", &GameState::_selectedRhythmAreaIndex);
    type.State("_oldStageRecord", &GameState::_oldStageRecord);
    type.State("_newTripleS", &GameState::_newTripleS);
    type.State("_newTripleA", &GameState::_newTripleA);
    type.State("_newUnlockChallenge", &GameState::_newUnlockChallenge);
    type.State("_firstClear", &GameState::_firstClear);
    type.State("_menuVarSub", &GameState::_menuVarSub);
}

bool GameState::IsInMainScene()
{
    return Engine::Scene::Active().Name() == "main";
}

// Tells about the scene that is active now. A scene that is still to come is tested by its name
// with IsGameScene, as ClimbContent does while scenes switch.
bool GameState::IsInGameScene()
{
    return IsGameScene(Engine::Scene::Active().Name());
}

bool GameState::IsGameScene(std::string_view scene)
{
    // The match is exact, including case. A new climb scene must be added here, or ClimbContent
    // will not open a visit for it.
    return scene == "gameSpeed" || scene == "gameMatch" || scene == "gameInfinity" ||
           scene == "gameOnlineMatch" || scene == "gameRhythm";
}

void GameState::Init()
{
    ModelStable::Init();
    // Copied now, before the rivals of a race take the front place of `_aiPlayer`. With an empty
    // list, `_duelOpponent` keeps its default values.
    if (!_aiPlayer.empty())
        _duelOpponent = _aiPlayer.front();
    // -1 is no place in a list, so it cannot be taken for a chosen area, as 0 could.
    _selectedSpeedAreaIndex.SetValue(-1);
    _selectedInfinityAreaIndex.SetValue(-1);
    _selectedMatchAreaIndex.SetValue(-1);
    if (const UserData* record = UserData::Instance())
        _selectedRhythmCategory.SetValue(record->_recnetRhythmCategoryIndex.Value());
}

void GameState::SetDuelOpponent(const AIPlayerInfo& opponent)
{
    // Both copies are written: the front entry makes the rival count at once, and `_duelOpponent`
    // keeps it when the list is overwritten. An empty list stays empty.
    _duelOpponent = opponent;
    if (!_aiPlayer.empty())
        _aiPlayer.front() = opponent;
}

int GameState::GetGoalStep() const
{
    switch (_gameType) {
    case GameType::Speed:
        return _speedStage._goalHeight;
    case GameType::Match:
        return _matchStage._goalHeight;
    case GameType::OnlineMatch:
        // The goal moves up by a fixed number of steps with the index of the chosen fee. A base of
        // 100, fee index 2 and 10 steps for each index give 120.
        return CurrentArea<AreaOnlineMatch>()._goalHeight +
               UserData::Instance()->_recentOnlineMatchFeeIndex.Value() *
                   PrefClimb::Instance()->_addDistPerGameFeeIncrease;
    case GameType::Rhythm:
    case GameType::MyMusic:
        // The wall has one step for each note, so the goal is right only once `_notes` has been
        // filled. Until then it is 0.
        return static_cast<int>(_notes.size());
    default:
        return NoGoal;
    }
}

void GameState::GetHolderInfo(int& straightMinHeight, int& straightMaxHeight, int& goalHeight) const
{
    // The pair holds the shortest run first and the longest second, and the tied arguments must
    // keep that order.
    std::tie(straightMinHeight, straightMaxHeight) = StraightRunLimits();
    goalHeight = GetGoalStep();
}

std::pair<int, int> GameState::StraightRunLimits() const
{
    switch (_gameType) {
    case GameType::Speed:
        return {_speedStage._straightMinHeight, _speedStage._straightMaxHeight};
    case GameType::Match:
        return {_matchStage._straightMinHeight, _matchStage._straightMaxHeight};
    case GameType::Infinity: {
        // CurrentArea casts to a reference, so an area of another kind throws std::bad_cast
        // instead of giving null.
        const auto& area = CurrentArea<AreaInfinity>();
        // Both limits are read at the same step, so they belong together.
        return {WholeValueAtPlayer(area._straightMinHeight),
                WholeValueAtPlayer(area._straightMaxHeight)};
    }
    case GameType::OnlineMatch: {
        const auto& area = CurrentArea<AreaOnlineMatch>();
        return {area._straightMinHeight, area._straightMaxHeight};
    }
    default:
        // Climbs to music come here and get runs of 1 to 10.
        return {DefaultShortestRun, DefaultLongestRun};
    }
}

int GameState::GetRockThrowRatio() const
{
    switch (_gameType) {
    case GameType::Speed:
        return _speedStage._rockFallRatio;
    case GameType::Match:
        // The stage's chance is divided among the climbers and rounded up, so that a small one
        // does not shrink to 0: 10 percent among 4 climbers is 2.5, hence 3. Dividing as integers
        // would give 2. `_playerNumber` must not be 0.
        return Engine::CeilToInt(static_cast<float>(_matchStage._rockThrowRatio) /
                                 static_cast<float>(_playerNumber));
    case GameType::Infinity:
        return WholeValueAtPlayer(CurrentArea<AreaInfinity>()._rockThrowRatio);
    case GameType::OnlineMatch:
        return CurrentArea<AreaOnlineMatch>()._rockThrowRatio;
    default:
        return 0;
    }
}

bool GameState::CheckPlayerReachCheckpointLine() const
{
    // Looks ahead by the reach. With a period of 50, step 48 gives 50 and is true, while steps 47
    // and 49 are false, so the question has to be asked at each step. The mode is tested before
    // the remainder is taken, so the period matters only in Infinity, where it must not be 0.
    const int reach = PlayerState::Main->_playerUpStep.Value() + CheckpointReachSteps;
    return _gameType == GameType::Infinity &&
           reach % PrefClimb::Instance()->_infinityLimitPeriod == 0;
}

float GameState::GetFirstNoteTime(const std::vector<HolderProperty>& notes, int type,
                                  bool searchPrevNoteTime)
{
    float previousTime = 0;
    // The first match in list order wins, so the notes must be sorted by time.
    for (const HolderProperty& note : notes) {
        const float time = note.NoteTime();
        if (note._xIndex == type)
            return searchPrevNoteTime ? previousTime : time;
        // Notes with index 0 do not count as a previous note. For indices 0, 1, 0, 2 at 1, 2, 3
        // and 4 seconds, type 2 gives 4, or 2 when the previous time is asked for.
        if (note._xIndex != 0)
            previousTime = time;
    }
    return -1;
}

} // namespace OrbPackage::Climbing
