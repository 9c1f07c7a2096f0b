#pragma once

#include "engine/base/Curve.h"
#include "engine/tween/Tween.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "game/model/wall/Holder.h"
#include "game/play/rhythm/PlayerRhythmControl.h"

namespace OrbPackage::Climbing {

/// The camera of a song: a rig of a place, a rotation and a distance that follows the climber's
/// pivot and looks towards the notes to come. Without a swinging climber it does nothing.
class CamRhythmControl final : public UpdatableMonobehaviour {
public:
    /// CamAnimControl sets Ready, Play and End; each lasts a frame and leads to the one after it.
    enum class Phase { Ready, Waiting, Play, Following, End, Ending };

    static void Describe(Engine::TypeBuilder<CamRhythmControl>& type);

    void OnUpdate(float deltaTime, float smoothDeltaTime, float, float) override;

    Phase _playState = Phase::Ready;

private:
    void DoOnEnable() override;

    void SweepIn();
    void StartFollowing();
    void LookAhead();
    void Follow(float deltaTime);
    void StartEnding();
    void CloseIn(float share);

    Engine::Handle<Engine::SceneObject> _camTransform;
    Engine::Handle<Engine::SceneObject> _camRotTransform;
    Engine::Handle<Engine::SceneObject> _camDistTransform;
    // From the climber, and in degrees. The camera sweeps from "ready" to "start" before the song,
    // and from "end" to "end2" after it.
    Engine::Vec3 _offset;
    Engine::Vec3 _readyOffset;
    Engine::Vec3 _readyRot;
    Engine::Vec3 _startOffset;
    Engine::Vec3 _startRot;
    Engine::Vec3 _endOffset;
    Engine::Vec3 _endRot;
    Engine::Vec3 _end2Offset;
    Engine::Vec3 _end2Rot;
    float _lerpSpeed = 0;
    /// How far the view turns towards the notes: sideways for each unit forwards.
    float _viewLength = 0.5f;
    /// The distance rig's z, by the degrees between the way ahead and straight up.
    Engine::Curve _camDistByAngle;

    Engine::Handle<ISwingAvatar> _player;
    Engine::Vec3 _lerpPos;
    Engine::Vec3 _dirLerp;
    Engine::Vec3 _targetDir;
    Engine::Handle<Holder> _currentHolder;
    Engine::Vec3 _currentHolderPosLerp;
    Engine::Vec3 _endOffsetLerp;
    Engine::Vec3 _endRotLerp;
    Engine::Tween _seq;
};

} // namespace OrbPackage::Climbing
