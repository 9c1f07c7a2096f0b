/*
 * Plays a column wall by turning the holds in sight into a Route and asking ShouldStepNow whether
 * to tap. Decide refreshes the hazard watch, waits until a tap is due and allowed, then picks a
 * button, at random when blind or in fever time and through ChooseByLooking otherwise. A None from
 * there leaves the due time as it was, so the bot looks again on its next call.
 */
#include "tools/bots/Bots.h"

#include "engine/base/Clock.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/PlayerState.h"
#include "game/model/wall/HolderSearcher.h"

namespace DevTool {
namespace {

using Engine::Vec2;
using OrbPackage::Climbing::GameState;
using OrbPackage::Climbing::Holder;
using OrbPackage::Climbing::HolderSearcher;
using OrbPackage::Climbing::IPlayerControl;
using OrbPackage::Climbing::PlayerState;

constexpr std::size_t HoldsInSight = 8;
/// From the feet to the top of the screen.
constexpr float SightHeight = 5.5f;
constexpr float FeetBelowHold = 1.35f;

/// The climber hangs between the two hands, which are a column apart.
RouteStop StopAt(Vec2 hold, bool isRightHand)
{
    Vec2 spread;
    const float column = GameState::Instance()->_stageBuilder->GetHolderDist(spread).x;
    return {hold, hold + Vec2(isRightHand ? -column / 2 : column / 2, -FeetBelowHold)};
}

// The first stop is the held hold, or the head's position when none is held, and up to 8 more
// follow. Each further search starts from the hold just added, and the left one wins when both are
// found.
Route ReadRoute(IPlayerControl& avatar)
{
    HolderSearcher& searcher = *avatar.GetHolderSearcher();
    Holder* left = nullptr;
    Holder* right = nullptr;
    searcher.FindNext(left, right);

    const Holder* held = avatar.CurrentHolder();
    const Vec2 hand = held ? held->Pos() : avatar.GetHeadTransform()->Position();
    Route route{StopAt(hand, avatar.CurrentHand())};
    while ((left || right) && route.size() <= HoldsInSight) {
        const Engine::Vec3 next = (left ? left : right)->Pos();
        route.push_back(StopAt(next, !left));
        searcher.FindNext(left, right, next);
    }
    return route;
}

} // namespace

BotButton WallBot::Decide()
{
    const PlayerState& player = *PlayerState::Main;
    // Looking comes before the early return, so the watch is also fed while no tap is due.
    _watch.Look(*GameState::Instance()->_stageBuilder->GetHolderAnchor(),
                player.Body()->Position().y + SightHeight);

    const float now = Engine::Clock::Time();
    if (now < _nextTapTime || player._isInMissDelay.Value() || player._userInputIsBlocked)
        return BotButton::None;

    BotButton button = BotButton::None;
    if (_profile.isBlind || GameState::Instance()->_isFeverTime.Value())
        button = _random.Value() < 0.5f ? BotButton::Climb : BotButton::Switch;
    else
        button = ChooseByLooking();
    // Counting from when the tap was due keeps the pace whatever the frame rate.
    if (button != BotButton::None)
        _nextTapTime = std::max(_nextTapTime, now - Engine::Clock::DeltaTime()) + StepSeconds();
    return button;
}

BotButton WallBot::ChooseByLooking()
{
    IPlayerControl& avatar = *PlayerState::Main->_playerControl;
    Route route = ReadRoute(avatar);
    _watch.Mark(route);
    if (!ShouldStepNow(route, StepSeconds()))
        return BotButton::None;

    // ShouldStepNow is false for fewer than two stops, so route[1] exists here. StopAt puts the
    // feet to the left of a right-hand hold, which is how the side is read back.
    const bool leadsRight = route[1].hold.x > route[1].feet.x;
    const bool isSwitch = leadsRight == avatar.CurrentHand();
    return isSwitch && _random.Value() >= _profile.switchErrorRatio ? BotButton::Switch
                                                                    : BotButton::Climb;
}

} // namespace DevTool
