/*
 * Drives the rig through the phases of a song, with one step of a state machine per update. Ready,
 * Play and End are entry phases: their handlers prepare a tween or a starting place and move on to
 * Waiting, Following or Ending. While following, LookAhead finds the direction of the coming
 * notes, and Follow then eases the view towards it. `_seq` holds the running tween, and the entry
 * handlers kill it so that two movers do not fight over the same objects.
 */
#include "game/play/cameras/CamRhythmControl.h"

#include "engine/content/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/PlayerState.h"

namespace OrbPackage::Climbing {

using Engine::Vec3;
namespace Tweens = Engine::Tweens;

namespace {

constexpr float SweepSeconds = 0.5f;
/// Where following begins, from the pivot.
const Vec3 FollowFrom{0, 0, -3};
/// The notes that the view turns towards, counted from the next; the last is left out.
constexpr int LookFrom = 5;
constexpr int LookTo = 20;
constexpr float EndingSeconds = 2;
constexpr float EndingRate = 3;
const Vec3 EndingDistance{0, 0, -6.5f};

Vec3 BodyPosition()
{
    return PlayerState::Main->_playerControl->GetBodyTransform()->Position();
}

} // namespace

void CamRhythmControl::Describe(Engine::TypeBuilder<CamRhythmControl>& type)
{
    type.Field("_camTransform", &CamRhythmControl::_camTransform);
    type.Field("_camRotTransform", &CamRhythmControl::_camRotTransform);
    type.Field("_camDistTransform", &CamRhythmControl::_camDistTransform);
    type.Field("_offset", &CamRhythmControl::_offset);
    type.Field("_readyOffset", &CamRhythmControl::_readyOffset);
    type.Field("_readyRot", &CamRhythmControl::_readyRot);
    type.Field("_startOffset", &CamRhythmControl::_startOffset);
    type.Field("_startRot", &CamRhythmControl::_startRot);
    type.Field("_endOffset", &CamRhythmControl::_endOffset);
    type.Field("_endRot", &CamRhythmControl::_endRot);
    type.Field("_end2Offset", &CamRhythmControl::_end2Offset);
    type.Field("_end2Rot", &CamRhythmControl::_end2Rot);
    type.Field("_lerpSpeed", &CamRhythmControl::_lerpSpeed);
    type.Field("_viewLength", &CamRhythmControl::_viewLength);
    type.Field("_camDistByAngle", &CamRhythmControl::_camDistByAngle);
}

void CamRhythmControl::DoOnEnable()
{
    _seq.Kill();
    // Zero marks that no place has been smoothed yet; Follow then starts at the pivot instead of
    // gliding from an old place.
    _lerpPos = {};
}

void CamRhythmControl::OnUpdate(float deltaTime, float smoothDeltaTime, float, float)
{
    // The cast yields null for a climber that does not swing, and the search is repeated at the
    // next update.
    if (!_player && PlayerState::Main)
        _player = dynamic_cast<ISwingAvatar*>(PlayerState::Main->_playerControl.Get());
    if (!_player)
        return;

    switch (_playState) {
    case Phase::Ready:
        return SweepIn();
    case Phase::Waiting:
        return;
    case Phase::Play:
        return StartFollowing();
    case Phase::Following:
        LookAhead();
        return Follow(deltaTime);
    case Phase::End:
        return StartEnding();
    case Phase::Ending:
        return CloseIn(EndingRate * smoothDeltaTime);
    }
}

void CamRhythmControl::SweepIn()
{
    _camRotTransform->SetEuler(_readyRot);
    _camTransform->SetPosition(BodyPosition() + _readyOffset);
    _seq.Kill();
    // The goals are taken once, so the sweep does not track a climber who moves meanwhile.
    _seq = Engine::Tween::Group(this)
               .Append(Tweens::Rotate(_camRotTransform, _startRot, SweepSeconds))
               .Join(Tweens::Move(_camTransform, BodyPosition() + _startOffset, SweepSeconds));
    _playState = Phase::Waiting;
}

void CamRhythmControl::StartFollowing()
{
    _seq.Kill();
    _lerpPos = _player->GetMainTarget()->Position() + FollowFrom;
    _playState = Phase::Following;
}

void CamRhythmControl::LookAhead()
{
    const IStageBuilder* builder = GameState::Instance()->_stageBuilder;
    if (!builder)
        return;
    const auto holds = builder->GetHolderList();
    const int count = static_cast<int>(holds.size());
    const int next = _player->NextHolderIndex();
    // Once for each new note, the reference point goes half the way to it, which damps zigzags:
    // from x 0, notes at 4 and then 6 give 2 and 4.
    if (next < count && holds[next] && holds[next] != _currentHolder) {
        _currentHolder = holds[next];
        _currentHolderPosLerp = Engine::Lerp(_currentHolderPosLerp, _currentHolder->Pos(), 0.5f);
    }

    Vec3 sum;
    float seen = 0;
    // With `next` at 10 this covers notes 15 to 29, or fewer near the end of the list.
    for (int i = next + LookFrom; i < std::min(count, next + LookTo); ++i)
        if (holds[i]) {
            sum += holds[i]->Pos() - _currentHolderPosLerp;
            ++seen;
        }
    // With no notes left ahead, the last direction stays and nothing is divided by zero. Depth
    // plays no part in the direction.
    if (seen > 0)
        _targetDir = {sum.x / seen, sum.y / seen, 0};
}

void CamRhythmControl::Follow(float deltaTime)
{
    const Vec3 pivot = _player->GetMainTarget()->Position();
    const float share = _lerpSpeed * deltaTime;
    _lerpPos = _lerpPos == Vec3() ? pivot : Engine::Lerp(_lerpPos, pivot, share);
    _dirLerp = Engine::Lerp(_dirLerp, _targetDir, share * 0.5f);

    const Vec3 ahead = Engine::Normalized(_dirLerp);
    const float distance = _camDistByAngle.Evaluate(Engine::AngleBetween(Engine::Axis::Up, ahead));
    // With `ahead` straight up and the default length of 0.5, the view points along (0, 0.5, 1),
    // about 27 degrees upwards.
    _camRotTransform->SetRotation(
        Engine::LookRotation(ahead * _viewLength + Engine::Axis::Forward));
    _camDistTransform->SetLocalPosition({0, 0, distance});
    _camTransform->SetPosition(_lerpPos + _offset);
}

void CamRhythmControl::StartEnding()
{
    // The tweens run on these copies, so the authored "end" values stay intact.
    _endOffsetLerp = _endOffset;
    _endRotLerp = _endRot;
    _seq.Kill();
    _seq = Engine::Tween::Group(this)
               .Append(Tweens::Field(this, _endOffsetLerp, _end2Offset, EndingSeconds))
               .Join(Tweens::Field(this, _endRotLerp, _end2Rot, EndingSeconds))
               .Eased(Engine::Ease::InOutSine);
    _playState = Phase::Ending;
}

void CamRhythmControl::CloseIn(float share)
{
    _camRotTransform->SetRotation(
        Engine::Lerp(_camRotTransform->Rotation(), Engine::FromEuler(_endRotLerp), share));
    // The goal itself moves for 2 seconds while the rig closes in on it, by 0.06 of the gap in a
    // frame of 0.02 s, so the ending starts without a jump. The body's place is read anew each
    // time, which keeps the climber in view.
    _camTransform->SetPosition(
        Engine::Lerp(_camTransform->Position(), BodyPosition() + _endOffsetLerp, share));
    _camDistTransform->SetLocalPosition(
        Engine::Lerp(_camDistTransform->LocalPosition(), EndingDistance, share));
}

} // namespace OrbPackage::Climbing
