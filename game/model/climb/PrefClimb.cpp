/*
 * Gives the balance values their names for the type builder and answers lookups on them by stat or
 * by combo. The training queries for a single value, a single cost and the highest step all go
 * through two switches that pick a stat's list, so a stat without a case there behaves as one that
 * cannot be trained. GetStandardStat supplies the base that item effects in GameState build on.
 * The lookups are const and leave the tables as they are.
 */
#include "game/model/climb/PrefClimb.h"

#include "engine/content/TypeBuilder.h"
#include "framework/core/util/NumberExtensions.h"

namespace OrbPackage::Climbing {

// Pairs each name with its member. A new stat needs both a value list and a cost list here, and a
// case in each of the two list getters below.
void PrefClimb::EffectUpgradeValue::Describe(Engine::TypeBuilder<EffectUpgradeValue>& type)
{
    type.Field("_strength", &EffectUpgradeValue::_strength);
    type.Field("_lengthOfStunTime", &EffectUpgradeValue::_lengthOfStunTime);
    type.Field("_resistToShock", &EffectUpgradeValue::_resistToShock);
    type.Field("_lengthOfFeverTime", &EffectUpgradeValue::_lengthOfFeverTime);
    type.Field("_ratioOfCoin", &EffectUpgradeValue::_ratioOfCoin);
    type.Field("_ratioOfTrophy", &EffectUpgradeValue::_ratioOfTrophy);
    type.Field("_ratioOfScore", &EffectUpgradeValue::_ratioOfScore);
    type.Field("_itemSlot", &EffectUpgradeValue::_itemSlot);
    // The cost lists run parallel to the value lists above: the same index in both stands for the
    // same training step.
    type.Field("_strengthCost", &EffectUpgradeValue::_strengthCost);
    type.Field("_lengthOfStunTimeCost", &EffectUpgradeValue::_lengthOfStunTimeCost);
    type.Field("_resistToShockCost", &EffectUpgradeValue::_resistToShockCost);
    type.Field("_lengthOfFeverTimeCost", &EffectUpgradeValue::_lengthOfFeverTimeCost);
    type.Field("_ratioOfCoinCost", &EffectUpgradeValue::_ratioOfCoinCost);
    type.Field("_ratioOfTrophyCost", &EffectUpgradeValue::_ratioOfTrophyCost);
    type.Field("_ratioOfScoreCost", &EffectUpgradeValue::_ratioOfScoreCost);
    type.Field("_itemSlotCost", &EffectUpgradeValue::_itemSlotCost);
}

const std::vector<float>& PrefClimb::EffectUpgradeValue::GetUpgradeValueList(EffectType type) const
{
    // The function returns a reference, so the empty list has to outlive the call. A local vector
    // would leave the caller with a dangling reference.
    static const std::vector<float> none;
    switch (type) {
    case EffectType::Strength:
        return _strength;
    case EffectType::LengthOfStunTime:
        return _lengthOfStunTime;
    case EffectType::ResistToShock:
        return _resistToShock;
    case EffectType::LengthOfFeverTime:
        return _lengthOfFeverTime;
    case EffectType::RatioOfCoin:
        return _ratioOfCoin;
    case EffectType::RatioOfTrophy:
        return _ratioOfTrophy;
    case EffectType::RatioOfScore:
        return _ratioOfScore;
    case EffectType::ItemSlot:
        return _itemSlot;
    default:
        return none;
    }
}

// Must handle the same stats as GetUpgradeValueList. A stat found in only one of them would have a
// bonus without a price, or a price without a bonus.
const std::vector<Cost>& PrefClimb::EffectUpgradeValue::GetUpgradeCostList(EffectType type) const
{
    static const std::vector<Cost> none;
    switch (type) {
    case EffectType::Strength:
        return _strengthCost;
    case EffectType::LengthOfStunTime:
        return _lengthOfStunTimeCost;
    case EffectType::ResistToShock:
        return _resistToShockCost;
    case EffectType::LengthOfFeverTime:
        return _lengthOfFeverTimeCost;
    case EffectType::RatioOfCoin:
        return _ratioOfCoinCost;
    case EffectType::RatioOfTrophy:
        return _ratioOfTrophyCost;
    case EffectType::RatioOfScore:
        return _ratioOfScoreCost;
    case EffectType::ItemSlot:
        return _itemSlotCost;
    default:
        return none;
    }
}

// Steps count from 0 and each entry is a whole bonus, not an increase. With values of 0.1 and
// 0.25, step 0 gives 0.1, step 1 gives 0.25 and not 0.35, and step 2 gives NoFurtherUpgrade.
// Compare the result with that constant before adding it to a stat, because -100 would otherwise
// count as a huge penalty.
float PrefClimb::EffectUpgradeValue::GetUpgradeValue(EffectType type, int upgradeStep) const
{
    const std::vector<float>& values = GetUpgradeValueList(type);
    // The range check has to come first, since indexing a vector past its end is undefined
    // behaviour.
    return IntExtension::IsInRange(upgradeStep, values) ? values[upgradeStep] : NoFurtherUpgrade;
}

// For a player with two steps trained, index 2 holds the price of the next one, while the bonus
// already earned is at index 1 of the values. A stat with no costs gives NotAvailable even for
// step 0.
Cost PrefClimb::EffectUpgradeValue::GetUpgradeCost(EffectType type, int upgradeStep) const
{
    const std::vector<Cost>& costs = GetUpgradeCostList(type);
    return IntExtension::IsInRange(upgradeStep, costs) ? costs[upgradeStep] : Cost::NotAvailable;
}

int PrefClimb::EffectUpgradeValue::GetMaxUpgradeStep(EffectType type) const
{
    // The cost list alone sets the limit: three prices mean three steps. The value list therefore
    // needs at least as many entries, or a step could be priced while GetUpgradeValue returns
    // NoFurtherUpgrade for it. A stat with no list gives 0.
    return static_cast<int>(GetUpgradeCostList(type).size());
}

// Each name repeats its member's spelling exactly, including forms such as _missPanaltyPower and
// _rockThrowMinInerval. When a member is renamed, its string is a separate decision, because the
// string is what the builder is given to identify the field.
void PrefClimb::Describe(Engine::TypeBuilder<PrefClimb>& type)
{
    type.Field("_atlas", &PrefClimb::_atlas);
    type.Field("_strength", &PrefClimb::_strength);
    type.Field("_lengthOfStunTime", &PrefClimb::_lengthOfStunTime);
    type.Field("_resistToShock", &PrefClimb::_resistToShock);
    type.Field("_lengthOfFeverTime", &PrefClimb::_lengthOfFeverTime);
    // Coin fever has no EffectType of its own, so GetStandardStat cannot return this value.
    // GameStart reads it directly and adds the player's gain in ordinary fever length.
    type.Field("_lengthOfCoinFeverTime", &PrefClimb::_lengthOfCoinFeverTime);
    type.Field("_ratioOfCoin", &PrefClimb::_ratioOfCoin);
    type.Field("_ratioOfTrophy", &PrefClimb::_ratioOfTrophy);
    type.Field("_ratioOfScore", &PrefClimb::_ratioOfScore);
    type.Field("_itemSlot", &PrefClimb::_itemSlot);
    type.Field("_perfectJudgeTime", &PrefClimb::_perfectJudgeTime);
    type.Field("_perfectJudgeTimeRythm", &PrefClimb::_perfectJudgeTimeRythm);
    type.Field("_powDecreaseSpeed", &PrefClimb::_powDecreaseSpeed);
    type.Field("_powIncreaseCorrect", &PrefClimb::_powIncreaseCorrect);
    type.Field("_powItemAdd", &PrefClimb::_powItemAdd);
    type.Field("_powItemInterval", &PrefClimb::_powItemInterval);
    type.Field("_feverModeReqStep", &PrefClimb::_feverModeReqStep);
    type.Field("_powItemIntervalInRhythm", &PrefClimb::_powItemIntervalInRhythm);
    type.Field("_maxAccessoryNum", &PrefClimb::_maxAccessoryNum);
    type.Field("_coinItemAdd", &PrefClimb::_coinItemAdd);
    type.Field("_coinItemInterval", &PrefClimb::_coinItemInterval);
    type.Field("_coinItemIntervalInRhythm", &PrefClimb::_coinItemIntervalInRhythm);
    type.Field("_trophyItemAdd", &PrefClimb::_trophyItemAdd);
    type.Field("_trophyItemInterval", &PrefClimb::_trophyItemInterval);
    type.Field("_trophyItemOnCheckPoint", &PrefClimb::_trophyItemOnCheckPoint);
    type.Field("_missPanaltyPower", &PrefClimb::_missPanaltyPower);
    type.Field("_playerFallDist", &PrefClimb::_playerFallDist);
    type.Field("_infinityLimitPeriod", &PrefClimb::_infinityLimitPeriod);
    type.Field("_infinityLimitBlockPassDelay", &PrefClimb::_infinityLimitBlockPassDelay);
    type.Field("_itemFeverInterval", &PrefClimb::_itemFeverInterval);
    type.Field("_feverEndMessageTime", &PrefClimb::_feverEndMessageTime);
    type.Field("_onlineMatchFee", &PrefClimb::_onlineMatchFee);
    type.Field("_onlineMatchFeeShowcase", &PrefClimb::_onlineMatchFeeShowcase);
    type.Field("_addDistPerGameFeeIncrease", &PrefClimb::_addDistPerGameFeeIncrease);
    type.Field("_rockFallWarnDist", &PrefClimb::_rockFallWarnDist);
    type.Field("_rockThrowMinInerval", &PrefClimb::_rockThrowMinInerval);
    type.Field("_crackedHolderDestroyTime", &PrefClimb::_crackedHolderDestroyTime);
    type.Field("_rhythmPreOpenArea", &PrefClimb::_rhythmPreOpenArea);
    type.Field("_videoAdReward", &PrefClimb::_videoAdReward);
    type.Field("_continueCost", &PrefClimb::_continueCost);
    // This name has no leading underscore, and neither does its member.
    type.Field("comboScoreBonus", &PrefClimb::comboScoreBonus);
    type.Field("_infinityElevatorScore", &PrefClimb::_infinityElevatorScore);
    type.Field("_infinityElevatorStep", &PrefClimb::_infinityElevatorStep);
    type.Field("_infinityElevatorCost", &PrefClimb::_infinityElevatorCost);
    type.Field("_luckyWheelReward", &PrefClimb::_luckyWheelReward);
    type.Field("_luckyWheelRechargePerDay", &PrefClimb::_luckyWheelRechargePerDay);
    type.Field("_luckWheelRewardAdRechargePerDay", &PrefClimb::_luckWheelRewardAdRechargePerDay);
    type.Field("_randomBoxReward", &PrefClimb::_randomBoxReward);
    type.Field("_randomBoxRechargePerDay", &PrefClimb::_randomBoxRechargePerDay);
    type.Field("_randomBoxRewardAdRechargePerDay", &PrefClimb::_randomBoxRewardAdRechargePerDay);
    // A nested table, whose own fields are named by EffectUpgradeValue::Describe.
    type.Field("_effectUpgradeValue", &PrefClimb::_effectUpgradeValue);
}

// Each Range here is a pair and not an interval: min is the combo needed and max is the multiplier
// it earns. With pairs (10, 1.5) and (30, 2), a combo of 9 gives 1, 10 gives 1.5 and 45 gives 2.
float PrefClimb::ComboMultiplier(int combo) const
{
    // Starting from 1 leaves the score unchanged when the table is empty or the combo is below
    // every threshold.
    float multiplier = 1;
    // The loop does not stop at the first match, so the last entry reached wins. Entries must be
    // in ascending order of min: with (30, 2) placed before (10, 1.5), a combo of 45 would give
    // 1.5.
    for (const Range& bonus : comboScoreBonus)
        if (static_cast<float>(combo) >= bonus.min)
            multiplier = bonus.max;
    return multiplier;
}

// GetEffectMagnitude uses this both as the starting point of a stat and as the base for each
// item's adjustment. A new stat therefore needs a case here as well as a line in GetEffectStruct.
float PrefClimb::GetStandardStat(EffectType type) const
{
    switch (type) {
    case EffectType::Strength:
        return _strength;
    case EffectType::LengthOfStunTime:
        return _lengthOfStunTime;
    case EffectType::ResistToShock:
        return _resistToShock;
    case EffectType::LengthOfFeverTime:
        return _lengthOfFeverTime;
    case EffectType::RatioOfCoin:
        return _ratioOfCoin;
    case EffectType::RatioOfTrophy:
        return _ratioOfTrophy;
    case EffectType::RatioOfScore:
        return _ratioOfScore;
    case EffectType::ItemSlot:
        return _itemSlot;
    default:
        // A type without a standard starts from 0, so what it ends up with comes from item effects
        // alone.
        return 0;
    }
}

} // namespace OrbPackage::Climbing
