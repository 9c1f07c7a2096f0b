/*
 * Reads a trophy gift from content, puts it into words and pays it out. Payment goes from the
 * wallet to the inventory to the flag, and ends with the event.
 */
#include "game/model/items/TrophyGift.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/services/localization/Localization.h"
#include "game/model/climb/GameState.h"
#include "game/model/items/Consumable.h"
#include "game/model/player/UserData.h"

namespace OrbPackage::Climbing {

void TrophyGift::ItemNumPair::Describe(Engine::TypeBuilder<ItemNumPair>& type)
{
    // Names checked as `item` are those that `Item::Find` knows.
    type.Field("_id", &ItemNumPair::_id).Names("item");
    type.Field("_amount", &ItemNumPair::_amount);
}

void TrophyGift::Describe(Engine::TypeBuilder<TrophyGift>& type)
{
    type.Base<Item>();
    type.Field("_showcasePrefab", &TrophyGift::_showcasePrefab);
    type.Field("_giftReward", &TrophyGift::_giftReward);
    type.Field("_giftItems", &TrophyGift::_giftItems);
}

void TrophyGift::GetTrophyReward() const
{
    Wallet::Instance()->AddCredit(_giftReward);
    // An id that is not a consumable's is skipped, and the rest of the gift is still paid.
    for (const ItemNumPair& gift : _giftItems)
        if (Item::Find<Consumable>(gift._id))
            UserData::Instance()->AppendToInventory(gift._id, gift._amount);
    Flag::Instance()->SetFlag(id, 1);
    // Comes after the payment and the flag, so listeners see the finished state.
    GameState::Instance()->_onTrophyRewardGetted.Raise();
}

std::string TrophyGift::GetString() const
{
    std::string text = Cost::ToStringList(", ", false, false, _giftReward);
    // Without currencies there is no leading line break.
    if (!_giftReward.empty())
        text += " \n";

    std::vector<std::string> items;
    for (const ItemNumPair& gift : _giftItems)
        if (const Item* item = Item::Find(gift._id))
            items.push_back(
                Engine::Format("{0} {1}", Localization::Get(item->_nameCode), gift._amount));
    return text + Engine::Text::Join(items, ", ");
}

} // namespace OrbPackage::Climbing
