/*
 * Describes a prize's fields to the engine and pays the prize out.
 */
#include "game/model/economy/RandomReward.h"

#include "engine/content/TypeBuilder.h"
#include "game/model/items/Item.h"
#include "game/model/player/UserData.h"

namespace OrbPackage::Climbing {

void RandomReward::Describe(Engine::TypeBuilder<RandomReward>& type)
{
    type.Field("_rewardCost", &RandomReward::_rewardCost);
    type.Field("_item", &RandomReward::_item).Names("item");
    type.Field("_quantity", &RandomReward::_quantity);
}

// The currency is credited whatever the item id holds. An id that doesn't name a Consumable adds
// nothing to the inventory, and the quantity is then ignored.
void RandomReward::GetReward() const
{
    Wallet::Instance()->AddCredit({_rewardCost});
    if (Item::Find<Consumable>(_item))
        UserData::Instance()->AppendToInventory(_item, _quantity);
}

} // namespace OrbPackage::Climbing
