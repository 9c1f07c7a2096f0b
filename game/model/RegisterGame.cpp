#include "game/model/RegisterGame.h"

#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"
#include "game/model/Tools.h"
#include "game/model/areas/Area.h"
#include "game/model/areas/AreaMatch.h"
#include "game/model/areas/AreaRhythm.h"
#include "game/model/areas/AreaSpeed.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/items/Item.h"
#include "game/model/player/GameCoreState.h"
#include "game/model/player/PlayerState.h"
#include "game/model/player/PrefStandard.h"
#include "game/model/wall/HolderEventItem.h"
#include "game/model/wall/RegisterWall.h"
#include "game/play/avatar/RegisterClimbers.h"
#include "game/play/rhythm/RegisterRhythm.h"
#include "game/play/rules/RegisterRules.h"

namespace OrbPackage::Climbing {

namespace {

void RegisterCatalogues()
{
    Engine::Register<AreaSpeed, AreaMatch, AreaInfinity, AreaOnlineMatch, AreaRhythm>();
    Engine::Register<Character, Glove, Accessory, Consumable, GradeLicense, AreaUnlockItem,
                     TrophyGift>();
    Engine::Register<RhythmCategory, HolderEventItem, PrefClimb>();
    Engine::Content::AddNameCheck("item",
                                  [](const std::string& id) { return Item::Find(id) != nullptr; });
}

} // namespace

void RegisterGame()
{
    RegisterCatalogues();
    RegisterRules();
    RegisterClimbers();
    Engine::Register<UserData, GameCoreState, PrefStandard, PlayerState, GameState, Tools>();
    RegisterWall();
    RegisterRhythm();
}

} // namespace OrbPackage::Climbing
