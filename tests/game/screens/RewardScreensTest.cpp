/*
 * Opens the reward screens and checks that each prize is paid once, whether the player waits, taps
 * again or leaves early. Holdings is the measure for the wheel and the box: a test takes one
 * before the draw, adds a prize with With and compares the result with the holdings afterwards.
 * Open gives a screen time to settle, and Leave closes everything at once, as a player would who
 * does not wait. The last tests cover the advertisement ladder and the trophy road, where flags
 * remember what has been taken.
 */
#include "framework/core/meta/Flag.h"
#include "framework/core/meta/Wallet.h"
#include "framework/services/ads/AdHandler.h"
#include "framework/services/audio/Audio.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/menu/MenuManager.h"
#include "game/model/items/Item.h"
#include "game/model/player/UserData.h"
#include "game/screens/play/notices/Notice.h"
#include "game/screens/play/rewards/DailyDraw.h"
#include "game/screens/play/rewards/UIRewardAds.h"
#include "game/screens/play/rewards/UITrophyReward.h"
#include "tests/support/ServicesTest.h"

#include <cmath>

namespace OrbPackage::Climbing {
namespace {

using Engine::SceneObject;

/// What the record holds of everything that a prize can pay.
struct Holdings {
    std::int64_t coins = 0, trophies = 0, gems = 0;
    std::map<std::string, int> items;

    static Holdings Now()
    {
        const UserData& record = *UserData::Instance();
        Holdings now{record._point.Value(), record._point2.Value(), record._cashPoint.Value(), {}};
        for (const Item* boost : Item::consumableList)
            now.items[boost->id] = record.GetInventoryProperty(boost->id)._quantity;
        return now;
    }

    /// This holding with the prize added.
    Holdings With(const RandomReward& prize) const
    {
        // Works on a copy, so that one holding from before a draw can be tried with many prizes.
        Holdings after = *this;
        const std::int64_t amount = prize._rewardCost._cost;
        switch (prize._rewardCost._type) {
        case CostType::Point:
            after.coins += amount;
            break;
        case CostType::Point2:
            after.trophies += amount;
            break;
        case CostType::CashPoint:
            after.gems += amount;
            break;
        // A prize of another cost type leaves the three balances as they are; it may still bring
        // an item.
        default:
            break;
        }
        // A prize without a known boost must not touch the map. The index operator would add a new
        // key, and the comparison with real holdings would then fail.
        if (after.items.contains(prize._item))
            after.items[prize._item] += prize._quantity;
        return after;
    }

    // Compares the balances and all boosts together, so a payment too many fails as surely as one
    // that is missing.
    bool operator==(const Holdings&) const = default;
};

/// The real reward screens, opened in a bare lobby.
class RewardScreens : public Testing::ServicesTest {
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        Audio::Init();
        Localization::SetLanguage("english");
    }

    static void WaitForAdvertisements()
    {
        AdHandler::Initialize();
        ASSERT_TRUE(RunUntil(&RewardAds::IsReady));
    }

    // Gives the component of type T once the screen has had 0.6 seconds to open. The screen must
    // contain one, because the result is dereferenced.
    template <class T>
    static T& Open(const char* screen)
    {
        Screens().OpenMenu(screen);
        RunFor(0.6f);
        return *Engine::FindComponent<T>();
    }

    static void Leave() { Screens().DisableAllMenuInPool(); }

