/*
 * Climbs for a rival on the holds that the player uses, drawn in a lane to the side. SetRivalIndex
 * ties the avatar to one entry of the state list, whose presses then reach OnButtonTouch and,
 * through it, UpHolder. UpHolder reads a hold without activating it, and a rival who is out sinks
 * away by a tween.
 */
#include "game/play/avatar/PlayerRivalControl.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/model/player/PlayerState.h"

namespace OrbPackage::Climbing {

namespace {

/// Far below anything that a camera sees.
constexpr float HiddenOffset = -100;
/// A rival who is out sinks to this height, taking longer from higher up.
constexpr float RetiredHeight = -2;
constexpr float RetireSeconds = 0.5f;
constexpr float RetireSecondsPerUnit = 0.25f;

} // namespace

void PlayerRivalControl::Describe(Engine::TypeBuilder<PlayerRivalControl>& type)
{
    type.Base<ColumnAvatar>();
    type.Field("_rivalIndex", &PlayerRivalControl::_rivalIndex);
    type.Field("_tint", &PlayerRivalControl::_tint);
}

void PlayerRivalControl::SetRivalIndex(int rivalIndex)
{
    // Set first, since State() picks its entry by this index: rival 0 has entry 1, rival 2 has
    // entry 3.
    _rivalIndex = rivalIndex;
    State()._playerControl = this;
    ListenToState();
}

PlayerState& PlayerRivalControl::State() const
{
    return *PlayerState::list.at(_rivalIndex + 1);
}

Engine::Vec3 PlayerRivalControl::LaneOffset() const
{
    // PlayerToFall takes this off again to search among the real holds: with an offset of 3, a
    // hand drawn at x = 4 searches from x = 1.
    return Engine::Axis::Right * State()._xOffset;
}

void PlayerRivalControl::OnButtonTouch(int controlNum)
{
    if (IsOnLastHold())
        return;
    const float now = Engine::Clock::Time();
    if (_lastStepTime == 0)
        _lastStepTime = now;
    // A rival who is out reports nothing more. The check belongs here, as UpHolder has none.
    if (_isRetire)
        return;

    const bool hasGrabbed = UpHolder(controlNum);
    State().OnUpHolderEvent.Raise(hasGrabbed, now - _lastStepTime);
    if (hasGrabbed)
        PlayGrabSound();
    _lastStepTime = now;
}

bool PlayerRivalControl::UpHolder(int controlNum)
{
    const Holder* hold = GrabNext(controlNum);
    if (!hold)
        return false;

    PlayGrabSound();
    State().OnPlayerGetItem.Raise(hold->_property._itemType);
    MoveHandsTo(hold->Pos());
    AnimateGrab(controlNum == SameHand);
    ++_playerYIndex;
    return true;
}

void PlayerRivalControl::OnLanded(float /*height*/)
{
    // No stun follows whose clip would end the flailing.
    AnimateGrab(false);
}

void PlayerRivalControl::OnRetired()
{
    // From height 6 the way down takes 0.5 + 6 * 0.25 = 2 seconds.
    const float seconds = RetireSeconds + _aBody->Position().y * RetireSecondsPerUnit;
    Engine::Tweens::MoveLocal(_aBody, Engine::Coordinate::Y, RetiredHeight, seconds)
        .Eased(Engine::Ease::OutSine);
}

void PlayerRivalControl::SetVisible(bool b)
{
    // Hiding only shifts the body; the object stays enabled.
    _offset.y = b ? HangingOffset : HiddenOffset;
    for (Engine::MeshRenderer* part : Owner().GetAllInChildren<Engine::MeshRenderer>())
        part->SetTint(_tint);
}

void PlayerRivalControl::PlayerIdle()
{
    _offset.y = StandingOffset;
    _aBody->SetLocalEuler({0, 180, 0});
    _anim->Play("intro");
}

void PlayerRivalControl::PlayerReady()
{
    _anim->SetTrigger("ready_player");
}

void PlayerRivalControl::PlayerReadyGo()
{
    _offset.y = HangingOffset;
    StandUpright();
    UpHolder(OtherHand);
}

} // namespace OrbPackage::Climbing
