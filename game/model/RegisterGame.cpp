/*
 * Runs the registration function of each folder in a fixed sequence, and registers Tools by itself
 * between them.
 */
#include "game/model/RegisterGame.h"

#include "engine/content/TypeBuilder.h"
#include "game/model/Tools.h"

namespace OrbPackage::Climbing {

void RegisterGame()
{
    RegisterAreas();
    RegisterItems();
    RegisterClimb();
    RegisterPlayer();
    // Tools lies directly in game/model, so no folder function covers it.
    Engine::Register<Tools>();
    RegisterWall();
    RegisterObstacles();
    RegisterBackgrounds();
    RegisterRhythmWalls();

    RegisterRules();
    RegisterRivals();
    RegisterClimbers();
    RegisterRig();
    RegisterCameras();
    RegisterProps();
    RegisterField();
    RegisterRhythm();
}

} // namespace OrbPackage::Climbing
