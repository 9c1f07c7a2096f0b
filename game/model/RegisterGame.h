#pragma once

namespace OrbPackage::Climbing {

/// Makes the classes of `game/model` and `game/play` known by name, through one function for each
/// folder, which registers that folder's classes and no other's.
void RegisterGame();

void RegisterAreas();
void RegisterItems();
void RegisterClimb();
void RegisterPlayer();
void RegisterWall();
void RegisterObstacles();
void RegisterBackgrounds();
void RegisterRhythmWalls();

void RegisterRules();
void RegisterRivals();
void RegisterClimbers();
void RegisterRig();
void RegisterCameras();
void RegisterProps();
void RegisterField();
void RegisterRhythm();

} // namespace OrbPackage::Climbing
