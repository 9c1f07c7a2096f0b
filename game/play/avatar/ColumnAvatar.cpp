/*
 * Drives a climber on a column wall. Enabling it finds the climb and sets up a searcher; GrabNext
 * then picks a hand and a hold, MoveHandsTo puts the hand objects there, and Hang eases the body
 * and the traces after them frame by frame. _currentGrabHand ties these together: true is the
 * right hand, and it also serves as the index into the hand arrays. Retiring, falling to a hold
 * and touching the buzzer each take the place of Hang in OnUpdate.
 */
#include "game/play/avatar/ColumnAvatar.h"

#include "engine/base/Assert.h"
#include "engine/content/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "framework/core/util/TransformExtension.h"
#include "game/model/backgrounds/BgState.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/Height.h"
#include "game/model/player/PlayerState.h"

namespace OrbPackage::Climbing {

using Engine::Vec3;

namespace {

/// The searcher's rays reach this many steps up.
constexpr float SearchSteps = 1.5f;
constexpr float GrabFadeSeconds = 0.1f;
/// Where the free hand starts, from the first hold.
const Vec3 FirstFreeHand{-0.6f, -0.5f, 0};
/// The rise onto the summit falls short of its height by this much.
constexpr float LandingShortfall = 0.122f;
constexpr float LandingSeconds = 0.22f;

} // namespace

void ColumnAvatar::Describe(Engine::TypeBuilder<ColumnAvatar>& type)
{
    type.Base<Avatar>();
    type.Field("_offset", &ColumnAvatar::_offset);
    type.Field("_bodyTraceSpeed", &ColumnAvatar::_bodyTraceSpeed);
    type.Field("_bodyXTraceSpeed", &ColumnAvatar::_bodyXTraceSpeed);
    type.Field("_mainHandTraceSpeed", &ColumnAvatar::_mainHandTraceSpeed);
    type.Field("_subHandTranceSpeed", &ColumnAvatar::_subHandTranceSpeed);
    type.Field("_aHand", &ColumnAvatar::_aHand);
    type.Field("_aHandOffset", &ColumnAvatar::_aHandOffset);
    type.Field("_aHandTrace", &ColumnAvatar::_aHandTrace);
    type.Field("_aHandBiped", &ColumnAvatar::_aHandBiped);
    type.Field("_hitPrefab", &ColumnAvatar::_hitPrefab);
    type.Field("_hitOffset", &ColumnAvatar::_hitOffset);
    type.Field("_holderLayerName", &ColumnAvatar::_holderLayerName);
    type.State("_currentGrabHand", &ColumnAvatar::_currentGrabHand);
    type.State("_playerYIndex", &ColumnAvatar::_playerYIndex);
    type.Method("BuzzerTouch", &ColumnAvatar::BuzzerTouch);
    type.Method("LandingEvent", &ColumnAvatar::LandingEvent);
    type.Method("PtcOnLeftHand", &ColumnAvatar::PtcOnLeftHand);
    type.Method("PtcOnRightHand", &ColumnAvatar::PtcOnRightHand);
}

GameState& ColumnAvatar::Climb() const
{
    // Valid once DoOnEnable has found a GameState.
    ENGINE_ASSERT(_climb);
    return *_climb;
}

void ColumnAvatar::DoOnEnable()
{
    // Cleared before the early return, so that without a builder the searcher is empty and
    // OnUpdate does nothing.
    _holderSearcher.reset();
    _climb = GameState::Instance();
    IStageBuilder* builder = _climb ? _climb->_stageBuilder.Get() : nullptr;
    if (!builder)
        return;

    _playerYIndex = 0;
    _lastStepTime = 0;
    _isRetire = _isFallState = _isBuzzerTouch = false;
    // GetHolderDist fills this in as well, but just its return value is used here.
    Engine::Vec2 spread;
    _holderDist = builder->GetHolderDist(spread);
    // The reach is one column sideways and one and a half steps up: a step height of 2 gives 3.
    _holderSearcher.emplace(this, builder, Engine::Vec2(_holderDist.x, _holderDist.y * SearchSteps),
                            _holderLayerName);
}

void ColumnAvatar::ListenToState()
{
    // DoOnDisable drops these four by owner; a listener on another event needs its own removal
    // there.
    PlayerState& state = State();
    state.OnButtonTouched.Add(this, &ColumnAvatar::OnButtonTouch);
    state._isInMissDelay.Add(this, &ColumnAvatar::IsInMissDelay);
    state.OnPlayerIsRetire.Add(this, &ColumnAvatar::OnPlayerIsRetire);
    state._isFallState.Add(this, &ColumnAvatar::IsInFallState);
}

void ColumnAvatar::DoOnDisable()
{
    if (!_climb)
        return;
    PlayerState& state = State();
    state.OnButtonTouched.RemoveAllOf(this);
    state._isInMissDelay.RemoveAllOf(this);
    state.OnPlayerIsRetire.RemoveAllOf(this);
    state._isFallState.RemoveAllOf(this);
    // Another avatar may have taken over the control by now, and its claim must stay.
    if (state._playerControl == this)
        state._playerControl = nullptr;
}

Holder* ColumnAvatar::CurrentHolder() const
{
    return _holderSearcher ? _holderSearcher->_currentHolder : nullptr;
}

HolderSearcher* ColumnAvatar::GetHolderSearcher()
{
    return _holderSearcher ? &*_holderSearcher : nullptr;
}

bool ColumnAvatar::IsOnLastHold() const
{
    // With a goal of 100 this holds from up step 99 on.
    return State()._playerUpStep.Value() + 1 >= Climb().GetGoalStep();
}

Holder* ColumnAvatar::GrabNext(int controlNum)
{
    ENGINE_ASSERT(_holderSearcher);
    Holder* left = nullptr;
    Holder* right = nullptr;
    _holderSearcher->FindNext(left, right);

    // SameHand keeps the hand that holds now, and another number changes over to the free one.
    bool isRight = controlNum == SameHand ? _currentGrabHand : !_currentGrabHand;
    // Fever ignores the control: the left hold is taken if there is one, otherwise the right hand
    // is chosen.
    if (Climb()._isFeverTime.Value())
        isRight = !left;

    Holder* hold = isRight ? right : left;
    // A miss returns null and leaves both the searcher's hold and the current hand as they were.
    if (hold) {
        _holderSearcher->GrabHolder(hold);
        _currentGrabHand = isRight;
    }
    return hold;
}

void ColumnAvatar::MoveHandsTo(Vec3 hold)
{
    // The first grab has no earlier hold for the free hand, so it gets a fixed place, and the
    // traces jump there instead of gliding in. _playerYIndex must therefore still be 0 at that
    // call.
    const bool isFirstGrab = _playerYIndex == 0;
    PlaceHands(hold, isFirstGrab ? hold + FirstFreeHand : _prevHandPos);
    if (isFirstGrab)
        SnapTraces();
}

void ColumnAvatar::PlaceHands(Vec3 holding, Vec3 other)
{
    _aHand[_currentGrabHand]->SetPosition(holding + LaneOffset());
    _aHand[!_currentGrabHand]->SetPosition(other + LaneOffset());
    // Kept without the lane offset, because the next call adds it when this hold passes to the
    // other hand.
    _prevHandPos = holding;
}

void ColumnAvatar::AnimateGrab(bool isSwitch)
{
    // A switch plays the clip of the hand that has just taken hold, so _currentGrabHand must be
    // updated before this.
    const std::string_view switchState = _currentGrabHand ? "changeR" : "changeL";
    _anim->CrossFade(isSwitch ? switchState : StepState(), GrabFadeSeconds);
}

Vec3 ColumnAvatar::ColumnTowards(bool isRight) const
{
    return {isRight ? _holderDist.x : -_holderDist.x, 0, 0};
}

void ColumnAvatar::AddSteps(int steps) const
{
    PlayerState& state = State();
    // The step count and the height in metres move together; a negative count lowers both.
    state._playerUpStep.SetValue(state._playerUpStep.Value() + steps);
    state._climbHeigh.SetValue(state._climbHeigh.Value() +
                               static_cast<float>(steps) * MetresPerStep);
}

void ColumnAvatar::IsInMissDelay(bool isin)
{
    if (!ReactsToStun())
        return;
    // The hand that fails is the one not holding: while the right hand holds, a stun plays
    // "failL", and its end plays "failL_end".
    const std::string freeHandFails = _currentGrabHand ? "failL" : "failR";
    _anim->Play(isin ? freeHandFails : freeHandFails + "_end");
}

void ColumnAvatar::Detect(ObstacleComp* obstacle)
{
    const GameState& game = Climb();
    if (game._isGameEnd || game._isFeverTime.Value() || !obstacle)
        return;
    // The obstacle breaks even on a climber who is already falling, but the shock is then held
    // back. After the end or during fever it is left alone.
    obstacle->DestroyObstable();
    if (!State()._isFallState.Value())
        State().OnPlayerGetShock.Raise();
}

void ColumnAvatar::OnUpdate(float deltaTime, float, float, float)
{
    if (!_holderSearcher)
        return;
    // Retiring comes first, so it overrides both a fall to a hold and a touched buzzer.
    if (_isRetire)
        FallStep(deltaTime);
    else if (_isFallState)
        FallToHold(deltaTime);
    else if (!_isBuzzerTouch)
        Hang(deltaTime);
}

void ColumnAvatar::Hang(float deltaTime)
{
    FollowAnimatedHandWeights();
    RollBody(_bodyXTraceSpeed * deltaTime);
    // The eased point is kept apart from _offset, so a change of the offset shows at once. A speed
    // of 10 over a frame of 0.02 s closes a fifth of the gap.
    _pBodyLerp = Engine::Lerp(_pBodyLerp, BodyTarget(), _bodyTraceSpeed * deltaTime);
    _aBody->SetPosition(_pBodyLerp + _offset);
    TraceHand(_currentGrabHand, _mainHandTraceSpeed * deltaTime);
    TraceHand(!_currentGrabHand, _subHandTranceSpeed * deltaTime);
}

void ColumnAvatar::RollBody(float share)
{
    Vec3 angles = _aBody->LocalEuler();
    // During the jump to the buzzer all three angles ease to zero; otherwise x and y aim at their
    // present values and just the roll changes.
    const Vec3 wanted = _anim->IsIn("jumpTouch") ? Vec3() : Vec3(angles.x, angles.y, BodyRoll());
    for (int axis = 0; axis < 3; ++axis)
        angles[axis] = Engine::LerpAngle(angles[axis], wanted[axis], share);
    _aBody->SetLocalEuler(angles);
}

float ColumnAvatar::BodyRoll() const
{
    // The line runs from the left hand to the right. Slopes above 90 lose a full turn, so a slight
    // tilt either way gives a small roll: 20 becomes -10, and 350 counts as -10 and becomes 5.
    const float slope =
        Vector3Extension::Angle(_aHandOffset[1]->Position() - _aHandOffset[0]->Position());
    return -0.5f * (slope > 90 ? slope - 360 : slope);
}

Vec3 ColumnAvatar::BetweenHands() const
{
    return (_aHandOffset[0]->Position() + _aHandOffset[1]->Position()) * 0.5f;
}

void ColumnAvatar::TraceHand(bool isRight, float share)
{
    Engine::SceneObject& trace = *_aHandTrace[isRight];
    const Engine::SceneObject& offset = *_aHandOffset[isRight];
    trace.SetPosition(Engine::Lerp(trace.Position(), offset.Position(), share));
    trace.SetRotation(Engine::Lerp(trace.Rotation(), offset.Rotation(), share));
}

void ColumnAvatar::SnapTraces()
{
    // A share of 1 covers the whole gap in one call.
    TraceHand(false, 1);
    TraceHand(true, 1);
}

void ColumnAvatar::PuffAt(bool isRight) const
{
    // The puff appears at the trace, which may still lag behind the hold. Activating the copy lets
    // the prefab itself be stored inactive.
    if (_hitPrefab)
        Engine::Instantiate(_hitPrefab, _aHandTrace[isRight]->Position() + _hitOffset,
                            Engine::Quat())
            ->SetActive(true);
}

void ColumnAvatar::PlayerIdle()
{
    // Hang adds the offset to the body's eased position, so the new height lasts beyond this call.
    _offset.y = StandingOffset;
    StandUpright();
}

void ColumnAvatar::PlayerGoalIn()
{
    StandUpright();
    // RollBody looks for this state by name and rights the body while it plays.
    _anim->Play("jumpTouch");
}

void ColumnAvatar::BuzzerTouch()
{
    // From here OnUpdate no longer runs Hang, which would pull the body back to the hands and work
    // against the rise in LandingEvent. The flag is set even if there is no buzzer to animate.
    _isBuzzerTouch = true;
    if (Engine::SceneObject* buzzer = Buzzer())
        buzzer->GetInChildren<Engine::Animator>()->Play("goal");
}

Engine::SceneObject* ColumnAvatar::Buzzer() const
{
    const IStageBuilder* builder = Climb()._stageBuilder;
    return builder ? builder->GetBuzzerObject() : nullptr;
}

void ColumnAvatar::LandingEvent()
{
    // The move is relative to where the body is: a top height of 2 lifts it by 1.878. Without a
    // BgState it stays put.
    if (const BgState* place = BgState::Instance())
        Engine::Tweens::MoveBy(_aBody, {0, place->_bgTopHeight - LandingShortfall, 0},
                               LandingSeconds);
}

} // namespace OrbPackage::Climbing
