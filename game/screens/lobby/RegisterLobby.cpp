/*
 * Registers four lobby classes directly and leaves the rest to one function for each subfolder of
 * the lobby.
 */
#include "game/screens/lobby/RegisterLobby.h"

#include "engine/content/TypeBuilder.h"
#include "game/screens/lobby/UIModeCard.h"
#include "game/screens/lobby/UIQuickStart.h"
#include "game/screens/lobby/UISelectGame.h"
#include "game/screens/lobby/UIStageInfoObj.h"
#include "game/screens/lobby/lists/RegisterLists.h"
#include "game/screens/lobby/maps/RegisterMaps.h"
#include "game/screens/lobby/music/RegisterMusic.h"
#include "game/screens/lobby/online/RegisterOnline.h"
#include "game/screens/lobby/songs/RegisterSongs.h"
#include "game/screens/lobby/wardrobe/RegisterWardrobe.h"

namespace OrbPackage::Climbing {

// The RegisterLobby in RegisterScreens.cpp lies in an unnamed namespace, so it is a different
// function and the two do not clash at link time.
void RegisterLobby()
{
    Engine::Register<UISelectGame, UIQuickStart, UIStageInfoObj, UIModeCard>();
    RegisterMaps();
    RegisterLists();
    RegisterOnline();
    RegisterSongs();
    RegisterMusic();
    RegisterWardrobe();
}

} // namespace OrbPackage::Climbing
