#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/BipedSolver.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "game/model/climb/IPlayerControl.h"

namespace OrbPackage::Climbing {

/// What every climber's avatar has, on a column wall or in a song: a body with an animator, hands
/// that a solver puts on their targets, and a free fall. It sits one level below its character's
/// root, which carries the CharComp.
class Avatar : public UpdatableMonobehaviour, public IPlayerControl {
public:
    static void Describe(Engine::TypeBuilder<Avatar>& type);

    Engine::SceneObject* GetBodyTransform() const final { return _aBody; }
    Engine::SceneObject* GetHeadTransform() const final { return _aHead; }
    Engine::SceneObject* GetLeftHandTransform() const final { return _aLHand; }
    Engine::SceneObject* GetRighyHandTransform() const final { return _aRHand; }
    bool IsRetire() const final { return _isRetire; }
    void SetVisible(bool /*b*/) override {}
    void PlayerReady() override {}
    void PlayerEnding() override {}

    /// How far each hand follows its target, from 0 (the animated pose) to 1.
    void SetHandWeight(float left, float right);
    /// Authoring aid: finds the head and the hands below the body by their bones' names.
    void FindBodyParts();

    /// Animation event: the celebration is over, and the flow may go on.
    virtual void EndAniEvent();
    /// Animation event: plays a state of the face's layer.
    void FaceAnim(const std::string& animName) { _anim->Play(animName); }

protected:
    /// Moves the player's character, which waits in front of the wall, to the origin. Its cloth and
    /// trails rest for a moment.
    static void StepUpToWall();

    /// Takes the weights that the playing clip asks for.
    void FollowAnimatedHandWeights();
    void StandUpright() { _aBody->SetLocalRotation({}); }
    /// Lets go with both hands.
    void BeginFreeFall();
    void FallStep(float deltaTime);
    /// Two sounds take turns.
    void PlayGrabSound();

    Engine::Handle<Engine::SceneObject> _aBody;
    Engine::Handle<Engine::Animator> _anim;
    Engine::Handle<Engine::BipedSolver> ik;
    /// At full hand weight, how far a hand turns with its target and an elbow points outwards.
    float _rotIkWeight = 1;
    float _defaultAmrBendGoalWeight = 0.5f;
    /// Units a second, and units a second squared.
    float _maxFallSpeed = 10;
    float _fallAccelSpeed = 10;
    float _fallInitSpeed = 0.1f;

    bool _isRetire = false;
    float _fallSpeed = 0;

private:
    Engine::Handle<Engine::SceneObject> _aHead;
    Engine::Handle<Engine::SceneObject> _aLHand;
    Engine::Handle<Engine::SceneObject> _aRHand;
    bool _soundType = false;
    /// The keys of the animator's hand weights; our animator knows a parameter by its name.
    std::string_view _hashHandWeightL = "hand_ik_weight_l";
    std::string_view _hashHandWeightR = "hand_ik_weight_r";
};

} // namespace OrbPackage::Climbing
