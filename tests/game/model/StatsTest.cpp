/*
 * Checks how the player's stats, carried consumables and fever stage follow from the balance
 * values, and how effects are put into words. The tests of stats, slots and fever write the
 * balance fields they depend on first, so that their expected numbers follow from the test itself.
 * They then act through the player and the item, and read the outcome from the player, the record
 * or the item.
 */
#include "framework/services/localization/Localization.h"
#include "tests/support/ModelTest.h"

namespace OrbPackage::Climbing {
namespace {

using testing::ElementsAre;
using enum EffectType;

using Stats = Testing::ModelTest;

TEST_F(Stats, TrainingRaisesAnEffectUpToItsHighestStep)
{
    Balance()._strength = 10;
    Balance()._effectUpgradeValue._strength = {0.5f, 1.25f, 2};
    // Three values but only two costs: the costs set the limit, so the third upgrade below changes
    // nothing and the step stays at 2.
    Balance()._effectUpgradeValue._strengthCost.resize(2);
    Item& glove = *Item::Find("gv02");
    glove._boost = {{RatioOfCoin, BoostType::AddPercent, 0.25f}, {Strength, BoostType::Add, 1}};

    EXPECT_EQ(Player().GetFinalStat(Strength), 10);
    Player().UseGlove(glove.id);
    EXPECT_EQ(Player().GetFinalStat(RatioOfCoin), 1.25f);
    glove.UpgradeBoost(1);
    // 10 from the balance, 1 from the boost and 0.5 from the first step. The next line looks one
    // step ahead: 1 + 1.25 = 2.25.
    EXPECT_EQ(Player().GetFinalStat(Strength), 11.5f);
    EXPECT_EQ(glove.GetUpgradedEffect(1)[1].magnitude, 2.25f);

    glove.UpgradeBoost(1);
    glove.UpgradeBoost(1);
    EXPECT_THAT(glove.GetUpgradeStep(), ElementsAre(0, 2));
    EXPECT_EQ(glove.GetUpgradedEffect(1)[1].magnitude, PrefClimb::NoFurtherUpgrade);
}

TEST_F(Stats, OnlyConsumablesInStockAreCarriedAndOnlyInSlots)
{
    Record().AppendToInventory("bs01", 2);
    // The second bs01 is already carried and takes nothing more from the stock, which falls from 2
    // to 1.
    for (const char* id : {"bs01", "bs01", "bs02"})
        Player().UseConsumableItem(id, true);
    EXPECT_EQ(Record().GetInventoryProperty("bs01")._quantity, 1);
    EXPECT_FALSE(Player().HasConsumableItem("bs02"));

    Player().UseConsumableItem("bs03", false);
    Player().UseConsumableItem("bs04", false);
    // A fraction of a slot holds nothing: bs01 and bs03 fill two slots, and bs04, added last, is
    // dropped.
    Balance()._itemSlot = 2.9f;
    Player().UseCharacter("ch01");
    EXPECT_TRUE(Player().HasConsumableItem("bs03"));
    EXPECT_FALSE(Player().HasConsumableItem("bs04"));
}

TEST_F(Stats, TheFeverStageIsAnnouncedOnlyWhenItChanges)
{
    Balance()._feverModeReqStep = {10, 30, 60};
    std::vector<int> heard;
    Player()._feverModeStep.Add(&Player(), [&](int step) { heard.push_back(step); });
    // A step counts from its own value on: 59 is still stage 2 and 60 is stage 3. The repeated 10
    // and the 99 leave the stage as it was.
    for (int combo : {9, 10, 10, 59, 60, 99, 0})
        Player().SetFeverCombo(combo);
    EXPECT_THAT(heard, ElementsAre(0, 1, 2, 3, 0));
}

TEST_F(Stats, EffectsReadInThePlayersUnits)
{
    Localization::SetLanguage("english");
    const auto effect = [](EffectType type, float magnitude) {
        return EffectOption{type, BoostType::Add, magnitude};
    };
    EXPECT_EQ(effect(Strength, 0.25f).ToString(), "Power +25");
    EXPECT_EQ(effect(RatioOfCoin, 0.15f).ToShortDesc(), "Coins +15%");
    EXPECT_EQ(effect(LengthOfStunTime, -0.2f).ToValueString(), "-0.2");
    // The sentence says "sooner", so the number loses its minus sign here.
    EXPECT_EQ(effect(LengthOfStunTime, -0.2f).ToFullDesc(true),
              "<sprite name=s1>Recover 0.2 s sooner after a slip");
    EXPECT_EQ(EffectOption::None.ToFullDesc(true), "");
}

} // namespace
} // namespace OrbPackage::Climbing
