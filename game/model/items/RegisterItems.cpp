/*
 * Makes the concrete item classes known to the content system and installs the check behind `item`
 * names.
 */
#include "game/model/RegisterGame.h"

#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"
#include "game/model/items/Item.h"

namespace OrbPackage::Climbing {

void RegisterItems()
{
    Engine::Register<Character, Glove, Accessory, Consumable, GradeLicense, AreaUnlockItem,
                     TrophyGift>();
    // Looks the id up when the check is called, not when it is registered.
    Engine::Content::AddNameCheck("item",
                                  [](const std::string& id) { return Item::Find(id) != nullptr; });
}

} // namespace OrbPackage::Climbing
