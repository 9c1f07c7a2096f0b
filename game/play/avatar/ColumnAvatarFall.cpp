/*
 * Carries out a climber's fall from the search for a hold below to the landing, and also its
 * cancelling and the endless drop of a climber who is out. PlayerToFall picks a destination,
 * FallToHold sinks the body towards it while the state follows the hand's height, and
 * PlayerFallEnd settles hands and body there. StepAt turns heights into steps both during the fall
 * and at its end.
 */
#include "engine/base/Assert.h"
#include "engine/physics/Physics.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/Height.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/player/PlayerState.h"
#include "game/model/wall/HolderProvider.h"
#include "game/play/avatar/ColumnAvatar.h"

namespace OrbPackage::Climbing {

using Engine::Vec3;
using Engine::Axis::Up;

namespace {

/// The first hold straight below a point, from `reach.min` to `reach.max` down.
std::optional<Engine::RayHit> FindHoldBelow(Vec3 point, const Range& reach)
{
    // Starting `reach.min` down skips whatever lies nearer, such as a hold in the hand. With a
    // reach of 0.5 to 3 the ray covers 2.5 units.
    return Engine::Physics::CastRay({point - Up * reach.min, -Up}, reach.Length(),
                                    HolderProvider::Instance()->HolderLayerMask());
}

/// Null when nothing is left there, not even a stump.
Holder* FindHoldAt(Vec3 place)
{
    constexpr float Tolerance = 0.05f;
    for (Holder* hold : HolderProvider::Instance()->AllHolder())
        if (glm::distance(hold->Pos(), place) < Tolerance)
            return hold;
    return nullptr;
}

} // namespace

bool ColumnAvatar::PlayerToFall()
{
    const Range& reach = PrefClimb::Instance()->_playerFallDist;
    const auto belowHolding =
        FindHoldBelow(_aHand[_currentGrabHand]->Position() - LaneOffset(), reach);
    const auto belowFree =
        FindHoldBelow(_aHand[!_currentGrabHand]->Position() - LaneOffset(), reach);
    if (!belowHolding && !belowFree)
        return false;

    // A lone hit wins, and a tie goes to the free hand. Hits at 1.2 below the holding hand and 0.7
    // below the other give false.
    const bool isHoldingNearer =
        belowHolding && (!belowFree || belowHolding->distance < belowFree->distance);
    const auto& below = isHoldingNearer ? belowHolding : belowFree;
    ENGINE_ASSERT(below.has_value());
    _fallDestination = below->collider->Owner().Position();
    if (belowFree)
        _currentGrabHand = !_currentGrabHand;
    BeginFreeFall();
    return true;
}

void ColumnAvatar::FallToHold(float deltaTime)
{
    FallStep(deltaTime);
    const float handHeight = _aHandBiped[_currentGrabHand]->Position().y;
    const float step = StepAt(handHeight);
    State()._climbHeigh.SetValue(step * MetresPerStep);
    State()._playerUpStep.SetValue(Engine::RoundToInt(step));

    if (handHeight <= _fallDestination.y) {
        // One frame can carry the hand past the hold, so the body is lifted by the overshoot: a
        // hand at 3.8 and a hold at 4 raise it by 0.2.
        _aBody->SetPosition(_aBody->Position() + Up * (_fallDestination.y - handHeight));
        PlayerFallEnd();
    }
}

void ColumnAvatar::PlayerFallEnd()
{
    ENGINE_ASSERT(_holderSearcher.has_value());
    // The hold may be gone by now, so the searcher gets the place along with a pointer that can be
    // null.
    _holderSearcher->GrabAt(FindHoldAt(_fallDestination), _fallDestination);
    PlaceHands(_fallDestination,
               _fallDestination + ColumnTowards(!_currentGrabHand) - Up * _holderDist.y);
    SnapTraces();
    RollBody(1);
    _pBodyLerp = BetweenHands();

    StopFallingAt(_fallDestination.y);
    OnLanded(_fallDestination.y);
}

void ColumnAvatar::CancelFall()
{
    if (!_isFallState)
        return;
    // The hands' targets have not moved yet, and the holding hand's is the higher.
    _currentGrabHand = _aHand[1]->Position().y > _aHand[0]->Position().y;
    StopFallingAt(_prevHandPos.y);
}

void ColumnAvatar::StopFallingAt(float height) const
{
    PlayerState& state = State();
    const int step = Engine::RoundToInt(StepAt(height));
    state._isFallState.SetValue(false);
    state._userInputIsBlocked = false;
    state._playerUpStep.SetValue(step);
    state._climbHeigh.SetValue(static_cast<float>(step) * MetresPerStep);
}

float ColumnAvatar::StepAt(float height) const
{
    // With the first hold at height 1, steps 0.5 apart and a head start of 10, height 3 is step (3
    // - 1) / 0.5 + 10 = 14.
    const float firstHeight = Climb()._stageBuilder->GetFirstHolderHeight();
    return (height - firstHeight) / _holderDist.y + static_cast<float>(Climb()._headStartStep);
}

void ColumnAvatar::OnPlayerIsRetire()
{
    if (_isRetire)
        return;
    _isRetire = true;
    BeginFreeFall();
    OnRetired();
}

} // namespace OrbPackage::Climbing
