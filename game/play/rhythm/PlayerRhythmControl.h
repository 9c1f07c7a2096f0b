#pragma once

// The climber of a song, and the face that it shows its camera.

#include "engine/render/ContactShadow.h"
#include "engine/scene/SceneObject.h"
#include "game/model/JudgeType.h"
#include "game/play/avatar/Avatar.h"
#include <array>

namespace OrbPackage::Climbing {

/// A climber whose hands swing round each other from note to note, as its camera sees it.
class ISwingAvatar {
public:
    /// The target of the hand that the other one circles.
    virtual Engine::SceneObject* GetMainTarget() const = 0;
    /// The note that is judged next.
    virtual int NextHolderIndex() const = 0;

protected:
    virtual ~ISwingAvatar() = default;
};

class GameState;
class HolderRhythm;

/// The climber of a song. One hand is the pivot and the other circles it, a fixed angle each beat,
/// so that it passes each hold at the time of its note. A tap, or a note that goes by untapped,
/// lands that hand on the hold; it becomes the pivot and the swing reverses.
///
/// Times are seconds in the song, with the player's sync offset added. Angles are degrees.
class PlayerRhythmControl final : public Avatar, public ISwingAvatar {
public:
    static void Describe(Engine::TypeBuilder<PlayerRhythmControl>& type);

    PlayerRhythmControl() { _maxFallSpeed = 15; }

    bool CurrentHand() const override { return _spinDir; }
    bool CurrentPlay() const override { return _isPlay; }
    bool UpHolder(int /*handNum*/) override { return true; }
    Holder* CurrentHolder() const override { return nullptr; }
    HolderSearcher* GetHolderSearcher() override { return nullptr; }
    bool PlayerToFall() override { return false; }
    void PlayerIdle() override;
    void PlayerReadyGo() override;
    void PlayerGoalIn() override;

    Engine::SceneObject* GetMainTarget() const override { return _targets[PivotSide()]; }
    int NextHolderIndex() const override { return _nextHolderIndex; }

    void OnUpdate(float deltaTime, float smoothDeltaTime, float, float) override;

    void Init(float bpmAngleDist, float startAngle, float bpm, float startWaitTime);
    /// Judges a tap on a lane and moves on to the next note; true for a hit. `accuracyTime` is its
    /// distance from the note. An ignored tap changes nothing.
    bool Beat(int keyCode, float& accuracyTime, bool& isIgnore);
    void BodyMove(float deltaTime);
    void FinishJump();
    void ShowRhythmRing(bool b) const;
    void OnHandWeight() { SetHandHold(1); }
    void OffHandWeight() { SetHandHold(0); }

    /// Animation events of the wall's clips, which make no chalk here.
    void PtcOnLeftHand() {}
    void PtcOnRightHand() {}

private:
    using Pair = std::array<Engine::Handle<Engine::SceneObject>, 2>;

    /// The climb, taken when the climber is enabled in a climb's scene.
    GameState& Game() const { return *_game; }

    void OnCreated() override;
    void DoOnEnable() override;
    void DoOnDisable() override;

    void OnButtonTouch(int num);
    void OnPlayerIsRetire();
    void OnGamePause(bool isPause) { _isPause = isPause; }

    int PivotSide() const { return _spinDir ? 1 : 0; }
    /// 1 while the angle grows, -1 while it shrinks.
    float SwingWay() const { return _spinDir ? -1.0f : 1.0f; }
    void SetHandHold(float weight);
    /// Only a climber at the wall throws a shadow on it: one on the landing would leave a dark
    /// smear on the rock beside it.
    void ThrowWallShadow(bool throws) const;

    void CountIn(float secondsToStart);
    void MissPassedNote(float songTime);
    void Swing(float seconds);
    void SettleAtGoal(float smoothDeltaTime);
    void PlaceSwingingHand() const;

    float TapTime(float noteTime) const;
    JudgeType TakeHit(const HolderRhythm& hold, float accuracyTime) const;
    void LandOn(HolderRhythm& hold, JudgeType judge, float tapTime);
    void AwaitNoteAfter(int index);
    void AwaitNote(int index, float halfWindow);

    /// The rings: the pivot and the one that circles it. Index 0 is the left hand's.
    Pair _targets;
    /// They follow the swing by `_handTraceSpeed` of each turn, and the hands follow them.
    Pair _traceTargets;
    /// The body hangs between these. The parent of each has a PosFollow.
    Pair _hands;
    float _handDist = 2;
    float _handTraceSpeed = 0.1f;
    /// Degrees in a beat; the stage sets it.
    float _bpmAngleDist = 30;
    /// From the line between the hands.
    float _bodyDist = 0;
    Engine::Vec3 _bodyOffset;
    Engine::Handle<Engine::ContactShadow> _wallShadow;
    Engine::Handle<GameState> _game;

    float _startWaitTime = 0;
    float _beatTime = 0;
    /// True while the right hand is the pivot.
    bool _spinDir = false;
    float _lastAngle = 0;
    float _traceAngle = 0;

    int _nextHolderIndex = 0;
    float _nextJudgeStartTime = 0;
    float _nextJudgeEndTime = 0;
    /// The moment that the swing shows. It follows the song and not engine time, which falls
    /// behind in a hitch and loses a frame in each pause.
    float _musicRealTime = 0;
    float _recentTapAndMissTime = 0;
    /// The song's time when it last ran.
    float _oldEstTime = 0;

    bool _isInited = false;
    bool _isCount = false;
    bool _isPlay = false;
    bool _isPause = false;
    /// The hands' weights follow the animator.
    bool _isAniWeight = false;
};

} // namespace OrbPackage::Climbing
