/*
 * Registers the component types of the song library and of both single-song screens with the
 * engine, through one call to RegisterMusic.
 */
#include "game/screens/lobby/music/RegisterMusic.h"

#include "engine/content/TypeBuilder.h"
#include "game/screens/lobby/music/MyMusicSlots.h"
#include "game/screens/lobby/music/UIMyMusicDetail.h"
#include "game/screens/lobby/music/UIMyMusicSelect.h"

namespace OrbPackage::Climbing {

void RegisterMusic()
{
    Engine::Register<UIMyMusicSelect, UIMyMusicSlot, UIAreaSelectSlot, UIMyMusicBgSelect,
                     UIMyMusicDetail>();
}

} // namespace OrbPackage::Climbing
