#pragma once

#include "engine/base/Math.h"
#include "game/model/obstacles/ObstacleControl.h"

#include <limits>
#include <optional>
#include <vector>

namespace DevTool {

inline constexpr float Forever = std::numeric_limits<float>::infinity();

/// A stretch of time, in seconds from now.
struct TimeSpan {
    float from = 0;
    float to = 0;
};

/// A hold, as a place to be.
struct RouteStop {
    Engine::Vec2 hold;
    /// Where the climber's feet settle while hanging on it.
    Engine::Vec2 feet;
    /// When it must not be held.
    std::vector<TimeSpan> dangers;
    /// How long it bears the climber.
    float longestStay = Forever;
};

/// The hold that a climber is on, and those in sight above it.
using Route = std::vector<RouteStop>;

/// True when stepping now is safe: some way of going on, with steps at least `stepSeconds` apart,
/// meets no danger in the next few seconds. When waiting is not safe either, true unless the step
/// would lead from a quiet hold straight into harm.
bool ShouldStepNow(const Route& route, float stepSeconds);

/// Watches the hazards on the screen as a practised player does: it knows how each kind behaves,
/// and foresees only what follows from the warnings and movements that it has seen.
class HazardWatch {
public:
    /// Call it every frame. Hazards above `sightHeight` are out of sight.
    void Look(const Engine::SceneObject& wall, float sightHeight);
    /// Adds the dangers of those hazards, and of the falling rocks.
    void Mark(Route& route) const;

private:
    struct Sighting {
        Engine::Handle<OrbPackage::Climbing::ObstacleControl> hazard;
        /// It shows its warning or, for a saw, moves to the right.
        std::optional<bool> signal;
        /// The engine time at which the signal was seen to change.
        std::optional<float> changeTime;
        std::optional<float> sawX;
    };

    static std::optional<bool> ReadSignal(Sighting& sighting);
    static void MarkSaw(const Sighting& saw, Route& route);
    static void MarkLiveHold(const Sighting& live, Route& route);
    static void MarkCrusher(const Sighting& crusher, Route& route);
    static void MarkWallCrack(const Sighting& crack, Route& route);
    static void MarkCrackedHold(const Sighting& cracked, Route& route);

    std::vector<Sighting> _sightings;
};

} // namespace DevTool
