/*
 * Carries a climb through its steps, from standby to the finish. Standby clears the last run and
 * loads what the mode needs, GameReady and GameStart prepare the figures and the clock, and the
 * stage steps build the wall, pose the main avatar and direct the camera. The steps pass state to
 * one another through GameState's fields, with _isRetryGame deciding whether GameStart begins
 * afresh or resumes. In Infinity, a checkpoint picked up during play starts a new timed period.
 */
#include "game/model/climb/GameState.h"

#include "engine/base/Assert.h"
#include "engine/base/Clock.h"
#include "engine/services/Analytics.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/effects/PathMove.h"
#include "game/model/areas/Area.h"
#include "game/model/areas/AreaRhythm.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/player/PlayerState.h"
#include "game/model/player/UserData.h"
#include "game/play/cameras/CamAnimControl.h"
#include "game/play/field/MedalLineControl.h"
#include "game/play/rhythm/GameControlRhythm.h"

namespace OrbPackage::Climbing {
namespace {

/// What a continue gives back on the climb's clock.
constexpr float ContinueGraceSeconds = 1;
// The argument that makes UpHolder reach straight up with the other hand.
constexpr int StraightStep = 1;

/// Poses the player's avatar, when there is one.
void Pose(void (IPlayerControl::*pose)())
{
    if (IPlayerControl* avatar = PlayerState::Main->_playerControl)
        (avatar->*pose)();
}

/// Directs the game camera, when there is one.
void Direct(void (CamAnimControl::*shot)())
{
    if (CamAnimControl* camera = CamAnimControl::Instance())
        (camera->*shot)();
}

// A continue restarts the lines and a fresh climb starts them. Does nothing when there is no medal
// line control.
void StartMedalLines(bool isContinued)
{
    MedalLineControl* lines = MedalLineControl::Instance();
    if (!lines)
        return;
    if (isContinued)
        lines->RestartLine();
    else
        lines->StartLine();
}

// Leaves out the main player and climbers that have no avatar, so callers can use each pointer
// without a null check. The list may be empty.
std::vector<IPlayerControl*> RivalAvatars()
{
    std::vector<IPlayerControl*> avatars;
    for (const PlayerState* climber : PlayerState::list)
        if (climber != PlayerState::Main && climber->_playerControl)
            avatars.push_back(climber->_playerControl);
    return avatars;
}

// Gives 0 once the tip for this lane has been flagged as shown. The flag is per lane, for example
// tipRhythm1, so both of a lane's times, for its first note and for the note before, drop to 0
// together.
float TipTime(const std::vector<HolderProperty>& notes, int lane, bool ofNoteBefore)
{
    const bool wasShown = Flag::Instance()->GetFlag("tipRhythm" + std::to_string(lane)) != 0;
    return wasShown ? 0 : GameState::GetFirstNoteTime(notes, lane, ofNoteBefore);
}

} // namespace

void GameState::Standby()
{
    ResetClimb();
    // Rivals are reset along with the main player, so nobody carries a fall, a retirement or a
    // step count into the next climb.
    for (PlayerState* climber : PlayerState::list) {
        climber->_isRetired = false;
        climber->_isFallState.SetValue(false);
        climber->_playerUpStep.SetValue(0);
        climber->_feverModeStep.SetValue(0);
    }
    SetUpMode();
}

// Clears what one run gathered. It leaves _isRetryGame and _startTime alone: BuildWall resets the
// first and GameStart sets the second.
void GameState::ResetClimb()
{
    _isPlaying.SetValue(false);
    _newTripleS = _newTripleA = _newUnlockChallenge = _firstClear = false;
    _coinDoubleBonusCount.SetValue(0);
    _resurrectBonusCount.SetValue(0);
    _gainedCoin = _gainedTrophy = 0;
    _headStartStep = 0;
    _stageIsClear = false;
    _isFeverTime.SetValue(false);
    _isCoinFeverTime.SetValue(false);
    _pauseTime = _feverStartTime = _coinFeverStartTime = 0;
}

void GameState::SetUpMode()
{
    // Counts the main player first, and the modes with opponents then raise it. A Match stage with
    // three AI players fills slots 0 to 2 of _aiPlayer and gives a total of 4.
    _playerNumber = 1;
    switch (_gameType) {
    case GameType::Speed:
    case GameType::Infinity:
        break;
    case GameType::Match:
        for (size_t i = 0; i < _matchStage._aiPlayers.size(); ++i)
            _aiPlayer.at(i) = _matchStage._aiPlayers[i];
        _playerNumber += static_cast<int>(_matchStage._aiPlayers.size());
        break;
    case GameType::OnlineMatch:
        _aiPlayer.at(0) = _duelOpponent;
        _playerNumber = 2;
        break;
    case GameType::Rhythm:
        _currentRhythmBpm = CurrentArea<AreaRhythm>()._bgmBpm;
        // The stage is optional and is dereferenced just below, so it must have been chosen before
        // Standby runs.
        ENGINE_ASSERT(_rhythmStage.has_value());
        SetUpNotes(*_rhythmStage);
        break;
    case GameType::MyMusic:
        ENGINE_ASSERT(_myMusicStage.has_value());
        SetUpNotes(*_myMusicStage);
        break;
    }
}

void GameState::SetUpNotes(const RhythmStage& stage)
{
    // The notes must be parsed first, since the four tip times are searched for in them: the first
    // note of lanes 1 and 2, then the note before each.
    _notes = stage.ParseNoteString();
    _rhythmTipTime1 = TipTime(_notes, 1, false);
    _rhythmTipTime2 = TipTime(_notes, 2, false);
    _rhythmTipTime1prev = TipTime(_notes, 1, true);
    _rhythmTipTime2prev = TipTime(_notes, 2, true);
}

void GameState::GameReady()
{
    ++_gameStartCountAfterStartup;
    _pauseTime = 0;
    _isGameEnd = _mainPlayerRetire = false;
    _firstSwitchHolderAppearHeight = NoSwitchHolderYet;
    _newUnlockArea.clear();
    // Rhythmic modes always count as pre-designed, while Speed and Match follow the flag of their
    // own stage.
    _isPreDesignedStage = IsRhythmic(_gameType) ||
                          (_gameType == GameType::Speed && _speedStage._isPreDesignedMode) ||
                          (_gameType == GameType::Match && _matchStage._isPreDesignedMode);

    // Infinity uses stage 0 for its record, so the number has to be set before the lookup below.
    if (_gameType == GameType::Infinity)
        _stageNum = 0;
    if (_gameType != GameType::MyMusic)
        _oldStageRecord = UserData::Instance()->GetStageRecord(_currentArea->id, _stageNum);

    for (PlayerState* climber : PlayerState::list)
        climber->GameReady();
}

void GameState::GameStart()
{
    ParticleToPos::_enableParticleSound = false;
    for (PlayerState* climber : PlayerState::list)
        climber->GameStart();
    _isPlaying.SetValue(true);

    if (_isRetryGame) {
        // A continue keeps the old start time and moves it later, which shortens the elapsed time.
        // If the climb began at 100 and the clock reads 140, the start becomes 101 and the elapsed
        // time falls from 40 to 39 seconds.
        _startTime += ContinueGraceSeconds;
    } else {
        _startTime = Engine::Clock::Time();
        // Subscribes on a fresh start only, so that a continue does not add the handler again.
        PlayerState::Main->OnPlayerGetItem.Add(this, &GameState::OnPlayerGetItem);
    }

    const EffectStruct& stats = PlayerState::Main->_finalStat;
    const PrefClimb& balance = *PrefClimb::Instance();
    _recentFeverEndIndex = 0;
    _currentGameFeverLength = stats.lengthOfFeverTime;
    // Carries the player's gain in fever length over to coin fever, which has its own base. With a
    // standard fever of 5 seconds, a final one of 7 and a coin fever base of 8, coin fever lasts 7
    // - 5 + 8 = 10 seconds.
    _currentGameCoinFeverLength =
        stats.lengthOfFeverTime - balance._lengthOfFeverTime + balance._lengthOfCoinFeverTime;
    _currentGameMissStunTime = stats.lengthOfStunTime;

    if (_gameType == GameType::Speed)
        StartMedalLines(_isRetryGame);
    if (IsRhythmic(_gameType) && GameControlRhythm::Instance())
        GameControlRhythm::Instance()->StartGame();
}

void GameState::StageInitSpeed()
{
    BuildWall();
    WaitAtTheFoot();
}

void GameState::StageInitInfinity()
{
    BuildWall();
    // The first period is timed for step 0, and each checkpoint then replaces it.
    StartInfinityPeriod(0);
    WaitAtTheFoot();
}

void GameState::StageInitMatch()
{
    BuildWall();
    // Rivals stay hidden while the player waits, until StageGoMatch shows them.
    for (IPlayerControl* rival : RivalAvatars())
        rival->SetVisible(false);
    WaitAtTheFoot();
}

void GameState::BuildWall()
{
    // Makes the next GameStart take its fresh branch, unless a continue sets the flag again after
    // the wall is built.
    _isRetryGame = false;
    _stageBuilder->GenerateStartHolder();
}

void GameState::WaitAtTheFoot()
{
    Pose(&IPlayerControl::PlayerIdle);
    Direct(&CamAnimControl::ReadyCam);
}

void GameState::StageReadySpeed()
{
    Pose(&IPlayerControl::PlayerReady);
    ReportColumnClimb("Speed");
}

void GameState::StageReadyInfinity()
{
    Pose(&IPlayerControl::PlayerReady);
    ReportColumnClimb("Infinity");
}

void GameState::StageReadyMatch()
{
    Pose(&IPlayerControl::PlayerReady);
    ReportColumnClimb("Match");
}

void GameState::StageReadyRhythm()
{
    Pose(&IPlayerControl::PlayerReady);
    const std::string& name = _currentArea->_nameCode;
    // A song is logged by its name in English and Korean, unlike the column climbs, which log the
    // area id and stage number.
    Engine::Analytics::Current().Log("MUSIC", Localization::GetEnglish(name),
                                     Localization::GetKorea(name));
}

void GameState::StageReadyMyMusic()
{
    Pose(&IPlayerControl::PlayerReady);
}

// Sends two events: the mode with its area and stage, then the character and glove worn for it.
void GameState::ReportColumnClimb(const char* modeName) const
{
    const UserData& record = *UserData::Instance();
    Engine::Analytics::Current().Log(modeName, _currentArea->id, std::to_string(_stageNum));
    Engine::Analytics::Current().Log("Char", record._character.Value(), record._glove.Value());
}

void GameState::StageGoSpeed()
{
    StartCount();
    Pose(&IPlayerControl::PlayerReadyGo);
}

void GameState::StageGoMatch()
{
    StartCount();
    // Shows each rival before its first reach. The result of UpHolder is not needed here, as a
    // rival that cannot move simply stays where it is.
    for (IPlayerControl* rival : RivalAvatars()) {
        rival->SetVisible(true);
        rival->UpHolder(StraightStep);
    }
    Pose(&IPlayerControl::PlayerReadyGo);
}

void GameState::StartCount() const
{
    // The camera is switched to play before the listeners hear that the count has begun.
    Direct(&CamAnimControl::PlayCam);
    _onGameReadyCountStart.Raise();
}

void GameState::StageEndSpeed()
{
    Direct(&CamAnimControl::EndCam);
    Pose(&IPlayerControl::PlayerGoalIn);
}

void GameState::OnPlayerGetItem(FieldItemType type)
{
    // Only checkpoints change the climb's timing, so other items are ignored here.
    if (type == FieldItemType::CheckPoint)
        OnPlayerGetCheckPoint();
}

void GameState::OnPlayerGetCheckPoint()
{
    // Uses the step reached at pick-up, so the new limit fits how high the player has climbed.
    StartInfinityPeriod(PlayerState::Main->_playerUpStep.Value());
}

// Reads the time allowed from the area's curve at the given step and rounds it up to whole
// seconds, so 12.3 becomes 13. The current area must be an Infinity area, as its curve is read
// through that type.
void GameState::StartInfinityPeriod(int step)
{
    const Engine::Curve& seconds = CurrentArea<AreaInfinity>()._goalTimePerPeriod;
    _infinityPeriodStartTime = 0;
    _infinityPeriodLimitTime = std::ceil(seconds.Evaluate(static_cast<float>(step)));
}

} // namespace OrbPackage::Climbing
