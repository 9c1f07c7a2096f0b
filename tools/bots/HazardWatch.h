#pragma once

#include "game/model/obstacles/ObstacleControl.h"
#include "tools/bots/Route.h"

#include <optional>

namespace DevTool {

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
