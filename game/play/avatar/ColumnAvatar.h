#pragma once

#include "game/model/obstacles/ObstacleDetect.h"
#include "game/model/wall/HolderSearcher.h"
#include "game/play/avatar/Avatar.h"

#include <optional>

namespace OrbPackage::Climbing {

class GameState;
class PlayerState;

/// A climber on a wall of columns, the player's or a rival's. It grabs a hold for each press, hangs
/// its body between its hands, falls to a hold below and jumps for the goal. It only reports its
/// steps: the rules judge them.
///
/// Each hand has a target that jumps from hold to hold, an offset below it where the wrist belongs,
/// and a trace that chases the offset and that the solver reaches for.
class ColumnAvatar : public Avatar, public IObstacleDetect {
public:
    /// The two buttons.
    static constexpr int OtherHand = 1;
    static constexpr int SameHand = 2;

    static void Describe(Engine::TypeBuilder<ColumnAvatar>& type);

    bool CurrentHand() const final { return _currentGrabHand; }
    bool CurrentPlay() const final { return true; }
    Holder* CurrentHolder() const final;
    HolderSearcher* GetHolderSearcher() final;
    bool PlayerToFall() final;
    void PlayerIdle() override;
    void PlayerGoalIn() final;
    void Detect(ObstacleComp* obstacle) final;

    // Animation events.
    virtual void BuzzerTouch();
    void LandingEvent();
    void PtcOnLeftHand() { PuffAt(false); }
    void PtcOnRightHand() { PuffAt(true); }

    void OnUpdate(float deltaTime, float, float, float) final;

protected:
    /// The body's height below the hands, while it stands and while it hangs.
    static constexpr float StandingOffset = -0.9f;
    static constexpr float HangingOffset = -1;

    virtual PlayerState& State() const = 0;
    /// The climb on whose wall the avatar hangs, taken when it is enabled.
    GameState& Climb() const;
    /// From the real holds to where this climber is drawn.
    virtual Engine::Vec3 LaneOffset() const { return {}; }
    /// The body's turn about z, in degrees, and the point that it hangs from.
    virtual float BodyRoll() const;
    virtual Engine::Vec3 BodyTarget() const { return BetweenHands(); }

    // Listeners on the climber's state.
    /// Only presses that passed `PlayerState::Press` arrive: none while stunned or blocked.
    virtual void OnButtonTouch(int controlNum) = 0;
    virtual void IsInMissDelay(bool isin);

    /// A fall has ended on a hold at this height.
    virtual void OnLanded(float height) = 0;
    /// The fall without an end has begun.
    virtual void OnRetired() = 0;

    void DoOnEnable() override;
    void DoOnDisable() override;
    void ListenToState();

    /// Null until the goal is built.
    Engine::SceneObject* Buzzer() const;

    /// Not on the first hold, and not in a fall, whose landing decides what follows.
    bool ReactsToStun() const { return _playerYIndex > 1 && !_isFallState; }
    bool IsOnLastHold() const;
    /// Takes the hold that the button asks for, or in a fever any, without moving a hand yet. Null,
    /// with nothing changed, when there is none.
    Holder* GrabNext(int controlNum);
    /// Puts the holding hand on `hold`, and the other where the holding hand was.
    void MoveHandsTo(Engine::Vec3 hold);
    /// Blends into a straight step or a switch.
    void AnimateGrab(bool isSwitch);
    /// The animator's state for a straight step with the holding hand.
    std::string_view StepState() const { return _currentGrabHand ? "right" : "left"; }
    /// One column to the side of a hand.
    Engine::Vec3 ColumnTowards(bool isRight) const;
    void AddSteps(int steps) const;
    /// Goes back to the hand and the step from which a fall began, if one is under way.
    void CancelFall();
    Engine::Vec3 BetweenHands() const;

    /// From the point between the hands to the body's root.
    Engine::Vec3 _offset;

    /// True for the right hand.
    bool _currentGrabHand = false;
    /// When the last press came; 0 for none.
    float _lastStepTime = 0;
    /// The grabs made in this climb.
    int _playerYIndex = 0;
    Engine::Vec3 _prevHandPos;
    Engine::Vec3 _pBodyLerp;
    /// The spacing of columns and of steps.
    Engine::Vec2 _holderDist;
    std::optional<HolderSearcher> _holderSearcher;

private:
    Engine::Handle<GameState> _climb;
    /// The left hand's, then the right's, so that a hand's flag is its index.
    using HandObjects = std::vector<Engine::Handle<Engine::SceneObject>>;

    void IsInFallState(bool isIn) { _isFallState = isIn; }
    void PlaceHands(Engine::Vec3 holding, Engine::Vec3 other);
    void Hang(float deltaTime);
    void RollBody(float share);
    void TraceHand(bool isRight, float share);
    void SnapTraces();
    void PuffAt(bool isRight) const;

    // Falling (ColumnAvatarFall.cpp).
    void OnPlayerIsRetire();
    void FallToHold(float deltaTime);
    void PlayerFallEnd();
    /// Ends the fall, and counts the climber as hanging at this height.
    void StopFallingAt(float height) const;
    /// With the head start.
    float StepAt(float height) const;

    // Shares of the remaining way that are covered each second.
    float _bodyTraceSpeed = 0;
    float _bodyXTraceSpeed = 0;
    float _mainHandTraceSpeed = 0;
    float _subHandTranceSpeed = 0;
    HandObjects _aHand;
    HandObjects _aHandOffset;
    HandObjects _aHandTrace;
    /// The bones.
    HandObjects _aHandBiped;
    /// The chalk that a grab knocks off.
    Engine::Handle<Engine::SceneObject> _hitPrefab;
    Engine::Vec3 _hitOffset;
    std::vector<std::string> _holderLayerName;

    bool _isFallState = false;
    bool _isBuzzerTouch = false;
    /// A place rather than a hold, since that may break on the way.
    Engine::Vec3 _fallDestination;
};

} // namespace OrbPackage::Climbing
