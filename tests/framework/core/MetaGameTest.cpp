/*
 * Runs the wallet, flags, missions and day pass against one in-memory player and checks both their
 * answers and the data they leave behind. The services reach the player through interfaces that
 * return references to its fields, so a test can read the outcome straight from those fields.
 */
#include "engine/base/Clock.h"
#include "framework/RegisterFramework.h"
#include "framework/core/data/Pref.h"
#include "framework/core/meta/Flag.h"
#include "framework/core/meta/Mission.h"
#include "framework/core/meta/Wallet.h"
#include "framework/services/localization/Localization.h"
#include "tests/support/EngineTest.h"

namespace OrbPackage {
namespace {

using enum CostType;

struct Player final : Engine::Object, IWallet, IFlag, IMission, IDayPass {
    ObservableLong& Point() override { return coins; }
    ObservableLong& Point2() override { return trophies; }
    ObservableLong& CashPoint() override { return gems; }
    std::vector<FlagEntity>& FlagArray() override { return flags; }
    std::map<std::string, MissionState>& MissionDict() override { return missions; }
    ObservableDouble& RecentDate() override { return date; }

    ObservableLong coins, trophies, gems;
    std::vector<FlagEntity> flags;
    std::map<std::string, MissionState> missions;
    ObservableDouble date;
};

class MetaGame : public Testing::EngineTest {
protected:
    // The services are static but the player belongs to the fixture, which googletest builds anew
    // for each test. They must therefore be given the new player each time, or they would still
    // work on one that is gone.
    void SetUp() override
    {
        EngineTest::SetUp();
        RegisterFramework();
        Flag::Instance()->Init(&player);
        Mission::Init(&player);
        DayPass::Init(&player);
    }

    Player player;
};

TEST_F(MetaGame, TheWalletPaysAllOrNothing)
{
    Wallet wallet(&player);
    wallet.AddCredit({{Point, 150}, {CashPoint, 3}, {RewardAd, 9}});

    // The 100 coins could be paid but 5 gems out of 3 could not, so neither is taken; the coins
    // are still 150 below.
    EXPECT_FALSE(wallet.ConsumeCredit({{Point, 100}, {CashPoint, 5}}));
    EXPECT_FALSE(wallet.ConsumeCredit({{Point, 100}, Cost::RewardAd}));
    EXPECT_FALSE(wallet.ConsumeCredit(None, 0));
    // Both amounts are short here, and the answer is the gems although the coins are listed first.
    EXPECT_EQ(wallet.GetLackCostType({{Point, 999}, {CashPoint, 5}}), CashPoint);
    // Having exactly the price is enough, and Free is the answer when no currency is short.
    EXPECT_EQ(wallet.GetLackCostType({{Point, 150}, Cost::NotAvailable}), Free);
    EXPECT_EQ(player.coins.Value(), 150);

    // None and Free do not block a list that can otherwise be paid, though None alone is refused
    // above.
    EXPECT_TRUE(wallet.ConsumeCredit({{Point, 100}, {CashPoint, 3}, Cost::None, Cost::Free}));
    EXPECT_EQ(player.coins.Value(), 50);
    EXPECT_EQ(player.gems.Value(), 0);
    EXPECT_FALSE(Wallet().ConsumeCredit(Free, 0));
}

TEST_F(MetaGame, APriceReadsAsWordsOrWithAnIcon)
{
    WriteContent("Pref/Settings.yaml", "{asset: PrefOrbPackage, textMeshSpriteName: Icons, "
                                       "pointTextMeshName: coin, freeName: free}");
    PrefBase::OnLoad();
    Localization::Set("english", {{"costPoint", "Coins"}, {"free", "Free"}});

    // The product is 1234.5, which reads 1,234 in full and 1.2K when shortened.
    const Cost price = Cost{Point, 2469} * 0.5f;
    EXPECT_EQ(Cost::ToStringList(" / ", false, false, {price, Cost::Free}), "Coins 1,234 / Free");
    EXPECT_EQ(price.ToString(true, true), "<sprite=\"Icons\" name=coin>1.2K");
}

TEST_F(MetaGame, AFlagExistsWhileItIsNotZeroAndGuardsAButton)
{
    const auto* button =
        Spawn("FlagButton: {flagName: tip, enableCondition: Above, num: 2}")->Get<FlagButton>();
    Flag::Instance()->SetFlag("tip", 1);
    EXPECT_FALSE(button->ConditionCheck());
    Flag::Instance()->SetFlag("other", 5);
    Flag::Instance()->SetFlag("tip", 2);
    // Above includes the number itself: 1 fails against 2, but 2 passes.
    EXPECT_TRUE(button->ConditionCheck());

    // Writing zero removes the entry instead of storing it, so only the other flag is left.
    Flag::Instance()->SetFlag("tip", 0);
    ASSERT_EQ(player.flags.size(), 1u);
    EXPECT_EQ(player.flags[0].key, "other");
}

TEST_F(MetaGame, AMissionCompletesOnceAndPaysOnce)
{
    WriteContent("Model/Climb.yaml", "{asset: MissionEntity, id: climb, completeStep: 3}");
    ModelListBase::OnLoad();
    int completions = 0;
    Mission::OnComplete.Add(&player, [&](MissionEntity*) { ++completions; });

    EXPECT_FALSE(Mission::SetRewardGetFlag("climb"));
    EXPECT_FALSE(Mission::IncreaseStep("climb", 2));
    // Steps go 2 + 5 = 7, past the 3 needed, and only the call that crosses the goal returns true.
    // The next call returns false and leaves the count at 7.
    EXPECT_TRUE(Mission::IncreaseStep("climb", 5));
    EXPECT_FALSE(Mission::IncreaseStep("climb", 1));
    EXPECT_EQ(Mission::GetCurrentStep("climb"), 7);
    EXPECT_EQ(completions, 1);

    EXPECT_TRUE(Mission::SetRewardGetFlag("climb"));
    EXPECT_FALSE(Mission::SetRewardGetFlag("climb"));
    EXPECT_EQ(Mission::GetMissionState("climb"), Mission::RewardTaken);
    // The reset also clears the mark that the reward was taken.
    Mission::ResetStep("climb");
    EXPECT_FALSE(Mission::IsRewardGetted("climb"));
    EXPECT_THROW(Mission::IncreaseStep("unknown", 1), std::out_of_range);
}

TEST_F(MetaGame, ADayPassesAtMidnightAndNeverBackwards)
{
    // Midnight depends on the local zone; with UTC, whole multiples of 86,400 seconds are
    // midnights.
    setenv("TZ", "UTC", 1);
    tzset();
    constexpr double Day = 86'400;
    constexpr double Midnight = 20'000 * Day;
    int days = 0;
    DayPass::OnDayPass.Add(&player, [&](int passed) { days = passed; });
    const auto daysReportedAt = [&](double seconds) {
        Engine::Clock::SetWallSeconds(seconds);
        // Without a reported pass the result must be 0, since days still holds the count of the
        // last one.
        return DayPass::CheckAndUpdateDayPass() ? days : 0;
    };

    // This first call only sets the day from which the later ones count.
    daysReportedAt(Midnight - 60);
    EXPECT_EQ(daysReportedAt(Midnight + 60), 1);
    EXPECT_EQ(daysReportedAt(Midnight + Day - 60), 0);
    EXPECT_EQ(daysReportedAt(Midnight - Day), 0);
    // Counts from day 20,000, the last one accepted. Had the step back to day 19,999 been stored,
    // the answer would be 3.
    EXPECT_EQ(daysReportedAt(Midnight + 2 * Day), 2);
}

} // namespace
} // namespace OrbPackage
