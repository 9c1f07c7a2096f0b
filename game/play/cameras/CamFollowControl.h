#pragma once

#include "engine/base/Curve.h"
#include "framework/core/UpdatableMonobehaviour.h"

namespace OrbPackage::Climbing {

/// Trails the player up a wall of columns. Its own object follows the climber, and the view rig
/// below it, which carries the camera, glides between authored views.
class CamFollowControl final : public UpdatableMonobehaviour {
public:
    /// The values of `_playState`, which content sets. Any other leaves the view rig alone.
    enum PlayState { Ready, Climbing, Ending };

    static void Describe(Engine::TypeBuilder<CamFollowControl>& type);

    /// The camera watches a retired climber for a moment, and then lets them drop out of sight.
    void OnPlayerIsRetire();
    void OnPlayerRetry();
    void DisableFollow();

    void OnUpdate(float deltaTime, float, float currentTime, float) override;

private:
    void DoOnEnable() override;
    void DoOnDisable() override;

    void MoveViewRig(float deltaTime);
    void MoveViewRigTowards(const Engine::SceneObject& view, float extraPitch, float share);
    void Follow(float deltaTime, float currentTime);
    /// 1 while the climber stands on the ground, down to 0 a little above it.
    float Groundedness() const;

    /// The player's character, unless given.
    Engine::Handle<Engine::SceneObject> _target;
    int _playState = Ready;
    /// These two multiply the speed of following; the curve runs over engine time.
    Engine::Curve _lerpSpeed;
    float _lerpScale = 0;
    Engine::Vec3 _offset;
    Engine::Vec3 _offsetFall;
    /// The view rig, and the views that it goes to.
    Engine::Handle<Engine::SceneObject> _aRot;
    Engine::Handle<Engine::SceneObject> _readyView;
    Engine::Handle<Engine::SceneObject> _normalViewRot;
    Engine::Handle<Engine::SceneObject> _fallViewRot;
    Engine::Handle<Engine::SceneObject> _endingView;
    /// Degrees of pitch and units of height that are added at the foot of the wall.
    float _rotOnGround = 15;
    float _heightOnGround = 0.5f;
    /// While climbing.
    float _minimumHeight = 1;

    bool _disableFollow = false;
};

/// Stays on the player's pelvis, for effects that travel with the climber but do not turn.
class CamTrailToPlayerFront final : public UpdatableMonobehaviour {
public:
    static void Describe(Engine::TypeBuilder<CamTrailToPlayerFront>& type);

    void OnUpdate(float, float, float, float) override { Follow(); }

private:
    void DoOnEnable() override { Follow(); }
    void Follow();

    Engine::Handle<Engine::SceneObject> _target;
};

} // namespace OrbPackage::Climbing
