/*
 * Registers in one call the component types of the song picker, the result screen's stage slot
 * included, each given as a template argument.
 */
#include "game/screens/lobby/songs/RegisterSongs.h"

#include "engine/content/TypeBuilder.h"
#include "game/screens/lobby/songs/RhythmSlots.h"
#include "game/screens/lobby/songs/UIRhythmAreaSelect.h"
#include "game/screens/lobby/songs/UISelectRhythm.h"

namespace OrbPackage::Climbing {

void RegisterSongs()
{
    Engine::Register<UIRhythmAreaSelect, RhythmAreaSlot, RhythmStageSlot, InGameRhythmStageSlot,
                     UISelectRhythm, UISelectRhythmSlot>();
}

} // namespace OrbPackage::Climbing