    static MenuManager& Screens() { return *MenuManager::Instance(); }
    static SceneObject& Named(const char* name) { return *Screens().Owner().FindDescendant(name); }
    static bool IsOpen(const char* screen) { return Screens().FindMenuFromActived(screen); }
};

TEST_F(RewardScreens, TheWheelsSectorIsTheOneUnderThePointer)
{
    // Eight sectors of 45 degrees each, with a border belonging to the sector that begins there.
    // Angles outside one turn are wrapped: -0.1 is 359.9 and so sector 7, and 765 is two turns and
    // 45 degrees, so sector 1.
    const struct {
        float degrees;
        int sector;
    } cases[] = {{0, 0}, {44.9f, 0}, {45, 1}, {359.9f, 7}, {-0.1f, 7}, {765, 1}};
    for (const auto& [degrees, sector] : cases)
        EXPECT_EQ(UILuckyWheel::SectorAt(degrees), sector) << degrees;
}

TEST_F(RewardScreens, AWheelPaysTheSectorWhereItStopsAlsoWhenLeftWhileItTurns)
{
    for (const bool leaveEarly : {false, true}) {
        SCOPED_TRACE(leaveEarly ? "left" : "watched");
        Record()._luckyWheelAvailableCount = 1;
        Record()._luckyWheelRewardAdAvailableCount = 0;
        const Holdings before = Holdings::Now();
        UILuckyWheel& wheel = Open<UILuckyWheel>("menuLuckyWheel");
        wheel.OnButtonSpin();
        // The second press must neither start another spin nor take the count below 0. There is
        // one free spin and none for an advertisement.
        wheel.OnButtonSpin();
        // After one second the wheel still turns; eight are enough for it to stop and for the
        // notice to open.
        RunFor(leaveEarly ? 1 : 8);
        if (leaveEarly)
            Leave();

        // The angle is read after the screen was left, too. Leaving must therefore have put the
        // wheel where it was going to stop, or the sector would not match what was paid.
        const int sector = UILuckyWheel::SectorAt(Named("Turning").LocalEuler().z);
        EXPECT_EQ(Holdings::Now(), before.With(Balance()._luckyWheelReward.at(sector)));
        EXPECT_EQ(Record()._luckyWheelAvailableCount, 0);
        EXPECT_NE(Record()._recentLuckyWheelTime, 0);
        EXPECT_EQ(IsOpen("modalRandomReward"), !leaveEarly);
        if (!leaveEarly) {
            const float highlight = Named("Selected").LocalEuler().z;
            // The highlight turns against the sectors, so the two angles must cancel up to whole
            // turns. For sector 3, 225 + 135 = 360, and the remainder is 0.
            EXPECT_NEAR(std::remainder(highlight + sector * 45.0f, 360.0f), 0, 0.01f);
            Screens().FindMenuFromActived<ModalRandomReward>()->OnButtonClose();
            RunFor(1);
        }
        // Neither way of ending a spin may leave this flag set.
        EXPECT_FALSE(State()._focusedActionActived);
        Leave();
        RunFor(1);
    }
}

TEST_F(RewardScreens, TapsDuringAnAdvertisementForASpinAskForNoSecondOne)
{
    WaitForAdvertisements();
    Record()._luckyWheelAvailableCount = 0;
    Record()._luckyWheelRewardAdAvailableCount = 2;
    const Holdings before = Holdings::Now();
    UILuckyWheel& wheel = Open<UILuckyWheel>("menuLuckyWheel");
    // Two frames pass between the taps, so the later ones arrive when the advertisement has
    // already been asked for.
    for (int tap = 0; tap < 3; ++tap) {
        wheel.OnButtonSpin();
        RunFrames(2);
    }
    EXPECT_EQ(Engine::FindComponents<AdCard>().size(), 1u);
    RunFor(12);

    const int sector = UILuckyWheel::SectorAt(Named("Turning").LocalEuler().z);
    EXPECT_EQ(Holdings::Now(), before.With(Balance()._luckyWheelReward.at(sector)));
    // One of the two advertisement spins is used, although there were three taps.
    EXPECT_EQ(Record()._luckyWheelRewardAdAvailableCount, 1);
}

TEST_F(RewardScreens, TheBoxPaysOnePrizeAfterItsOpeningOrAtOnceWhenLeft)
{
    for (const bool leaveEarly : {false, true}) {
        SCOPED_TRACE(leaveEarly ? "left" : "watched");
        Record()._randomBoxAvailableCount = 1;
        Record()._randomBoxRewardAdAvailableCount = 0;
        const Holdings before = Holdings::Now();
        UIRandomBox& box = Open<UIRandomBox>("menuRandomBox");
        box.OnButtonOpen();
        // The player leaves, or waits on, shortly before the box has opened. Nothing may be paid
        // up to here.
        RunFor(1.2f);
        EXPECT_EQ(Holdings::Now(), before) << "the box is still opening";
        if (leaveEarly)
            Leave();
        else
            RunFor(0.5f);

        const Holdings after = Holdings::Now();
        // The draw is random, so the test looks for the prize that leads from the old holdings to
        // the new. Exactly one must fit: none would mean a missing or double payment. The table
        // must not hold two equal prizes, as both would fit.
        EXPECT_EQ(std::ranges::count_if(
                      Balance()._randomBoxReward,
                      [&](const RandomReward& prize) { return before.With(prize) == after; }),
                  1);
        EXPECT_EQ(Record()._randomBoxAvailableCount, 0);
        EXPECT_EQ(IsOpen("modalRandomReward"), !leaveEarly);
        Leave();
        RunFor(1);
        EXPECT_FALSE(State()._focusedActionActived);
    }
}

TEST_F(RewardScreens, ANoticeRunsItsCallbackOnceHoweverOftenItIsClosed)
{
    int calls = 0;
    Notice::Show<ModalRandomReward>("modalRandomReward", Balance()._randomBoxReward.front(),
                                    [&] { ++calls; });
    Notice::Show<ModalTrophyReward>("modalTrophyReward", *Item::Find<TrophyGift>("gift01"),
                                    [&] { ++calls; });
    RunFor(1);
    // Both notices are closed three times each. If repeated closings counted, there would be more
    // than the two calls expected, one for each notice.
    for (Notice* notice : Engine::FindComponents<Notice>()) {
        notice->OnButtonClose();
        notice->OnBackEvent();
        notice->OnButtonClose();
    }
    RunFor(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(RewardScreens, AReadyRungPaysOnceForTwoTapsAndIsWrittenAtOnce)
{
    WaitForAdvertisements();
    const auto& ladder = Balance()._videoAdReward;
    // Today's ladder, with its first rung ready.
    DayPass::CheckAndUpdateDayPass();
    // A rung at 2 is ready and at 3 it has been paid. Paying the first rung also moves the second
    // to 1. The day pass is updated before this, so that a new day cannot undo the value set here.
    Flag::Instance()->SetFlag(ladder[0].id, 2);
    State()._menuVarSub._rewardCategoty.SetValue(2);
    const std::int64_t coins = Record()._point.Value();
    Open<UIRewardAds>("menuReward");

    auto slots = Engine::FindComponents<UIRewardAdsSlot>();
    // The order in which the slots are found is not relied on; the first rung is the one with
    // index 0. One star is for the iterator and one for what it points to.
    UIRewardAdsSlot& first = **std::ranges::find(slots, 0, &UIRewardAdsSlot::_rewardIndex);
    first.OnButtonSelect();
    RunFrames(2);
    // This tap falls into the advertisement that the first one started, and must not lead to a
    // second payment.
    first.OnButtonSelect();
    RunFor(6);

    const Cost paid = ladder[0].goodCost.front();
    // The check of the balance below counts coins, so it has a meaning only if the rung pays in
    // them.
    ASSERT_EQ(paid._type, CostType::Point);
    EXPECT_EQ(Record()._point.Value(), coins + paid._cost);
    EXPECT_EQ(Flag::Instance()->GetFlag(ladder[0].id), 3);
    EXPECT_EQ(Flag::Instance()->GetFlag(ladder[1].id), 1);
    // The mark is already clear without a save by the test, so the payment was written by the
    // screen. The restart then reads it back.
    EXPECT_FALSE(GameCoreState::Instance()->_isUserDataChanged) << "written";

    Restart();
    EXPECT_EQ(Record()._point.Value(), coins + paid._cost);
}

TEST_F(RewardScreens, TheRoadsHeightsFollowThePricesWithoutEverDividingByZero)
{
    Record()._point2.SetValue(0);
    UITrophyReward& road = Open<UITrophyReward>("menuTrophyRoad");
    const Item::List& milestones = Item::trophyUnlockItemList;
    const int first = milestones.front()->_trophyUnlockCost;
    const int last = milestones.back()->_trophyUnlockCost;
    EXPECT_FLOAT_EQ(road.ConvertTrophyNumToHeight(0), 0);
    EXPECT_GT(road.ConvertTrophyNumToHeight(first), 0);
    // Beyond the last milestone the road goes on for RoadEndHeight and no further, so 100 and 900
    // trophies past it give the same height.
    EXPECT_FLOAT_EQ(road.ConvertTrophyNumToHeight(last + 100),
                    road.ConvertTrophyNumToHeight(last) + UITrophyReward::RoadEndHeight);
    EXPECT_FLOAT_EQ(road.ConvertTrophyNumToHeight(last + 900),
                    road.ConvertTrophyNumToHeight(last + 100));

    // A first price of 0, and two equal prices.
    milestones[0]->_trophyUnlockCost = 0;
    milestones[2]->_trophyUnlockCost = milestones[1]->_trophyUnlockCost;
    // The road has to take in the changed prices before it is asked again. A height between two
    // milestones depends on the difference of their prices, which is now 0 in two places.
    road.UpdateData();
    // The probes lie at the first price, at the two equal prices and at the end. A division by 0
    // would show as an infinite height or as no number.
    for (const int trophies : {0, milestones[1]->_trophyUnlockCost, last})
        EXPECT_TRUE(std::isfinite(road.ConvertTrophyNumToHeight(trophies))) << trophies;
}

TEST_F(RewardScreens, OnlyAReachedGiftOffersItsButtonAndPaysOnce)
{
    Record()._point2.SetValue(100);
    const std::int64_t coins = Record()._point.Value();
    Open<UITrophyReward>("menuTrophyRoad");
    const std::vector<SceneObject*> slots = Named("Slots").Children();
    ASSERT_EQ(slots.size(), Item::trophyUnlockItemList.size());

    for (size_t i = 0; i < slots.size(); ++i) {
        Item& item = *Item::trophyUnlockItemList[i];
        // Other items have no button even when they are reached; it belongs to gifts priced at 100
        // trophies or less. Slots and milestones share one order, so the same index serves both.
        const bool waits = item.As<TrophyGift>() && item._trophyUnlockCost <= 100;
        EXPECT_EQ(slots[i]->FindDescendant("Get")->IsActive(), waits) << item.id;
    }
    const auto gift = std::ranges::find_if(Item::trophyUnlockItemList,
                                           [](const Item* item) { return item->id == "gift01"; });
    auto* slot = slots[gift - Item::trophyUnlockItemList.begin()]->Get<UITrophyRewardSlot>();
    slot->OnButtonGet();
    // A second tap in the same frame must find the gift taken: the coins rise by 2,000 and not by
    // 4,000.
    slot->OnButtonGet();
    RunFor(1);

    EXPECT_EQ(Record()._point.Value(), coins + 2'000);
    EXPECT_EQ(Flag::Instance()->GetFlag("gift01"), 1);
    EXPECT_FALSE(slot->Owner().FindDescendant("Get")->IsActive());
    EXPECT_TRUE(IsOpen("modalTrophyReward"));
    EXPECT_TRUE(GameCoreState::Instance()->_isUserDataChanged);
}

} // namespace
} // namespace OrbPackage::Climbing
