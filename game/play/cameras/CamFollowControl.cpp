/*
 * Each update eases the view rig `_aRot` towards the authored view that `_playState` selects, and
 * then the component's own object towards the climber plus an offset. Both moves cover a share of
 * the remaining way, a rate times the frame's seconds, so they start fast and slow down near the
 * goal. A fall and the climber's height above the ground alter both goals while climbing. Retiring
 * stops the camera after a delay by way of `_disableFollow`, and a retry sets it going again.
 */
#include "game/play/cameras/CamFollowControl.h"

#include "engine/content/TypeBuilder.h"
#include "game/model/player/PlayerState.h"
#include "game/play/rig/CharComp.h"

namespace OrbPackage::Climbing {

using Engine::Vec3;

namespace {

// Shares of the remaining way that are covered each second.
constexpr float ViewRate = 10;
constexpr float EndingViewRate = 2;
const Vec3 FollowRates{80, 20, 20};

constexpr float FallHaste = 5;
constexpr float FollowRetiredSeconds = 1;
/// Above this height the view no longer takes in the ground.
constexpr float GroundViewHeight = 2;

bool IsFalling()
{
    return PlayerState::Main->_isFallState.Value();
}

} // namespace

void CamFollowControl::Describe(Engine::TypeBuilder<CamFollowControl>& type)
{
    type.Field("_target", &CamFollowControl::_target);
    type.Field("_playState", &CamFollowControl::_playState);
    type.Field("_lerpSpeed", &CamFollowControl::_lerpSpeed);
    type.Field("_lerpScale", &CamFollowControl::_lerpScale);
    type.Field("_offset", &CamFollowControl::_offset);
    type.Field("_offsetFall", &CamFollowControl::_offsetFall);
    type.Field("_aRot", &CamFollowControl::_aRot);
    type.Field("_readyView", &CamFollowControl::_readyView);
    type.Field("_normalViewRot", &CamFollowControl::_normalViewRot);
    type.Field("_fallViewRot", &CamFollowControl::_fallViewRot);
    type.Field("_endingView", &CamFollowControl::_endingView);
    type.Field("_rotOnGround", &CamFollowControl::_rotOnGround);
    type.Field("_heightOnGround", &CamFollowControl::_heightOnGround);
    type.Field("_minimumHeight", &CamFollowControl::_minimumHeight);
    type.State("_disableFollow", &CamFollowControl::_disableFollow);
}

void CamFollowControl::DoOnEnable()
{
    if (!PlayerState::Main)
        return;
    PlayerState::Main->OnPlayerIsRetire.Add(this, &CamFollowControl::OnPlayerIsRetire);
    PlayerState::Main->OnPlayerRetry.Add(this, &CamFollowControl::OnPlayerRetry);
    // The rotation jumps to the normal view whatever `_playState` says; the position is left to
    // glide.
    _aRot->SetRotation(_normalViewRot->Rotation());
    _disableFollow = false;
}

void CamFollowControl::DoOnDisable()
{
    if (!PlayerState::Main)
        return;
    PlayerState::Main->OnPlayerIsRetire.RemoveAllOf(this);
    PlayerState::Main->OnPlayerRetry.RemoveAllOf(this);
}

void CamFollowControl::OnPlayerIsRetire()
{
    CallAfter(FollowRetiredSeconds, [this] { DisableFollow(); });
}

void CamFollowControl::OnPlayerRetry()
{
    // A retry within the delay must drop the pending DisableFollow, or it would freeze the camera
    // in the middle of the new attempt.
    CancelAllCalls();
    _disableFollow = false;
}

void CamFollowControl::DisableFollow()
{
    CancelAllCalls();
    _disableFollow = true;
}

void CamFollowControl::OnUpdate(float deltaTime, float, float currentTime, float)
{
    if (_disableFollow)
        return;
    // Until a character exists, neither the rig nor the object moves; once found, it is kept.
    if (!_target) {
        const CharComp* player = CharComp::GetPlayerCharComp();
        if (!player)
            return;
        _target = player->BaseCharObj();
    }
    MoveViewRig(deltaTime);
    Follow(deltaTime, currentTime);
}

void CamFollowControl::MoveViewRig(float deltaTime)
{
    if (_playState == Ready)
        MoveViewRigTowards(*_readyView, 0, ViewRate * deltaTime);
    else if (_playState == Climbing)
        MoveViewRigTowards(IsFalling() ? *_fallViewRot : *_normalViewRot,
                           _rotOnGround * Groundedness(), ViewRate * deltaTime);
    else if (_playState == Ending)
        MoveViewRigTowards(*_endingView, 0, EndingViewRate * deltaTime);
}

void CamFollowControl::MoveViewRigTowards(const Engine::SceneObject& view, float extraPitch,
                                          float share)
{
    // The pitch is added to a copy of the view's angles, so the authored view stays as it is.
    const Engine::Quat rotation = Engine::FromEuler(view.Euler() + Vec3(extraPitch, 0, 0));
    _aRot->SetRotation(Engine::Lerp(_aRot->Rotation(), rotation, share));
    _aRot->SetPosition(Engine::Lerp(_aRot->Position(), view.Position(), share));
}

void CamFollowControl::Follow(float deltaTime, float currentTime)
{
    const bool isClimbing = _playState == Climbing;
    Vec3 goal = _target->Position() + (IsFalling() ? _offsetFall : _offset);
    if (isClimbing)
        goal.y += _heightOnGround * Groundedness();

    const float haste = IsFalling() ? FallHaste : 1;
    const Vec3 shares =
        FollowRates * (haste * deltaTime * _lerpSpeed.Evaluate(currentTime) * _lerpScale);
    Vec3 position = Owner().Position();
    for (int axis = 0; axis < 3; ++axis)
        position[axis] = Engine::Lerp(position[axis], goal[axis], shares[axis]);
    // The floor is applied after easing, so a low goal cannot drag the camera under it: with the
    // default of 1, an eased height of 0.4 becomes 1.
    position.y = std::max(position.y, isClimbing ? _minimumHeight : 0);
    Owner().SetPosition(position);
}

float CamFollowControl::Groundedness() const
{
    // The bounds run backwards, so that more height gives less: 2 gives 0, 0.5 gives 0.75 and 0
    // gives 1. At 0.75 the defaults add 11.25 degrees and 0.375 units. The height is measured from
    // the target's parent.
    return Engine::InverseLerp(GroundViewHeight, 0, _target->LocalPosition().y);
}

void CamTrailToPlayerFront::Describe(Engine::TypeBuilder<CamTrailToPlayerFront>& type)
{
    type.Field("_target", &CamTrailToPlayerFront::_target);
}

void CamTrailToPlayerFront::Follow()
{
    if (!_target && PlayerState::Main && PlayerState::Main->_playerControl)
        _target = PlayerState::Main->_playerControl->GetBodyTransform()->FindChild(
            "Bip001/Bip001 Pelvis");
    if (_target)
        Owner().SetPosition(_target->Position());
}

} // namespace OrbPackage::Climbing
