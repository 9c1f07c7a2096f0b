/*
 * Holds the movements that climbers share: weighing the hands, falling, stepping up to the wall
 * and sounding a grab. SetHandWeight is the one way to the solver, whether the weights come from
 * the playing clip or from a fall. BeginFreeFall sets the speed from which FallStep then continues
 * frame by frame.
 */
#include "game/play/avatar/Avatar.h"

#include "engine/content/TypeBuilder.h"
#include "framework/services/audio/Audio.h"
#include "framework/ui/flow/FsmEntity.h"
#include "game/play/rig/CharComp.h"

namespace OrbPackage::Climbing {

namespace {

/// A bone that hangs from the chest, or from the spine in a skeleton that has no chest.
Engine::SceneObject* FindUpperBone(const Engine::SceneObject& body, const std::string& path)
{
    const std::string spine = "Bip001/Bip001 Pelvis/Bip001 Spine/";
    // The longer path through the chest is tried first; the result is null when neither path leads
    // to the bone.
    Engine::SceneObject* bone = body.FindChild(spine + "Bip001 Spine1/" + path);
    return bone ? bone : body.FindChild(spine + path);
}

} // namespace

void Avatar::Describe(Engine::TypeBuilder<Avatar>& type)
{
    type.Field("_aBody", &Avatar::_aBody);
    type.Field("_aHead", &Avatar::_aHead);
    type.Field("_aLHand", &Avatar::_aLHand);
    type.Field("_aRHand", &Avatar::_aRHand);
    type.Field("_anim", &Avatar::_anim);
    type.Field("ik", &Avatar::ik);
    type.Field("_defaultAmrBendGoalWeight", &Avatar::_defaultAmrBendGoalWeight);
    type.Field("_maxFallSpeed", &Avatar::_maxFallSpeed);
    type.Field("_fallAccelSpeed", &Avatar::_fallAccelSpeed);
    type.Field("_fallInitSpeed", &Avatar::_fallInitSpeed);
    type.State("_isRetire", &Avatar::_isRetire);
    type.Method("EndAniEvent", &Avatar::EndAniEvent);
    type.Method("FaceAnim", &Avatar::FaceAnim);
}

void Avatar::SetHandWeight(float left, float right)
{
    // Turning and bending scale with the hand's weight: at 0.5, with the default factors of 1 and
    // 0.5, they come to 0.5 and 0.25.
    const auto weigh = [this](Engine::BipedSolver::Effector& hand, float weight) {
        hand.positionWeight = weight;
        hand.rotationWeight = weight * _rotIkWeight;
        hand.bendWeight = weight * _defaultAmrBendGoalWeight;
    };
    weigh(ik->leftHand, left);
    weigh(ik->rightHand, right);
}

void Avatar::FindBodyParts()
{
    // The body must be assigned beforehand, as the search starts from it.
    _aHead = FindUpperBone(*_aBody, "Bip001 Neck/Bip001 Head");
    _aLHand = FindUpperBone(*_aBody,
                            "Bip001 L Clavicle/Bip001 L UpperArm/Bip001 L Forearm/Bip001 L Hand");
    _aRHand = FindUpperBone(*_aBody,
                            "Bip001 R Clavicle/Bip001 R UpperArm/Bip001 R Forearm/Bip001 R Hand");
}

void Avatar::EndAniEvent()
{
    FsmEntity::SendEvent("NEXT");
}

void Avatar::StepUpToWall()
{
    constexpr float SettleSeconds = 0.5f;
    if (CharComp* character = CharComp::GetPlayerCharComp()) {
        character->Owner().SetPosition({});
        character->AccessoryDisbleTime(SettleSeconds);
    }
}

void Avatar::FollowAnimatedHandWeights()
{
    SetHandWeight(_anim->Parameter(_hashHandWeightL), _anim->Parameter(_hashHandWeightR));
}

void Avatar::BeginFreeFall()
{
    // The speed starts afresh, or a second fall would begin as fast as the last one ended.
    _fallSpeed = _fallInitSpeed;
    _anim->Play("fall");
    // FollowAnimatedHandWeights would overwrite these zeros, so it must not run during the fall.
    SetHandWeight(0, 0);
}

void Avatar::FallStep(float deltaTime)
{
    // The speed grows before the move. With the default fields, a first frame of 0.1 s reaches 1.1
    // and drops the body 0.11; the limit of 10 is met after about a second.
    _fallSpeed = std::min(_maxFallSpeed, _fallSpeed + _fallAccelSpeed * deltaTime);
    _aBody->SetPosition(_aBody->Position() - Engine::Axis::Up * (_fallSpeed * deltaTime));
}

void Avatar::PlayGrabSound()
{
    // The flag starts false, so the first grab plays "hand02".
    Audio::PlayOneShotSpawning(_soundType ? "hand01" : "hand02", _aBody->Position());
    _soundType = !_soundType;
}

} // namespace OrbPackage::Climbing
