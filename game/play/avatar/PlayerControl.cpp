/*
 * Runs the player's climber: it turns presses into grabs, collects what lies on the holds and
 * reports the outcome to the player's state. Ordinary grabs go through UpHolder, whether a press,
 * the start of the climb or the end of a landing's stun asks for them, and a checkpoint's hold
 * leads from there into PlayerBreakCheckPointBlock. OnLanded and IsInMissDelay share a flag that
 * puts off the pull-up until the stun is over.
 */
#include "game/play/avatar/PlayerControl.h"

#include "engine/base/Assert.h"
#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "framework/core/data/ObjectDictionary.h"
#include "game/model/Tools.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/PlayerState.h"
#include "game/model/wall/HolderProvider.h"
#include "game/play/props/GoalCelebration.h"
#include "game/play/rig/ToolsCharacters.h"

namespace OrbPackage::Climbing {

using Engine::Vec3;

namespace {

constexpr int StepsThroughCheckPoint = 2;
/// Keeps the hold of a landing out of those above it.
constexpr float LandingMargin = 0.1f;

} // namespace

void PlayerControl::Describe(Engine::TypeBuilder<PlayerControl>& type)
{
    type.Base<ColumnAvatar>();
    type.Field("_bodySpinMultiplier", &PlayerControl::_bodySpinMultiplier);
    type.Field("_rotIkWeight", &PlayerControl::_rotIkWeight);
    type.Field("_inMissOffset", &PlayerControl::_inMissOffset);
}

PlayerState& PlayerControl::State() const
{
    return *PlayerState::Main;
}

Vec3 PlayerControl::BodyTarget() const
{
    return State()._isInMissDelay.Value() ? BetweenHands() : BetweenHands() + _inMissOffset;
}

void PlayerControl::OnCreated()
{
    if (GameState::Instance())
        State()._playerControl = this;
}

void PlayerControl::DoOnEnable()
{
    ColumnAvatar::DoOnEnable();
    if (!_holderSearcher)
        return;
    _missEndAndHolderUp = _playerPassCheckpointLine = false;
    _pBodyLerp = BetweenHands();
    ListenToState();
    State().OnPlayerRetry.Add(this, &PlayerControl::OnPlayerRetry);
}

void PlayerControl::DoOnDisable()
{
    ColumnAvatar::DoOnDisable();
    if (PlayerState::Main)
        State().OnPlayerRetry.RemoveAllOf(this);
}

void PlayerControl::OnButtonTouch(int controlNum)
{
    if (IsOnLastHold())
        return;
    GameState& game = Climb();
    const float now = Engine::Clock::Time();
    // Makes the first press report an interval of 0 instead of the whole time on the clock.
    if (_lastStepTime == 0)
        _lastStepTime = now;
    if (game._infinityPeriodStartTime == 0)
        game._infinityPeriodStartTime = now;

    const bool hasGrabbed = UpHolder(controlNum);
    State().OnUpHolderEvent.Raise(hasGrabbed, now - _lastStepTime);
    if (hasGrabbed)
        PlayGrabSound();

    // Read after UpHolder, which may set the flag. A stored 0 makes the next press count as a
    // first one, so after a checkpoint or a press in a fever it reports an interval of 0, however
    // late it comes.
    const bool brokeCheckPoint = std::exchange(_playerPassCheckpointLine, false);
    _lastStepTime = brokeCheckPoint || game._isFeverTime.Value() ? 0 : now;
}

bool PlayerControl::UpHolder(int controlNum)
{
    Holder* hold = _isRetire ? nullptr : GrabNext(controlNum);
    if (!hold)
        return false;

    const bool isCheckPoint = hold->_property._itemType == FieldItemType::CheckPoint;
    TakeItem(*hold);
    MoveHandsTo(hold->Pos());
    // In a fever GrabNext takes any hold, so the button no longer tells a switch from a straight
    // step.
    AnimateGrab(controlNum == SameHand && !Climb()._isFeverTime.Value());
    hold->Active();
    ++_playerYIndex;
    AnnounceFirstSwitch();
    if (isCheckPoint)
        PlayerBreakCheckPointBlock();
    return true;
}

void PlayerControl::TakeItem(const Holder& hold) const
{
    const FieldItemType item = hold._property._itemType;
    if (item == FieldItemType::None)
        return;
    Tools::InstantItemGetEffect(hold.Pos(), item);
    // PlayerBreakCheckPointBlock raises the checkpoint's event itself, once its extra steps are
    // done.
    if (item != FieldItemType::CheckPoint)
        State().OnPlayerGetItem.Raise(item);
}

// UpHolder calls this after raising the count, so a height of 12 is announced by the grab that
// brings the count to 12.
void PlayerControl::AnnounceFirstSwitch() const
{
    const GameState& game = Climb();
    if (game._firstSwitchHolderAppearHeight != static_cast<float>(_playerYIndex))
        return;
    // In this order, since the tip points at the button that the first event shows.
    game._onFirstSwitchHolderAppear.Raise();
    game._onTipDue.Raise("Switch");
}

// Climbs on from the checkpoint's hold without further presses. UpHolder has counted that hold
// already, so a count of 10 before the press ends at 13.
void PlayerControl::PlayerBreakCheckPointBlock()
{
    ENGINE_ASSERT(_holderSearcher.has_value());
    Vec3 anchor = _prevHandPos;
    for (int step = 0; step < StepsThroughCheckPoint; ++step) {
        ++_playerYIndex;
        Holder* left = nullptr;
        Holder* right = nullptr;
        _holderSearcher->FindNext(left, right, anchor);
        _currentGrabHand = !_currentGrabHand;
        // The anchor moves on even where no hold is found, so that the next search still starts a
        // step higher: from height 5, with steps 0.5 apart, the two searches start at 5 and 5.5.
        anchor += ColumnTowards(_currentGrabHand) + Engine::Axis::Up * _holderDist.y;

        if (Holder* hold = _currentGrabHand ? right : left) {
            const FieldItemType item = hold->_property._itemType;
            _holderSearcher->GrabHolder(hold);
            MoveHandsTo(hold->Pos());
            hold->Active();
            State().OnPlayerGetItem.Raise(item);
        }
    }
    _anim->Play(StepState());
    AddSteps(StepsThroughCheckPoint);
    State().OnPlayerGetItem.Raise(FieldItemType::CheckPoint);
    _playerPassCheckpointLine = true;
}

void PlayerControl::OnLanded(float height)
{
    HolderProvider::Instance()->DeactiveHolderAboveAt(height + LandingMargin);
    State()._isInMissDelay.SetValue(true);
    _missEndAndHolderUp = true;
}

void PlayerControl::IsInMissDelay(bool isin)
{
    ColumnAvatar::IsInMissDelay(isin);
    // The exchange comes last, so that the flag is used up only when a stun ends and the climber
    // can react to it. The start of a stun leaves it alone.
    if (!isin && ReactsToStun() && std::exchange(_missEndAndHolderUp, false))
        PullUpAfterLanding();
}

void PlayerControl::PullUpAfterLanding()
{
    ENGINE_ASSERT(_holderSearcher.has_value());
    Holder* left = nullptr;
    Holder* right = nullptr;
    _holderSearcher->FindNext(left, right);
    const Holder* ofFreeHand = _currentGrabHand ? left : right;
    // Hanging by the right hand with a hold on the left gives OtherHand; with none there, SameHand
    // is tried. No press is reported on this path, so the step is added here, and only after a
    // successful grab.
    if (UpHolder(ofFreeHand ? OtherHand : SameHand))
        AddSteps(1);
}

void PlayerControl::OnRetired()
{
    Climb()._mainPlayerRetire = true;
}

void PlayerControl::OnPlayerRetry()
{
    // Comes before the animation, since it may change the holding hand, on which StepState
    // depends.
    CancelFall();
    _fallSpeed = 0;
    // Lets UpHolder take holds again and OnPlayerIsRetire start another fall.
    _isRetire = Climb()._mainPlayerRetire = false;
    _anim->Play(StepState());
}

void PlayerControl::PlayerReadyGo()
{
    StepUpToWall();
    _offset.y = HangingOffset;
    StandUpright();
    _anim->SetTrigger("ready_player");
    if (!Climb()._isRetryGame)
        UpHolder(OtherHand);
}

void PlayerControl::BuzzerTouch()
{
    ColumnAvatar::BuzzerTouch();
    const Engine::SceneObject* buzzer = Buzzer();
    if (!buzzer)
        return;
    if (BuzzerAnim* flight = buzzer->Get<BuzzerAnim>())
        flight->SetEnabled(true);

    const auto* celebration = ObjectDictionary::GetObject<Engine::SceneObject>(
        ToolsCharacters::SelectedChar()->_endAnimName);
    // Leaves the present camera on, as no other would take over.
    if (!celebration)
        return;
    // First, since the celebration's camera may be a main camera too.
    if (Engine::Camera* camera = Engine::Camera::Main())
        camera->SetEnabled(false);
    Engine::Instantiate(celebration, buzzer->Position(), buzzer->Rotation());
}

} // namespace OrbPackage::Climbing
