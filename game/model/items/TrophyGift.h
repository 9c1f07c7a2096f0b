#pragma once

#include "engine/scene/SceneObject.h"
#include "game/model/items/Item.h"

namespace OrbPackage::Climbing {

/// A present on the trophy road. The flag that its id names is set once it has been paid.
class TrophyGift final : public Item {
public:
    struct ItemNumPair {
        static void Describe(Engine::TypeBuilder<ItemNumPair>& type);

        std::string _id;
        int _amount = 0;
    };

    static void Describe(Engine::TypeBuilder<TrophyGift>& type);

    TrophyGift() { _type = ItemType::TrophyReward; }

    /// Pays the currencies and the consumables.
    void GetTrophyReward() const;
    /// What it holds, as plain text.
    std::string GetString() const;

    Engine::Handle<Engine::SceneObject> _showcasePrefab;
    Costs _giftReward;
    std::vector<ItemNumPair> _giftItems;
};

} // namespace OrbPackage::Climbing
