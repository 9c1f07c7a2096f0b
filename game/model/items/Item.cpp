#include "game/model/items/Item.h"

#include "engine/content/TypeBuilder.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/items/Accessory.h"
#include "game/model/items/Consumable.h"
#include "game/model/player/UserData.h"

namespace OrbPackage::Climbing {

namespace {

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
    ModelList::Init();
    characterList = ItemsOfType(ItemType::Character);
    gloveList = ItemsOfType(ItemType::Glove);
    consumableList = ItemsOfType(ItemType::Consumable);
    timeConsumableList = ItemsWhere(IsTimeBoost);
    trophyRewardList = ItemsOfType(ItemType::TrophyReward);
    gradeLicenseList = ItemsOfType(ItemType::GradeLicense);
    areaUnlockList = ItemsOfType(ItemType::AreaUnlock);

    accessoryList = ItemsOfType(ItemType::Accessory);
    std::ranges::stable_sort(accessoryList, {},
                             [](Item* item) { return item->As<Accessory>()->_order; });
    trophyUnlockItemList = ItemsWhere(IsOnTrophyRoad);
    std::ranges::stable_sort(trophyUnlockItemList, {},
                             [](const Item* item) { return item->_trophyUnlockCost; });
}

std::vector<EffectOption> Item::GetUpgradedEffect(int offset) const
{
    std::vector<EffectOption> effects = _boost;
    const std::vector<int> steps = GetUpgradeStep();
    for (size_t i = 0; i < effects.size(); ++i) {
        EffectOption& effect = effects[i];
        const int step = steps[i] + offset;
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
    if (const auto record = records.find(id); record != records.end())
        steps = record->second._upgradeStep;
    steps.resize(_boost.size());
    return steps;
}

void Item::UpgradeBoost(int index) const
{
    auto& records = UserData::Instance()->_upgradeRecordDict;
    UpgradeRecord& record = records.try_emplace(id, UpgradeRecord{id}).first->second;
    record._upgradeStep.resize(UpgradeRecord::MaxEffects);

    int& step = record._upgradeStep.at(index);
    step = Engine::Clamp(step + 1, 0, TrainingTables().GetMaxUpgradeStep(_boost.at(index).type));
}

} // namespace OrbPackage::Climbing
