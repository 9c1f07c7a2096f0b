// The climber's poses and the swing. PlayerRhythmControlJudge.cpp has the taps.

#include "game/play/rhythm/PlayerRhythmControl.h"

#include "engine/content/TypeBuilder.h"
#include "framework/core/util/NumberExtensions.h"
#include "framework/core/util/TransformExtension.h"
#include "framework/ui/dialogs/PauseGame.h"
#include "framework/ui/menu/MenuManager.h"
#include "game/model/backgrounds/RhythmBgControl.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/PlayerState.h"
#include "game/play/props/PosFollow.h"
#include "game/play/rhythm/GameControlRhythm.h"

namespace OrbPackage::Climbing {
namespace {

constexpr float CountInSeconds = 1.5f;
// Seconds either side of the first note; later notes use a window derived from the Perfect limit.
constexpr float FirstHalfWindow = 0.2f;
constexpr float FinishDelaySeconds = 0.5f;
constexpr float FinishFadeSeconds = 0.5f;
/// Shares of the remaining turn, each second.
constexpr float BodyRollRate = 5;
constexpr float GoalSettleRate = 10;
/// The hands come in to the wall from here.
const Engine::Vec3 HandStartOffset{0, 0, -0.5f};

} // namespace

void PlayerRhythmControl::Describe(Engine::TypeBuilder<PlayerRhythmControl>& type)
{
    type.Base<Avatar>();
    type.Field("_targets", &PlayerRhythmControl::_targets);
    type.Field("_traceTargets", &PlayerRhythmControl::_traceTargets);
    type.Field("_hands", &PlayerRhythmControl::_hands);
    type.Field("_handDist", &PlayerRhythmControl::_handDist);
    type.Field("_handTraceSpeed", &PlayerRhythmControl::_handTraceSpeed);
    type.Field("_bpmAngleDist", &PlayerRhythmControl::_bpmAngleDist);
    type.Field("_bodyDist", &PlayerRhythmControl::_bodyDist);
    type.Field("_bodyOffset", &PlayerRhythmControl::_bodyOffset);
    type.Field("_wallShadow", &PlayerRhythmControl::_wallShadow);
    type.State("_isPlay", &PlayerRhythmControl::_isPlay);
    type.Method("PtcOnLeftHand", &PlayerRhythmControl::PtcOnLeftHand);
    type.Method("PtcOnRightHand", &PlayerRhythmControl::PtcOnRightHand);
}

void PlayerRhythmControl::OnCreated()
{
    if (GameState::Instance())
        PlayerState::Main->_playerControl = this;
}

void PlayerRhythmControl::DoOnEnable()
{
    // Outside a climb this stays null and nothing is subscribed. DoOnDisable tests the same
    // handle, so the two stay paired.
    _game = GameState::Instance();
    if (!_game)
        return;
    _isPause = false;
    // Wrong taps up to the grace time after this moment are dropped, so they cost nothing at the
    // very start of a song.
    _recentTapAndMissTime = 0;
    PlayerState::Main->OnButtonTouched.Add(this, &PlayerRhythmControl::OnButtonTouch);
    PlayerState::Main->OnPlayerIsRetire.Add(this, &PlayerRhythmControl::OnPlayerIsRetire);
    PauseGame::OnGamePause.Add(this, &PlayerRhythmControl::OnGamePause);
}

void PlayerRhythmControl::DoOnDisable()
{
    if (!_game)
        return;
    PlayerState::Main->OnButtonTouched.Remove(this, &PlayerRhythmControl::OnButtonTouch);
    PlayerState::Main->OnPlayerIsRetire.Remove(this, &PlayerRhythmControl::OnPlayerIsRetire);
    PauseGame::OnGamePause.Remove(this, &PlayerRhythmControl::OnGamePause);
    PlayerState::Main->_playerControl = nullptr;
}

void PlayerRhythmControl::PlayerIdle()
{
    OffHandWeight();
    ShowRhythmRing(false);
    ThrowWallShadow(false);
    StandUpright();
    if (RhythmLandControl* landing = RhythmLandControl::Instance())
        landing->StartLand();
}

void PlayerRhythmControl::PlayerReadyGo()
{
    StepUpToWall();
    StandUpright();
    _anim->Play("left");
    OnHandWeight();
    ShowRhythmRing(true);
    ThrowWallShadow(true);

    const RhythmStage& song = Game().CurrentSong();
    // Init must come before the loop below, because it places the rings from which the hands'
    // starting points are taken.
    Init(song._beatAngle, song._startBeatAngle, song._bpm, song._startWait);
    for (int side = 0; side < 2; ++side)
        _hands[side]->Parent()->Get<PosFollow>()->_lerpPos =
            _targets[side]->Position() + HandStartOffset;
}

void PlayerRhythmControl::Init(float bpmAngleDist, float startAngle, float bpm, float startWaitTime)
{
    const GameState& state = Game();
    _oldEstTime = 0;
    _bpmAngleDist = bpmAngleDist;
    // The swing's clock starts at the end of the wait, so the first swing covers only the time
    // beyond it: with a wait of 2 and a first frame at 2.01, it turns for 0.01 seconds.
    _startWaitTime = _musicRealTime = startWaitTime;
    // Seconds in a beat: 120 beats a minute give 0.5. The tempo must not be zero.
    _beatTime = 60 / bpm;
    _lastAngle = _traceAngle = startAngle;

    // The left hand starts as the pivot on the anchor, and PlaceSwingingHand works out the right
    // one from it, so the pivot and the angles must be set before that call.
    const Engine::Vec3 anchor = state._stageBuilder->GetHolderAnchor()->Position();
    _targets[0]->SetPosition(anchor);
    _traceTargets[0]->SetPosition(anchor);
    _spinDir = false;
    PlaceSwingingHand();

    // Without any note the index lies past the end, where taps are ignored.
    const auto firstNote = std::ranges::find_if(state._notes, &HolderProperty::IsNote);
    _nextHolderIndex = static_cast<int>(firstNote - state._notes.begin());
    if (firstNote != state._notes.end())
        AwaitNote(_nextHolderIndex, FirstHalfWindow);

    _isRetire = _isAniWeight = _isCount = _isPlay = false;
    // Until this is set, Beat ignores taps and OnUpdate goes no further than moving the body.
    _isInited = true;
}

void PlayerRhythmControl::PlayerGoalIn()
{
    // The hands keep their weights during the delay; FinishJump then hands them over to the
    // animation.
    _isAniWeight = false;
    CallAfter(FinishDelaySeconds, [this] { FinishJump(); });
}

void PlayerRhythmControl::FinishJump()
{
    _isAniWeight = true;
    ShowRhythmRing(false);
    ThrowWallShadow(false);
    StandUpright();
    _anim->CrossFade("finish", FinishFadeSeconds);
    if (RhythmLandControl* landing = RhythmLandControl::Instance())
        landing->EndLand(_aBody->Position());
}

void PlayerRhythmControl::OnPlayerIsRetire()
{
    // Only the first call starts the fall; Init clears the flag for the next climb.
    if (std::exchange(_isRetire, true))
        return;
    Game()._mainPlayerRetire = true;
    BeginFreeFall();
}

void PlayerRhythmControl::ShowRhythmRing(bool b) const
{
    for (Engine::SceneObject* ring : _targets)
        ring->SetActive(b);
}

void PlayerRhythmControl::ThrowWallShadow(bool throws) const
{
    if (_wallShadow)
        _wallShadow->SetEnabled(throws);
}

void PlayerRhythmControl::SetHandHold(float weight)
{
    for (Engine::BipedSolver::Effector* hand : {&ik->leftHand, &ik->rightHand})
        hand->positionWeight = hand->rotationWeight = weight;
}

void PlayerRhythmControl::OnUpdate(float deltaTime, float smoothDeltaTime, float, float)
{
    if (_isRetire)
        return FallStep(deltaTime);
    // This runs before the pause check, so the body keeps following the hands while the swing
    // stands still.
    BodyMove(deltaTime);
    if (!GameControlRhythm::musicSource || _isPause)
        return;

    // While the song is not running the last time is kept, so the swing below gets zero seconds
    // and does not move.
    if (const GameControlRhythm& song = GameControlRhythm::Current(); song.IsSongRunning())
        _oldEstTime = song.SyncedSongTime();
    const float songTime = _oldEstTime;
    if (!_isInited)
        return;
    if (songTime < _startWaitTime && !Game()._isGameEnd)
        return CountIn(_startWaitTime - songTime);

    _isPlay = true;
    // This goes before the swing: a missed note lands the hand, reverses the direction and sets
    // _musicRealTime to the time of the landing, and Swing then turns only for what is left of the
    // frame.
    MissPassedNote(songTime);
    if (Game()._stageIsClear)
        SettleAtGoal(smoothDeltaTime);
    else
        Swing(songTime - _musicRealTime);
    // This must follow Swing, which needs the previous time. TapTime also compares against it to
    // detect a hitch.
    _musicRealTime = songTime;
    PlaceSwingingHand();
}

void PlayerRhythmControl::BodyMove(float deltaTime)
{
    const Engine::Vec3 left = _hands[0]->Position();
    const Engine::Vec3 right = _hands[1]->Position();
    // Until the first beat the climber waits, hanging straight down whatever the start holds'
    // slant; from then on it swings with the line between its hands.
    const float angle = _isPlay ? Vector2Extension::Angle(Engine::Vec2(right - left)) : 0;

    Engine::Vec3 turn = _aBody->Euler();
    // At a rate of 5, a frame of 0.02 seconds closes a tenth of the remaining turn.
    turn.z = Engine::LerpAngle(turn.z, angle, deltaTime * BodyRollRate);
    _aBody->SetEuler(turn);
    // Hangs the body at right angles to the line between the hands: a level line has angle 0, and
    // -90 points straight down. The position uses the full angle at once, while the roll eases
    // towards it.
    _aBody->SetPosition((left + right) * 0.5f +
                        FloatExtension::Deg2Vector3(angle - 90) * _bodyDist + _bodyOffset);
}

void PlayerRhythmControl::CountIn(float secondsToStart)
{
    // The flag is exchanged only once the time is near, so the menu opens a single time for each
    // Init.
    if (secondsToStart < CountInSeconds && !std::exchange(_isCount, true))
        MenuManager::Instance()->OpenMenu("menuReadyCount");
}

void PlayerRhythmControl::Swing(float seconds)
{
    // With 30 degrees a beat and a beat of 0.5 seconds, 0.1 seconds turn 6 degrees, or -6 when the
    // right hand is the pivot. A trace speed of 0.1 moves the trace angle by 0.6.
    const float turn = SwingWay() * (_bpmAngleDist * seconds / _beatTime);
    _lastAngle += turn;
    _traceAngle += turn * _handTraceSpeed;
}

/// Brings the hands level, with the left one on the left.
void PlayerRhythmControl::SettleAtGoal(float smoothDeltaTime)
{
    if (_isAniWeight)
        FollowAnimatedHandWeights();
    // Angles run from the pivot to the other hand. With the right hand as pivot, 180 puts the left
    // one on its left; with the left as pivot, 0 puts the right one on its right.
    _lastAngle = _traceAngle =
        Engine::LerpAngle(_lastAngle, _spinDir ? 180.0f : 0.0f, smoothDeltaTime * GoalSettleRate);
}

void PlayerRhythmControl::PlaceSwingingHand() const
{
    // Only the circling side moves; the pivot's ring stays where it landed. At angle 0 and a
    // distance of 2, the other ring lies 2 units along x from it.
    const int side = 1 - PivotSide();
    const Engine::Vec3 pivot = GetMainTarget()->Position();
    _targets[side]->SetPosition(pivot + FloatExtension::Deg2Vector3(_lastAngle) * _handDist);
    _traceTargets[side]->SetPosition(pivot + FloatExtension::Deg2Vector3(_traceAngle) * _handDist);
}

} // namespace OrbPackage::Climbing
