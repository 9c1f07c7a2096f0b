/*
 * Turns what can be seen of a wall's hazards into the times at which each hold of a route is
 * dangerous. Look keeps one sighting per hazard, holding its present signal and when that last
 * changed. Mark then works out spans from the sightings, in seconds from now, and adds them to the
 * stops. It belongs after Look in the same frame, since Look drops the hazards that are gone and
 * dates a change by the frame that notices it. Falling rocks need no sighting: Mark takes them
 * from their own list.
 */
#include "tools/bots/HazardWatch.h"

#include "engine/base/Clock.h"
#include "game/model/obstacles/ObsCtrCrusher.h"
#include "game/model/obstacles/ObsCtrElecShock.h"
#include "game/model/obstacles/ObsCtrWallCrack.h"
#include "game/model/obstacles/RockFallControl.h"
#include "game/model/player/PlayerState.h"

#include <cassert>

namespace DevTool {
namespace {

using OrbPackage::Climbing::HolderEventType;
using OrbPackage::Climbing::ObsCtrCrusher;
using OrbPackage::Climbing::ObsCtrElecShock;
using OrbPackage::Climbing::ObsCtrWallCrack;
using OrbPackage::Climbing::ObstacleControl;
using OrbPackage::Climbing::PlayerState;
using OrbPackage::Climbing::RockFallControl;

// What practice has taught about the templates in content/Templates/Wall/Hazards, at speed 1.
constexpr float SawReach = 1.6f;
constexpr float SawCrossingSeconds = 2.5f;
constexpr float SawHarmDistance = 0.68f;
constexpr float CrackleSeconds = 0.6f;
constexpr float ShockSeconds = 0.75f;
// At speed 1 a live hold's full cycle is 1.25 quiet, 0.6 crackling and 0.75 shocking: 2.6 seconds.
constexpr float QuietSeconds = 1.25f;
constexpr float JawsShutSeconds = 0.5f;
/// A wall collapses this much later than its crack has spread.
constexpr float CollapseDelayFactor = 4.0f / 3;
constexpr float CollapseSeconds = 0.4f;
constexpr float RockHarmDistance = 0.4f;
/// A rock hits when it passes this far above the feet, give or take a step.
constexpr float RockHitHeight = 0.8f;
constexpr float StepHeight = 0.5f;

/// The holds that a hazard threatens, in steps from its own.
struct Zone {
    int lowest = 0;
    int highest = 0;
};
constexpr Zone OwnHold{0, 0};
// From one step below the hazard to three above it, because a body hangs below the hold it grips.
constexpr Zone BodyZone{-1, 3};
constexpr Zone CollapseZone{0, 3};

constexpr float MarginSeconds = 0.06f;
/// The body trails the hands by about this much.
constexpr float BodyLagSeconds = 0.15f;
constexpr float ForesightSeconds = 5;
constexpr float SawSampleSeconds = 0.05f;

bool Covers(Zone zone, const ObstacleControl& hazard, const RouteStop& stop)
{
    // Rounding to whole steps absorbs small offsets: a hold 1.4 above the hazard is 2.8 steps, so
    // 3, and inside BodyZone, while 1.8 gives 4 and is outside.
    const long steps = std::lround((stop.hold.y - hazard.Owner().Position().y) / StepHeight);
    return steps >= zone.lowest && steps <= zone.highest;
}

void AddDanger(Route& route, Zone zone, const ObstacleControl& hazard, TimeSpan span)
{
    for (RouteStop& stop : route)
        if (Covers(zone, hazard, stop))
            stop.dangers.push_back({span.from - MarginSeconds, span.to + MarginSeconds});
}

float SecondsSince(float time)
{
    return Engine::Clock::Time() - time;
}

/// `phase` runs from 0 at the left end over 1 at the right to 2. The saw eases into its turns.
float SawPosition(float phase)
{
    // Folds the way back onto the way out: phases 0.5 and 1.5 both give 0.5, the middle, where x
    // is 0.
    const float along = 1 - std::abs(std::fmod(phase, 2.0f) - 1);
    return SawReach * (2 * glm::smoothstep(0.0f, 1.0f, along) - 1);
}

float SawPhase(float x, bool movesRight)
{
    // The inverse of the smoothstep in SawPosition. At x = 1.6 the sine is 0.5 and the result 1,
    // the right end; x = 0 gives 0.5 going right and 1.5 going left. The clamp keeps asin within
    // its domain.
    const float along = 0.5f + std::sin(std::asin(std::clamp(x / SawReach, -1.0f, 1.0f)) / 3);
    return movesRight ? along : 2 - along;
}

void MarkRock(const RockFallControl& rock, Route& route)
{
    for (RouteStop& stop : route) {
        if (std::abs(rock.Owner().Position().x - stop.feet.x) > RockHarmDistance)
            continue;
        // With feet at 10 the rock hits around 10.8, so the danger lasts from its passing 11.3
        // until it passes 9.8. It starts a little earlier still, as the body trails the hands.
        const float hitHeight = stop.feet.y + RockHitHeight;
        stop.dangers.push_back({rock.GetContactTime(hitHeight + StepHeight) - BodyLagSeconds,
                                rock.GetContactTime(hitHeight - 2 * StepHeight)});
    }
}

} // namespace

void HazardWatch::Look(const Engine::SceneObject& wall, float sightHeight)
{
    // Comes first, because the code below and Mark dereference the handles that remain.
    std::erase_if(_sightings, [](const Sighting& sighting) { return !sighting.hazard; });
    for (const Engine::SceneObject* object : wall.Children()) {
        ObstacleControl* hazard = object->Get<ObstacleControl>();
        const auto isKnown = [&](const Sighting& known) { return known.hazard.Get() == hazard; };
        if (hazard && object->Position().y < sightHeight &&
            std::ranges::none_of(_sightings, isKnown))
            _sightings.push_back({hazard});
    }

    for (Sighting& sighting : _sightings) {
        const std::optional<bool> signal = ReadSignal(sighting);
        // A first reading is not a change. A hazard first seen already crackling has no change
        // time until its signal next flips, so its rhythm counts as unknown.
        if (sighting.signal && signal != sighting.signal)
            sighting.changeTime = Engine::Clock::Time();
        sighting.signal = signal;
    }
}

std::optional<bool> HazardWatch::ReadSignal(Sighting& sighting)
{
    const ObstacleControl* hazard = sighting.hazard;
    if (const auto* live = dynamic_cast<const ObsCtrElecShock*>(hazard))
        return live->IsCharged();
    if (const auto* crusher = dynamic_cast<const ObsCtrCrusher*>(hazard))
        return crusher->IsCrushing();
    if (const auto* crack = dynamic_cast<const ObsCtrWallCrack*>(hazard))
        return crack->IsGivingWay();
    // For a cracked hold the signal means that the climber is hanging on it now.
    if (hazard->_event._type == HolderEventType::Crack)
        return hazard->_holder.Get() == PlayerState::Main->_playerControl->CurrentHolder();

    if (hazard->_obstacle.empty() || !hazard->_obstacle.front())
        return std::nullopt;
    const float x = hazard->_obstacle.front()->Owner().Position().x;
    // The direction takes two frames to learn, so a saw has no signal in the first and Mark skips
    // it. A saw that has not moved counts as going left.
    const std::optional<float> before = std::exchange(sighting.sawX, x);
    return before ? std::optional(x > *before) : std::nullopt;
}

void HazardWatch::Mark(Route& route) const
{
    for (const RockFallControl* rock : RockFallControl::list)
        if (rock)
            MarkRock(*rock, route);

    for (const Sighting& sighting : _sightings) {
        if (!sighting.signal)
            continue;
        const HolderEventType type = sighting.hazard->_event._type;
        if (type == HolderEventType::MoveHor)
            MarkSaw(sighting, route);
        else if (type == HolderEventType::ElecShock)
            MarkLiveHold(sighting, route);
        else if (type == HolderEventType::Crusher)
            MarkCrusher(sighting, route);
        else if (type == HolderEventType::WallCrack)
            MarkWallCrack(sighting, route);
        else if (type == HolderEventType::Crack)
            MarkCrackedHold(sighting, route);
    }
}

void HazardWatch::MarkSaw(const Sighting& saw, Route& route)
{
    assert(saw.signal && saw.sawX);
    const float phase = SawPhase(*saw.sawX, *saw.signal);
    const float phasePerSecond = saw.hazard->_event._arg2 / SawCrossingSeconds;
    // Needs a route with at least one stop. The first stop has no column before it, so its sweep
    // is only its own x.
    float cameFromX = route.front().feet.x;
    for (RouteStop& stop : route) {
        // A switch swings the body across from the column before.
        const auto [left, right] =
            std::minmax({std::exchange(cameFromX, stop.feet.x), stop.feet.x});
        // The skip comes after cameFromX is updated, so a change of column below the saw's reach
        // still counts.
        if (!Covers(BodyZone, *saw.hazard, stop))
            continue;
        // Each harmful sample adds its own short span. Neighbours overlap, so one pass of the saw
        // leaves no gap.
        for (float time = 0; time < ForesightSeconds; time += SawSampleSeconds) {
            const float x = SawPosition(phase + time * phasePerSecond);
            if (x > left - SawHarmDistance && x < right + SawHarmDistance)
                stop.dangers.push_back({time - BodyLagSeconds, time + SawSampleSeconds});
        }
    }
}

void HazardWatch::MarkLiveHold(const Sighting& live, Route& route)
{
    assert(live.signal);
    const float speed = live.hazard->_event._arg2;
    if (!live.changeTime) {
        // Its rhythm is not known yet, only that it crackles before it shocks.
        const float safeSeconds = *live.signal ? 0 : CrackleSeconds / speed;
        return AddDanger(route, OwnHold, *live.hazard, {safeSeconds, Forever});
    }
    const float period = (QuietSeconds + CrackleSeconds + ShockSeconds) / speed;
    // At speed 1, a hold that went quiet 0.5 seconds ago shocks 1.85 - 0.5 = 1.35 seconds from
    // now, and again at 3.95. A negative start is a shock already under way.
    const float changeToShock = (CrackleSeconds + (*live.signal ? 0 : QuietSeconds)) / speed;
    for (float shock = changeToShock - SecondsSince(*live.changeTime); shock < ForesightSeconds;
         shock += period)
        AddDanger(route, OwnHold, *live.hazard, {shock, shock + ShockSeconds / speed});
}

void HazardWatch::MarkCrusher(const Sighting& crusher, Route& route)
{
    assert(crusher.signal);
    if (!*crusher.signal)
        return;
    const auto& event = crusher.hazard->_event;
    // If the warning was on at first sight, its start is unknown and the jaws are taken to close
    // now. With _arg1 1, _arg2 0.2 and 0.4 seconds gone, they close in 0.6, and the danger lasts
    // from 0.45 to 1.5 before margins.
    const float closing = crusher.changeTime ? event._arg1 - SecondsSince(*crusher.changeTime) : 0;
    AddDanger(route, BodyZone, *crusher.hazard,
              {closing - BodyLagSeconds, closing + 2 * event._arg2 + JawsShutSeconds});
}

void HazardWatch::MarkWallCrack(const Sighting& crack, Route& route)
{
    assert(crack.signal);
    if (!*crack.signal)
        return;
    const float delay = crack.hazard->_event._arg1 * CollapseDelayFactor;
    const float collapse = crack.changeTime ? delay - SecondsSince(*crack.changeTime) : 0;
    // The end is never earlier than now, so a wall stays dangerous for as long as it signals, even
    // when the foreseen collapse is past.
    AddDanger(route, CollapseZone, *crack.hazard,
              {collapse, std::max(collapse + CollapseSeconds, 0.0f)});
}

void HazardWatch::MarkCrackedHold(const Sighting& cracked, Route& route)
{
    assert(cracked.signal);
    // Time counts only from a grip that was seen to begin. With _arg1 2 and 0.5 seconds held, 1.44
    // remain; an overstayed hold goes below zero.
    const float heldSeconds =
        *cracked.signal && cracked.changeTime ? SecondsSince(*cracked.changeTime) : 0;
    for (RouteStop& stop : route)
        if (Covers(OwnHold, *cracked.hazard, stop))
            stop.longestStay = cracked.hazard->_event._arg1 - heldSeconds - MarginSeconds;
}

} // namespace DevTool
