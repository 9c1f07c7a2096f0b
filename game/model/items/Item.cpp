/*
 * Describes the items to content, sorts the catalogue into lists by kind, and applies the player's
 * training to an item's effects. `Init` fills the shared static lists from `Item::list`, so they
 * are of use only after it has run. Training steps are kept in the player's record under the
 * item's id: `UpgradeBoost` writes them, `GetUpgradeStep` reads them and `GetUpgradedEffect` turns
 * them into magnitudes, while the item itself stays unchanged. A trophy gift pays into the wallet
 * and the inventory, then sets its flag and raises an event.
 */
#include "game/model/items/Item.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/effects/RenderSettingGrab.h"
#include "game/model/IdNumber.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/player/UserData.h"

namespace OrbPackage::Climbing {

namespace {

// Copies in the order of `Item::list`, so a result keeps the catalogue's order unless it is sorted
// afterwards.
template <class Predicate>
Item::List ItemsWhere(Predicate isWanted)
{
    Item::List wanted;
    std::ranges::copy_if(Item::list, std::back_inserter(wanted), isWanted);
    return wanted;
}

Item::List ItemsOfType(ItemType type)
{
    return ItemsWhere([type](const Item* item) { return item->_type == type; });
}

bool IsTimeBoost(Item* item)
{
    const auto* consumable = item->As<Consumable>();
    return consumable && consumable->_isTimerItem;
}

bool IsOnTrophyRoad(const Item* item)
{
    // A cost of 0 keeps an item off the road even if it is marked as unlocked by trophies.
    return item->_unlockWithTrophy && item->_trophyUnlockCost > 0;
}

const PrefClimb::EffectUpgradeValue& TrainingTables()
{
    return PrefClimb::Instance()->_effectUpgradeValue;
}

} // namespace

void Item::Describe(Engine::TypeBuilder<Item>& type)
{
    type.Field("_unlockWithTrophy", &Item::_unlockWithTrophy);
    type.Field("_trophyUnlockCost", &Item::_trophyUnlockCost);
    type.Field("_nameCode", &Item::_nameCode).Names("text");
    type.Field("_descCode", &Item::_descCode).Names("text");
    type.State("_type", &Item::_type);
    type.Field("_boost", &Item::_boost);
    type.Field("_showcaseSpr", &Item::_showcaseSpr);
    type.Field("cost", &Item::cost);
    type.Field("cost2", &Item::cost2);
    type.Field("_isConsumable", &Item::_isConsumable);
}

void Item::Init()
{
    // The base class goes first, so that the filters see the catalogue as it leaves it. The lists
    // are assigned and not appended to, so a second run replaces their contents.
    ModelList::Init();
    characterList = ItemsOfType(ItemType::Character);
    gloveList = ItemsOfType(ItemType::Glove);
    consumableList = ItemsOfType(ItemType::Consumable);
    // A timed consumable is in this list as well as in `consumableList`.
    timeConsumableList = ItemsWhere(IsTimeBoost);
    trophyRewardList = ItemsOfType(ItemType::TrophyReward);
    gradeLicenseList = ItemsOfType(ItemType::GradeLicense);
    areaUnlockList = ItemsOfType(ItemType::AreaUnlock);

    accessoryList = ItemsOfType(ItemType::Accessory);
    // The projection dereferences the cast, which relies on the Accessory tag being carried by
    // objects of that class alone. Accessories with an equal `_order` stay in catalogue order,
    // because the sort is stable.
    std::ranges::stable_sort(accessoryList, {},
                             [](Item* item) { return item->As<Accessory>()->_order; });
    trophyUnlockItemList = ItemsWhere(IsOnTrophyRoad);
    // Lowest cost first; items with the same cost stay in catalogue order.
    std::ranges::stable_sort(trophyUnlockItemList, {},
                             [](const Item* item) { return item->_trophyUnlockCost; });
}

std::vector<EffectOption> Item::GetUpgradedEffect(int offset) const
{
    // A copy, so that the catalogue keeps its base magnitudes. With steps {2, 0} and an offset of
    // 1, the first effect is worked out at step 3 and the second at step 1.
    std::vector<EffectOption> effects = _boost;
    const std::vector<int> steps = GetUpgradeStep();
    for (size_t i = 0; i < effects.size(); ++i) {
        EffectOption& effect = effects[i];
        const int step = steps[i] + offset;
        // Tested before the lookup, so a step past the highest gives the marker and does not reach
        // the table. The table counts from 0: step 3 adds entry 2 alone, not the entries of the
        // steps below it. A step of 0 or less keeps the base magnitude.
        if (step > TrainingTables().GetMaxUpgradeStep(effect.type))
            effect.magnitude = PrefClimb::NoFurtherUpgrade;
        else if (step > 0)
            effect.magnitude += TrainingTables().GetUpgradeValue(effect.type, step - 1);
    }
    return effects;
}

std::vector<int> Item::GetUpgradeStep() const
{
    const auto& records = UserData::Instance()->_upgradeRecordDict;
    std::vector<int> steps;
    // Looks the record up without creating one; an item that was never trained ends up with zeros.
    if (const auto record = records.find(id); record != records.end())
        steps = record->second._upgradeStep;
    // A record holds `MaxEffects` steps once trained, which can be more than the item has effects.
    // Cutting or padding with zeros gives one step for each effect, which `GetUpgradedEffect`
    // needs to index both vectors together.
    steps.resize(_boost.size());
    return steps;
}

void Item::UpgradeBoost(int index) const
{
    auto& records = UserData::Instance()->_upgradeRecordDict;
    // The first training creates the record; later ones get the existing record back, since
    // `try_emplace` does not overwrite.
    UpgradeRecord& record = records.try_emplace(id, UpgradeRecord{id}).first->second;
    // Makes room for any effect an item may have; steps that are added start at 0.
    record._upgradeStep.resize(UpgradeRecord::MaxEffects);

    int& step = record._upgradeStep.at(index);
    // With a highest step of 5, step 4 becomes 5 and step 5 stays there. An index past the item's
    // effects throws in `at` before the step is written.
    step = Engine::Clamp(step + 1, 0, TrainingTables().GetMaxUpgradeStep(_boost.at(index).type));
}

void Character::Describe(Engine::TypeBuilder<Character>& type)
{
    type.Base<Item>();
    type.Field("_isFemale", &Character::_isFemale);
    type.Field("_endAnimName", &Character::_endAnimName);
    type.Field("_speedPrafab", &Character::_speedPrafab);
    type.Field("_rhythmPrefab", &Character::_rhythmPrefab);
    type.Field("_rivalPrefab", &Character::_rivalPrefab);
    type.Field("_showcasePrefab", &Character::_showcasePrefab);
    type.Field("_rivalShowcasePrefab", &Character::_rivalShowcasePrefab);
}

void Glove::Describe(Engine::TypeBuilder<Glove>& type)
{
    type.Base<Item>();
    type.Field("_isOpenFinger", &Glove::_isOpenFinger);
    type.Field("_skinMesh", &Glove::_skinMesh);
    type.Field("_playerGloveMat", &Glove::_playerGloveMat);
    type.Field("_rivalGloveMat", &Glove::_rivalGloveMat);
    type.Setter("model", &Glove::SetModel);
}

void Glove::SetModel(Engine::Handle<Engine::SceneObject> model)
{
    // Written even for a null model, which clears the skin.
    _skinMesh = model ? model->GetInChildren<Engine::SkinnedMeshRenderer>() : nullptr;
}

void Accessory::Describe(Engine::TypeBuilder<Accessory>& type)
{
    type.Base<Item>();
    type.Field("_order", &Accessory::_order);
    type.Field("_headLeft", &Accessory::_headLeft);
    type.Field("_headCenter", &Accessory::_headCenter);
    type.Field("_headRight", &Accessory::_headRight);
    type.Field("_backLeft", &Accessory::_backLeft);
    type.Field("_backCenter", &Accessory::_backCenter);
    type.Field("_backRight", &Accessory::_backRight);
    type.Field("_handLeft", &Accessory::_handLeft);
    type.Field("_handRight", &Accessory::_handRight);
}

void Accessory::MakeOrder()
{
    constexpr int ShopOrder[] = {0, 1, 2, 5, 7, 13, 3, 9, 4, 6, 8, 10, 11, 12, 14, 15};
    // An id for which the lookup finds no place keeps the `_order` that it had.
    _order = PlaceOfIdNumber(id, ShopOrder).value_or(_order);
}

void Consumable::Describe(Engine::TypeBuilder<Consumable>& type)
{
    type.Base<Item>();
    type.Field("_isTimerItem", &Consumable::_isTimerItem);
    type.Field("_timerId", &Consumable::_timerId);
    type.Field("_activeDuration", &Consumable::_activeDuration);
}

void GradeLicense::Describe(Engine::TypeBuilder<GradeLicense>& type)
{
    type.Base<Item>();
    type.Field("_licenseNum", &GradeLicense::_licenseNum);
}

void AreaUnlockItem::Describe(Engine::TypeBuilder<AreaUnlockItem>& type)
{
    type.Base<Item>();
    type.Field("_areaType", &AreaUnlockItem::_areaType);
    type.Field("_areaId", &AreaUnlockItem::_areaId);
    type.Field("_renderSetting", &AreaUnlockItem::_renderSetting);
}

void TrophyGift::ItemNumPair::Describe(Engine::TypeBuilder<ItemNumPair>& type)
{
    // Ties the id to the `item` name check, which `RegisterItems` defines through `Item::Find`.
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

// Sets the flag but does not read it, so each call pays in full.
void TrophyGift::GetTrophyReward() const
{
    Wallet::Instance()->AddCredit(_giftReward);
    // The typed lookup lets consumables alone into the inventory; an id of another kind, or an
    // unknown one, is passed over.
    for (const ItemNumPair& gift : _giftItems)
        if (Item::Find<Consumable>(gift._id))
            UserData::Instance()->AppendToInventory(gift._id, gift._amount);
    Flag::Instance()->SetFlag(id, 1);
    // Raised last, so that listeners find the wallet, the inventory and the flag already updated.
    GameState::Instance()->_onTrophyRewardGetted.Raise();
}

std::string TrophyGift::GetString() const
{
    std::string text = Cost::ToStringList(", ", false, false, _giftReward);
    // The line break parts the currencies from the items, so a gift without currencies starts
    // directly with its items.
    if (!_giftReward.empty())
        text += " \n";

    std::vector<std::string> items;
    // Each known item becomes its localized name and amount, as in "Name 2, Name 3"; an unknown id
    // is left out.
    for (const ItemNumPair& gift : _giftItems)
        if (const Item* item = Item::Find(gift._id))
            items.push_back(
                Engine::Format("{0} {1}", Localization::Get(item->_nameCode), gift._amount));
    return text + Engine::Text::Join(items, ", ");
}

} // namespace OrbPackage::Climbing
