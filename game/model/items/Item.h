#pragma once

#include "engine/render/Sprite.h"
#include "framework/core/data/ModelList.h"
#include "framework/core/meta/Cost.h"
#include "game/model/items/EffectOption.h"

namespace OrbPackage::Climbing {

enum class ItemType {
    Character = 0,
    Glove = 10,
    Accessory = 15,
    Consumable = 20,
    GradeLicense = 30,
    AreaUnlock = 31,
    TrophyReward = 100,
};
ENGINE_ENUM(ItemType, Character, Glove, Accessory, Consumable, GradeLicense, AreaUnlock,
            TrophyReward)

/// Anything that the player can own. The catalogue is read-only: ownership and training are kept in
/// the player record. Each kind is a class of its own, which sets `_type`.
class Item : public ModelList<Item> {
public:
    using List = std::vector<Engine::Handle<Item>>;

    static void Describe(Engine::TypeBuilder<Item>& type);

    /// Null when no item has this id, or it is of another kind.
    template <class Kind = Item>
    static Kind* Find(std::string_view itemId)
    {
        return dynamic_cast<Kind*>(ModelList::Find(itemId));
    }

    /// Null when this item is of another kind.
    template <class Kind>
    Kind* As()
    {
        return dynamic_cast<Kind*>(this);
    }

    void Init() override;

    /// The effects with the player's training applied, or as they would be `offset` steps further.
    /// One that cannot be trained so far has the magnitude `PrefClimb::NoFurtherUpgrade`.
    std::vector<EffectOption> GetUpgradedEffect(int offset = 0) const;
    /// The training step of each effect.
    std::vector<int> GetUpgradeStep() const;
    /// Trains one effect by a step, up to its highest. The caller takes the price.
    void UpgradeBoost(int index) const;

    // In order of id; the first character, glove and consumable are the starters.
    static inline List characterList;
    static inline List gloveList;
    static inline List consumableList;
    static inline List timeConsumableList;
    static inline List trophyRewardList;
    static inline List gradeLicenseList;
    static inline List areaUnlockList;
    /// By `Accessory::_order`.
    static inline List accessoryList;
    /// The trophy road, from its start.
    static inline List trophyUnlockItemList;

    /// Unlocked for free once the trophy balance reaches `_trophyUnlockCost`.
    bool _unlockWithTrophy = false;
    int _trophyUnlockCost = 0;
    std::string _nameCode;
    std::string _descCode;
    ItemType _type = ItemType::Character;
    /// At most `UpgradeRecord::MaxEffects`.
    std::vector<EffectOption> _boost;
    Engine::Handle<Engine::Sprite> _showcaseSpr;
    /// Two prices to choose from; all costs of one are paid together.
    Costs cost;
    Costs cost2;
    bool _isConsumable = false;
};

} // namespace OrbPackage::Climbing
