#pragma once

#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/data/Model.h"
#include "framework/core/meta/Cost.h"
#include "game/model/GameType.h"
#include "game/model/items/EffectOption.h"

namespace OrbPackage {
class RenderSettingGrab;
}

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

/// A climber, with a template for each of its roles.
class Character final : public Item {
public:
    static void Describe(Engine::TypeBuilder<Character>& type);

    Character() { _type = ItemType::Character; }

    /// Chooses the voice.
    bool _isFemale = false;
    /// The object registry's name for what plays at the goal.
    std::string _endAnimName = "bAnim01";
    /// For the column modes.
    Engine::Handle<Engine::SceneObject> _speedPrafab;
    Engine::Handle<Engine::SceneObject> _rhythmPrefab;
    Engine::Handle<Engine::SceneObject> _rivalPrefab;
    Engine::Handle<Engine::SceneObject> _showcasePrefab;
    Engine::Handle<Engine::SceneObject> _rivalShowcasePrefab;
};

/// A pair of gloves, whose skin is bound to the bones of whoever wears it.
class Glove final : public Item {
public:
    static void Describe(Engine::TypeBuilder<Glove>& type);

    Glove() { _type = ItemType::Glove; }

    /// Content writes `model:` with a model file, which holds the skin among its bones.
    void SetModel(Engine::Handle<Engine::SceneObject> model);

    bool _isOpenFinger = false;
    Engine::Handle<Engine::SkinnedMeshRenderer> _skinMesh;
    Engine::Handle<Engine::Material> _playerGloveMat;
    Engine::Handle<Engine::Material> _rivalGloveMat;
};

/// Something to wear, made of a template for each anchor that it uses.
class Accessory final : public Item {
public:
    static void Describe(Engine::TypeBuilder<Accessory>& type);

    Accessory() { _type = ItemType::Accessory; }

    /// Authoring aid: sets `_order` from the number in the id.
    void MakeOrder();

    /// The place in the shop.
    int _order = 0;
    Engine::Handle<Engine::SceneObject> _headLeft;
    Engine::Handle<Engine::SceneObject> _headCenter;
    Engine::Handle<Engine::SceneObject> _headRight;
    Engine::Handle<Engine::SceneObject> _backLeft;
    Engine::Handle<Engine::SceneObject> _backCenter;
    Engine::Handle<Engine::SceneObject> _backRight;
    Engine::Handle<Engine::SceneObject> _handLeft;
    Engine::Handle<Engine::SceneObject> _handRight;
};

/// A boost. A plain one is carried into a single climb; a timed one counts for every climb while
/// its persistent timer runs.
class Consumable final : public Item {
public:
    static void Describe(Engine::TypeBuilder<Consumable>& type);

    Consumable() { _type = ItemType::Consumable; }

    bool _isTimerItem = false;
    int _timerId = 0;
    /// Seconds.
    int _activeDuration = 0;
};

/// Raises the player's grade.
class GradeLicense final : public Item {
public:
    static void Describe(Engine::TypeBuilder<GradeLicense>& type);

    GradeLicense() { _type = ItemType::GradeLicense; }

    int _licenseNum = 0;
};

/// Opens an area from the trophy road, and offers its scene as a background for the player's own
/// songs.
class AreaUnlockItem final : public Item {
public:
    /// Owned from the start and first in the list; as a song's choice it means "any".
    static constexpr const char* AnyBackgroundId = "myMusicArea-00";

    static void Describe(Engine::TypeBuilder<AreaUnlockItem>& type);

    AreaUnlockItem() { _type = ItemType::AreaUnlock; }

    GameType _areaType = GameType::Speed;
    /// Both the area's id and the name of its scene.
    std::string _areaId;
    Engine::Handle<RenderSettingGrab> _renderSetting;
};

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
