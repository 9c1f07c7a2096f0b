// Taps, and notes that go by untapped.

#include "engine/base/Assert.h"
#include "game/play/rhythm/PlayerRhythmControl.h"

#include "framework/core/util/TransformExtension.h"
#include "game/model/Tools.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/player/PlayerState.h"
#include "game/model/wall/Holder.h"
#include "game/play/cameras/CamAnimControl.h"
#include "game/play/rhythm/GameControlRhythm.h"

namespace OrbPackage::Climbing {
namespace {

constexpr int AccentLane = 2;
/// Reported in place of a distance from the note.
constexpr float MissAccuracy = 10;
/// After a miss, further wrong taps are dropped for this long, so that a fumble costs one note.
constexpr float MissGraceSeconds = 0.2f;
/// A longer frame is a hitch.
constexpr float LongestSmoothFrame = 0.06f;

float HalfWindow()
{
    return 3 * PrefClimb::Instance()->_perfectJudgeTimeRythm;
}

/// Between the note before a tip's and the tip itself: the tip's note is kept for the tip.
bool IsTipComing(const GameState& state)
{
    const float songTime = GameControlRhythm::Current().SongTime();
    const auto isComing = [songTime](float tipTime, float noteBefore) {
        return tipTime > 0 && songTime <= tipTime && songTime > noteBefore + HalfWindow();
    };
    return isComing(state._rhythmTipTime1, state._rhythmTipTime1prev) ||
           isComing(state._rhythmTipTime2, state._rhythmTipTime2prev);
}

} // namespace

void PlayerRhythmControl::OnButtonTouch(int num)
{
    if (_isRetire || IsTipComing(Game()))
        return;
    float accuracy = 0;
    bool isIgnored = false;
    const bool isHit = Beat(num, accuracy, isIgnored);
    if (isIgnored)
        return;

    PlayerState::Main->OnUpHolderEvent.Raise(isHit, accuracy);
    if (!isHit)
        return;
    if (CamAnimControl* camera = CamAnimControl::Instance(); camera && num == AccentLane)
        camera->PopCam();
    PlayGrabSound();
}

/// Presses the wrong button, so that every listener sees the miss as it would a tap.
void PlayerRhythmControl::MissPassedNote(float songTime)
{
    const GameState& state = Game();
    const bool isAwaited = _nextHolderIndex < std::ssize(state._notes) && !state._stageIsClear &&
                           state._isPlaying.Value();
    if (isAwaited && songTime > _nextJudgeEndTime)
        PlayerState::Main->OnButtonTouched.Raise(state._notes[_nextHolderIndex]._xIndex == 1 ? 2
                                                                                             : 1);
}

bool PlayerRhythmControl::Beat(int keyCode, float& accuracyTime, bool& isIgnore)
{
    const GameState& state = Game();
    accuracyTime = MissAccuracy;
    auto* hold = dynamic_cast<HolderRhythm*>(state._stageBuilder->GetHolder(_nextHolderIndex));
    isIgnore = !_isInited || !hold;
    if (isIgnore)
        return false;

    // A hold is built for each note, so the note of a live hold exists.
    ENGINE_ASSERT(_nextHolderIndex >= 0 && _nextHolderIndex < std::ssize(state._notes));
    const HolderProperty& note = state._notes[_nextHolderIndex];
    const float tapTime = TapTime(note.NoteTime());
    const bool isHit =
        keyCode == note._xIndex && tapTime >= _nextJudgeStartTime && tapTime <= _nextJudgeEndTime;
    if (isHit) {
        accuracyTime = std::abs(note.NoteTime() - tapTime);
    } else {
        isIgnore = tapTime <= _recentTapAndMissTime + MissGraceSeconds;
        if (isIgnore)
            return false;
        _recentTapAndMissTime = tapTime;
    }
    LandOn(*hold, isHit ? TakeHit(*hold, accuracyTime) : JudgeType::Miss, tapTime);
    AwaitNoteAfter(_nextHolderIndex);
    return isHit;
}

/// A tap that arrives after a hitch was made at some time during it, and has the benefit of the
/// doubt.
float PlayerRhythmControl::TapTime(float noteTime) const
{
    const float now = GameControlRhythm::Current().SyncedSongTime();
    const bool followsHitch = now - _musicRealTime > LongestSmoothFrame;
    return followsHitch ? std::clamp(noteTime, _musicRealTime, now) : now;
}

JudgeType PlayerRhythmControl::TakeHit(const HolderRhythm& hold, float accuracyTime) const
{
    Tools::InstantItemGetEffect(hold.Pos(), hold._property._itemType);
    PlayerState::Main->OnPlayerGetItem.Raise(hold._property._itemType);
    return GameControlRhythm::JudgeHit(accuracyTime);
}

void PlayerRhythmControl::LandOn(HolderRhythm& hold, JudgeType judge, float tapTime)
{
    hold.SelectActive(static_cast<int>(judge));
    hold.Active();
    _anim->Play(_spinDir ? "right" : "left");

    const float landingAngle = Vector3Extension::Angle(hold.Pos() - GetMainTarget()->Position());
    _targets[1 - PivotSide()]->SetPosition(hold.Pos());
    for (int side = 0; side < 2; ++side)
        _traceTargets[side]->SetPosition(_targets[side]->Position());

    // The swing back goes on as if the hand had landed exactly on time.
    _musicRealTime = tapTime;
    const float earlyTurn =
        (hold._property.NoteTime() - _musicRealTime) / _beatTime * _bpmAngleDist;
    _lastAngle = _traceAngle = landingAngle + SwingWay() * (180 + earlyTurn);
    _spinDir = !_spinDir;
}

/// The step is that of the entry before the awaited note, so rests count as steps.
void PlayerRhythmControl::AwaitNoteAfter(int index)
{
    const std::vector<HolderProperty>& notes = Game()._notes;
    const auto next =
        std::find_if(notes.begin() + index + 1, notes.end(), std::mem_fn(&HolderProperty::IsNote));
    _nextHolderIndex = static_cast<int>(next - notes.begin());
    if (next != notes.end())
        AwaitNote(_nextHolderIndex, HalfWindow());
    PlayerState::Main->_playerUpStep.SetValue(_nextHolderIndex - 1);
}

void PlayerRhythmControl::AwaitNote(int index, float halfWindow)
{
    const std::vector<HolderProperty>& notes = Game()._notes;
    ENGINE_ASSERT(index >= 0 && index < std::ssize(notes));
    const float time = notes[index].NoteTime();
    _nextJudgeStartTime = time - halfWindow;
    _nextJudgeEndTime = time + halfWindow;
}

} // namespace OrbPackage::Climbing
