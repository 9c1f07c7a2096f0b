/*
 * Books the end of a climb, pays it and writes its results. BookEnd comes first: it lets a climb
 * through once and fixes the end time on which medals and best times depend. The gains then
 * collect in `_gainedCoin` and `_gainedTrophy` and go to the wallet together, while rewards for a
 * song's grades are paid separately once the stage record is written. The player's own music takes
 * a shorter path, with no mode bonus, and keeps its results in its own entity.
 */
#include "game/model/climb/GameState.h"

#include "engine/base/Assert.h"
#include "engine/base/Clock.h"
#include "framework/core/util/NumberExtensions.h"
#include "framework/services/account/GameServiceManager.h"
#include "framework/services/audio/Audio.h"
#include "framework/ui/effects/PathMove.h"
#include "game/model/areas/AreaRhythm.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/economy/MissionExtension.h"
#include "game/model/player/GameCoreState.h"
#include "game/model/player/PlayerState.h"

namespace OrbPackage::Climbing {

namespace {

/// The share of its coins that each medal adds to a Speed climb.
constexpr float MedalBonus[SpeedStage::MedalCount] = {0.15f, 0.10f, 0.05f};
/// A duel's winner takes both fees.
constexpr int FeesInADuel = 2;

// A grade needs fewer than these.
constexpr float GoodShareForS = 0.1f;
constexpr int MissesForA = 4;
constexpr float ImperfectShareForB = 0.5f;

/// Rounded up, in single precision.
int Share(float ratio, std::int64_t amount)
{
    // A share of 0.15 of 101 is 15.15 and pays 16. Any positive share of a positive amount pays at
    // least 1, and an amount of 0 pays nothing.
    return Engine::CeilToInt(ratio * static_cast<float>(amount));
}

int DuelPrize()
{
    // The fee index is read again at each call, so it must still be that of the duel just played.
    // A fee of 100 gives a prize of 200.
    const int feeIndex = UserData::Instance()->_recentOnlineMatchFeeIndex.Value();
    return FeesInADuel *
           static_cast<int>(PrefClimb::Instance()->_onlineMatchFee.at(feeIndex)._cost);
}

void AdvanceClearMissions(const PlayerState& player)
{
    Mission::IncreaseStep(MissionIds::Daily(3), 1);
    Mission::IncreaseStep(MissionIds::Daily(7), 1);
    // The missions build on each other: a clear with 0 misses and 2 goods advances 3, 7, 4 and 9,
    // but not 10.
    if (player._judgeMiss.Value() > 0)
        return;
    Mission::IncreaseStep(MissionIds::Daily(4), 1);
    Mission::IncreaseStep(MissionIds::Daily(9), 1);
    if (player._judgeGood.Value() == 0)
        Mission::IncreaseStep(MissionIds::Daily(10), 1);
}

void CompleteTripleAMission()
{
    const int index = UserData::Instance()->RecentRhythmAreaIndex();
    if (index < MissionIds::FirstSongIndexWithTripleA)
        return;
    // Some songs may have no mission, hence the test. The step is set and not increased, so doing
    // this again changes nothing.
    if (const auto mission = MissionIds::ForTripleA(Area::CurrentCategoryList().at(index)->id))
        Mission::SetStep(*mission, 1);
}

/// The ids are the prefix and the number of songs, as in "tripleA5".
void UnlockSongCountAchievement(const std::string& prefix, int songs)
{
    // The largest number comes first because the loop stops at the first that fits: 12 songs
    // unlock the id ending in 10, and 4 songs unlock none.
    for (int needed : {20, 10, 5}) {
        if (songs >= needed) {
            GameServiceManager::Instance()->UnlockAchievement(prefix + std::to_string(needed));
            return;
        }
    }
}

} // namespace

int GameState::GetCurrentRhythmGrade() const
{
    if (!_stageIsClear)
        return NotCleared;
    const PlayerState& player = *PlayerState::Main;
    const int good = player._judgeGood.Value();
    const int miss = player._judgeMiss.Value();
    const int total = player._judgePerfect.Value() + good + miss;
    // The limit is rounded up before comparing. Of 95 judged steps the share is 9.5, so the limit
    // is 10: 9 goods still give S, 10 give A. With nothing judged the limit is 0 and the grade is
    // A.
    if (miss == 0 && good < Share(GoodShareForS, total))
        return GradeS;
    if (miss < MissesForA)
        return GradeA;
    // Goods count only from the fourth miss on. Of 100 judged steps, 49 misses and goods together
    // give B, and 50 give C.
    return miss + good < Share(ImperfectShareForB, total) ? GradeB : GradeC;
}

std::string GameState::GetLeaderboardID()
{
    return GameServiceSettings::Instance()->totalScoreBoardId;
}

void GameState::GameEnd()
{
    // Stands before the guard, so it happens on repeated calls too.
    ParticleToPos::_enableParticleSound = true;
    if (!BookEnd())
        return;
    PlayEndSounds();
    // Must come before PayGains, which pays the totals as they stand and is not run again for this
    // climb.
    AddModeBonus();
    PayGains();
    RecordStage();
    RecordArea();
}

void GameState::GameEndMyMusic()
{
    if (!BookEnd())
        return;
    PlayEndSounds();
    PayGains();

    MyMusicEntity& song = *_currentMusicEntity;
    // The larger value is kept. NotCleared is -1, below every grade, so a failed climb cannot
    // spoil an earlier grade.
    song._bestScore = std::max(song._bestScore, PlayerState::Main->_score.Value());
    song._passGrade = std::max(song._passGrade, GetCurrentRhythmGrade());
}

/// False when this climb's end has been booked already.
bool GameState::BookEnd()
{
    ++_gamePlayCountAfterStartup;
    if (_isGameEnd)
        return false;

    PlayerState& player = *PlayerState::Main;
    // Items picked up after this point no longer reach the climb's gains.
    player.OnPlayerGetItem.Remove(this, &GameState::OnPlayerGetItem);
    GameCoreState::MarkChanged();
    // The flag and the end time are set before `_isPlaying` changes, so whatever reacts to that
    // change finds the end booked and ClimbSeconds ready to use.
    _isGameEnd = true;
    _endTime = Engine::Clock::Time();
    _isPlaying.SetValue(false);
    player._consumable.clear();
    player._isFallState.SetValue(false);
    return true;
}

void GameState::PlayEndSounds() const
{
    if (_stageIsClear)
        Audio::PlayOneShot("cheer");
    // Outside Infinity a cleared climb plays both "cheer" and "win". An Infinity climb plays
    // "lose" only if the player retired.
    if (_gameType != GameType::Infinity)
        Audio::PlayOneShot(_stageIsClear ? "win" : "lose");
    else if (PlayerState::Main->_isRetired)
        Audio::PlayOneShot("lose");
}

void GameState::AddModeBonus()
{
    if (_gameType == GameType::Speed) {
        AddSpeedBonus();
    } else if (_gameType == GameType::Match) {
        // A lost race forfeits its trophies, and the area's bonus is then a share of 0.
        if (!_stageIsClear)
            _gainedTrophy = 0;
        _gainedTrophy += Share(CurrentArea<AreaMatch>()._bonusTrophyPercent, _gainedTrophy);
    } else if (_gameType == GameType::OnlineMatch && _stageIsClear) {
        _gainedCoin += DuelPrize();
    } else if (_gameType == GameType::Rhythm && _stageIsClear) {
        const EffectStruct& stats = PlayerState::Main->_finalStat;
        // The table starts at GradeC, so that grade is entry 0. The index cannot be negative,
        // because this branch needs a cleared stage and NotCleared comes only from an uncleared
        // one.
        const Cost& gradeReward = _rhythmStage->_gradeReward.at(GetCurrentRhythmGrade() - GradeC);
        _gainedCoin += Share(stats.ratioOfCoin, _rhythmStage->_defaultReward._cost);
        _gainedTrophy += Share(stats.ratioOfTrophy, gradeReward._cost);
    }
}

void GameState::AddSpeedBonus()
{
    // The area's bonus is a fraction, not a number of hundredths, and is given without a clear
    // too. The medal's share is then taken of the raised total: 100 coins with a bonus of 0.5
    // become 150, and gold adds 22.5, rounded up to 23, for 173.
    _gainedCoin += Share(CurrentArea<AreaSpeed>()._bonusCoinPercent, _gainedCoin);
    if (!_stageIsClear)
        return;
    // Only the first medal whose time was met pays, so the goal times must run from the strictest
    // to the loosest. Meeting a time exactly is enough.
    for (int medal = SpeedStage::Gold; medal < SpeedStage::MedalCount; ++medal) {
        if (ClimbSeconds() <= _speedStage._goalTime.at(medal)) {
            _gainedCoin += Share(MedalBonus[medal], _gainedCoin);
            return;
        }
    }
}

void GameState::PayGains() const
{
    Wallet::Instance()->AddCredit(CostType::Point, _gainedCoin);
    Wallet::Instance()->AddCredit(CostType::Point2, _gainedTrophy);
}

void GameState::RecordStage()
{
    UserData& userData = *UserData::Instance();
    const PlayerState& player = *PlayerState::Main;
    // A copy from before this climb: the wins, the grade reward and the score report below all
    // compare with it.
    const StageRecord old = userData.GetStageRecord(_currentArea->id, _stageNum);

    // Starting from the old record keeps what this climb does not touch, such as whether the stage
    // is open.
    StageRecord record = old;
    if (IsBestTime(old._bestTime))
        record._bestTime = ClimbSeconds();
    record._bestScore = std::max(old._bestScore, player._score.Value());
    record._bestHeigh = std::max(old._bestHeigh, player._climbHeigh.Value());
    record._isClear = old._isClear || _stageIsClear;
    // `_contents` has a meaning for each mode: the number of wins in Match, the best grade in
    // Rhythm.
    if (_stageIsClear && _gameType == GameType::Match)
        record._contents = old.Wins() + 1;
    if (_stageIsClear && _gameType == GameType::Rhythm)
        record._contents = std::max(old.Grade(), GetCurrentRhythmGrade());
    userData.RegisterStageRecord(_currentArea->id, _stageNum, record, true);

    if (_stageIsClear) {
        if (_gameType == GameType::Rhythm)
            RewardGrade(old.Grade(), record.Grade());
        if (_gameType == GameType::Speed || _gameType == GameType::Match)
            OpenNextStage();
        AdvanceClearMissions(player);
    }
    // A new best on this stage triggers the report, but the number sent is the total over the
    // songs.
    if (record._bestScore > old._bestScore)
        GameServiceManager::Instance()->ReportScore(userData.GetTotalRhythmScore(),
                                                    GetLeaderboardID());
}

bool GameState::IsBestTime(float oldBest) const
{
    // In Infinity the longer climb is better and no clear is needed. Elsewhere only a cleared
    // climb counts, and the shorter is better. An old time of 0 means that there is none yet.
    if (_gameType == GameType::Infinity)
        return oldBest == 0 || ClimbSeconds() > oldBest;
    return _stageIsClear && (oldBest == 0 || ClimbSeconds() < oldBest);
}

/// The new grade is in the player record already, so that it counts towards the song's sets.
void GameState::RewardGrade(int oldGrade, int newGrade)
{
    UserData& userData = *UserData::Instance();
    const auto& song = CurrentArea<AreaRhythm>();
    ENGINE_ASSERT(_rhythmStage.has_value());
    if (oldGrade < GradeC) {
        _firstClear = true;
        Wallet::Instance()->AddCredit({_rhythmStage->_firstClearReward});
    }
    // The challenge stage has the number `_maxStageNum`. It earns the reward for a first clear,
    // but takes no part in the song's sets.
    if (_stageNum >= song._maxStageNum)
        return;

    // True only when this climb crosses the grade, so repeating a good result pays no set again. A
    // jump from GradeC to GradeS crosses GradeA as well and can earn both sets at once.
    const auto isNewly = [&](int grade) { return oldGrade < grade && newGrade >= grade; };
    if (isNewly(GradeC) && song.HasChallangeStage() &&
        userData.IsStageAllPassedExceptChallenge(song.id)) {
        // A closed record puts the challenge on sale.
        _newUnlockChallenge = true;
        const bool isOpen = userData.GetStageRecord(song.id, song._maxStageNum)._isOpened;
        userData.RegisterStageRecord(song.id, song._maxStageNum, StageRecord(false), !isOpen);
    }
    if (isNewly(GradeA) && userData.IsTripleA(song.id)) {
        _newTripleA = true;
        Wallet::Instance()->AddCredit({song._tripleAReward});
        CompleteTripleAMission();
        UnlockSongCountAchievement("tripleA", userData.GetTripleACount());
    }
    if (isNewly(GradeS) && userData.IsTripleS(song.id)) {
        _newTripleS = true;
        Wallet::Instance()->AddCredit({song._tripleSReward});
        UnlockSongCountAchievement("tripleS", userData.GetTripleSCount());
    }
}

void GameState::OpenNextStage() const
{
    const int next = _stageNum + 1;
    // With 5 stages, numbered 0 to 4, clearing 3 opens 4, and clearing 4 opens nothing.
    if (next >= _currentArea->_maxStageNum)
        return;
    UserData& userData = *UserData::Instance();
    // Only the flag changes, so results already made on that stage survive.
    StageRecord record = userData.GetStageRecord(_currentArea->id, next);
    record._isOpened = true;
    userData.RegisterStageRecord(_currentArea->id, next, record, true);
}

void GameState::RecordArea() const
{
    UserData& userData = *UserData::Instance();
    // A Speed climb adds its score even when it was not cleared, a race only when it was won. The
    // area must have an entry already, since `at` does not create one.
    if (_gameType == GameType::Speed || (_gameType == GameType::Match && _stageIsClear))
        userData._areaRecord.at(_currentArea->id)._totalScore += PlayerState::Main->_score.Value();
    if (_gameType == GameType::OnlineMatch && _stageIsClear)
        userData._totalOnlineMatchEarnedCoin += DuelPrize();
}

int GameState::GetNextStageStepType() const
{
    enum Step { Nowhere, ToNextStage, ToNextArea };

    if (_gameType != GameType::Speed && _gameType != GameType::Match &&
        _gameType != GameType::Rhythm)
        return Nowhere;
    const UserData& userData = *UserData::Instance();
    if (_stageNum + 1 < _currentArea->_maxStageNum)
        return userData.GetStageRecord(_currentArea->id, _stageNum + 1)._isOpened ? ToNextStage
                                                                                  : Nowhere;
    // Past its last regular stage a song leads nowhere, as the step to a next area exists only for
    // Speed and Match.
    if (_gameType == GameType::Rhythm)
        return Nowhere;

    const ObservableInt& recent = _gameType == GameType::Speed ? userData._recentSpeedAreaIndex
                                                               : userData._recentMatchAreaIndex;
    // The last area has no successor: `next` is then null and is tested before its id is read.
    const Area* next =
        IntExtension::PickOneOrDefault(recent.Value() + 1, Area::ListOfMode(_gameType));
    return next && userData.IsAreaUnlocked(next->id) ? ToNextArea : Nowhere;
}

} // namespace OrbPackage::Climbing
