/*
 * Drives the wardrobe's pages through the calls its buttons would make, then checks the player's
 * record, the carried boosts and what the interface shows. The fixture builds the interface under
 * root with "ch01" and "gv01" in use; a test then sets points or stock, opens a page through the
 * menu manager and acts on the component it finds there. Pages, record and player share state, so
 * a purchase is checked by the points left, the stock and what is worn. Points are set before the
 * first purchase, because the expected remainders count down from 20,000.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "framework/core/Timer.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "framework/core/data/ObjectDictionary.h"
#include "framework/services/audio/Audio.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/menu/MenuManager.h"
#include "game/model/player/GameCoreState.h"
#include "game/screens/lobby/wardrobe/Boosts.h"
#include "game/screens/lobby/wardrobe/EquipScreen.h"
#include "game/screens/lobby/wardrobe/Pickers.h"
#include "tests/support/ModelTest.h"

#include <gmock/gmock.h>

namespace OrbPackage::Climbing {
namespace {

using Engine::SceneObject;
using testing::ElementsAre;

/// The real wardrobe on the real interface, opened at a page.
class Wardrobe : public Testing::ModelTest {
protected:
    // The order matters: the services and the language are ready before the interface is
    // instantiated, and the worn climber and glove are set before a page opens. The stat panel
    // test compares English words, so it relies on the language chosen here.
    void SetUp() override
    {
        ModelTest::SetUp();
        UpdatableManager::OnLoad();
        ObjectDictionary::Init();
        Audio::Init();
        Timer::InstallTimer();
        Localization::SetLanguage("english");
        root = Engine::Instantiate(Engine::Content::Find<SceneObject>("Templates/Kit/Interface"));
        Player().UseCharacter("ch01");
        Player().UseGlove("gv01");
    }

    // The category is set before the menu opens, so the menu finds its page already chosen. The
    // half second of simulated time lets the opening run before a test touches the page.
    void Open(EquipmentPage page)
    {
        State()._menuVarSub._equipmentCategory.SetValue(page);
        MenuManager::Instance()->OpenMenu("menuEquipment");
        RunFor(0.5f);
    }

    // The name must belong to an object below root that carries a Page component, since both
    // lookups are dereferenced without a check.
    template <class Page>
    Page& PageOf(const char* name)
    {
        return *root->FindDescendant(name)->Get<Page>();
    }

    SceneObject* root = nullptr;
};

// Selecting index 1, the locked "gv02", leaves "gv01" worn. The first BuyItem takes 8,000 of the
// 20,000 points and wears the glove; a second charge would leave 4,000 instead of 12,000.
TEST_F(Wardrobe, ASecondConfirmationOfAGlovePaysNothing)
{
    Record()._point.SetValue(20'000);
    Open(GlovePage);
    auto& gloves = PageOf<EquipGlove>("Gloves");
    gloves.OnSelectItem(1);
    EXPECT_EQ(Record()._glove.Value(), "gv01") << "a locked glove is only looked at";

    gloves.BuyItem();
    gloves.BuyItem();
    EXPECT_EQ(Record()._point.Value(), 12'000);
    EXPECT_EQ(Record()._glove.Value(), "gv02");
    EXPECT_TRUE(GameCoreState::Instance()->_isUserDataChanged);
}

// With no accessory worn the index is -1. After the switch to the characters it must be 0, the
// place of the worn "ch01", so the -1 of the former list is not carried over.
TEST_F(Wardrobe, AnotherPageKeepsTheChoiceOfItsOwnList)
{
    Open(AccessoryPage);
    EXPECT_EQ(State()._selectedItemIndex.Value(), -1) << "nothing is worn";

    State()._menuVarSub._equipmentCategory.SetValue(CharacterPage);
    PageOf<UIEquipmentTab>("menuEquipment").UpdateCategoty(CharacterPage);
    RunFrames();
    EXPECT_EQ(State()._selectedItemType, ItemType::Character);
    EXPECT_EQ(State()._selectedItemIndex.Value(), 0);
}

// Follows units between the carried list and the stock. Two purchases of "bs01" with one slot
// leave one carried and one in stock. "gv06" makes room for "bs02" as well; going back to "gv01"
// returns that one, and unequipping "bs01" raises its stock from 1 to 2.
TEST_F(Wardrobe, BoostsTakenOffGoBackToTheStock)
{
    Record()._point.SetValue(20'000);
    Open(BoostPage);
    auto& boosts = PageOf<EquipBoost>("Boosts");
    boosts.OnSelectItem(0);
    boosts.ActionBuyBoost();
    boosts.ActionBuyBoost();
    EXPECT_EQ(Player()._consumable.size(), 1u) << "one slot, so the first went back";
    EXPECT_EQ(Record().GetInventoryProperty("bs01")._quantity, 1);

    // The glove is changed before the second kind of boost is bought, because with the single slot
    // of "gv01" the purchase would push "bs01" out instead of being carried beside it.
    Record().UnlockItem("gv06");
    Player().UseGlove("gv06");
    boosts.OnSelectItem(1);
    boosts.ActionBuyBoost();
    // An assertion rather than an expectation: the checks after it mean nothing unless two boosts
    // are carried at this point.
    ASSERT_EQ(Player()._consumable.size(), 2u);
    Player().UseGlove("gv01");
    EXPECT_EQ(Player()._consumable.size(), 1u);
    EXPECT_EQ(Record().GetInventoryProperty("bs02")._quantity, 1)
        << "a glove with fewer slots gives back what it cannot carry";

    boosts.OnSelectItem(0);
    boosts.OnButtonUnequip();
    EXPECT_TRUE(Player()._consumable.empty());
    EXPECT_EQ(Record().GetInventoryProperty("bs01")._quantity, 2);
}

// The purchase still costs 800, from 20,000 to 19,200, but the unit lands in the stock. Trying to
// equip it afterwards must not take it out, so the quantity stays 1 and no unit is lost.
TEST_F(Wardrobe, WithoutASlotABoughtBoostGoesToTheStock)
{
    Record()._point.SetValue(20'000);
    Balance()._itemSlot = 0;
    Open(BoostPage);
    auto& boosts = PageOf<EquipBoost>("Boosts");
    boosts.OnSelectItem(0);
    boosts.ActionBuyBoost();
    EXPECT_TRUE(Player()._consumable.empty());
    EXPECT_EQ(Record().GetInventoryProperty("bs01")._quantity, 1);
    EXPECT_EQ(Record()._point.Value(), 19'200);

    boosts.OnButtonEquip();
    EXPECT_TRUE(Player()._consumable.empty()) << "nothing is carried without a slot";
    EXPECT_EQ(Record().GetInventoryProperty("bs01")._quantity, 1);
}

// The first purchase takes 8,000 points and starts the timer; the second must be refused while it
// runs, or 4,000 would be left. The effect is checked as well: the trophy ratio stands 0.5 above
// its standard value.
TEST_F(Wardrobe, ARunningTimeBoostIsNotPaidForAgain)
{
    Record()._point.SetValue(20'000);
    Open(BoostPage);
    auto& boosts = PageOf<EquipBoost>("Boosts");
    // OnSelectItem takes a position in the list, so the id is turned into one here. "tb02" has to
    // be in the list: otherwise the iterator is the end and the index equals the list's size.
    const auto tb02 =
        std::ranges::find(Item::consumableList, "tb02", [](const Item* item) { return item->id; });
    boosts.OnSelectItem(static_cast<int>(tb02 - Item::consumableList.begin()));
    boosts.BuyBoostTimerCost1();
    boosts.BuyBoostTimerCost1();
    EXPECT_EQ(Record()._point.Value(), 12'000);
    EXPECT_TRUE(Timer::GetTimerEntity(51).isValidate);
    EXPECT_EQ(Player().GetFinalStat(EffectType::RatioOfTrophy),
              Balance().GetStandardStat(EffectType::RatioOfTrophy) + 0.5f);
    EXPECT_FALSE(root->FindDescendant("Boosts")->FindDescendant("Either")->Parent()->IsActiveSelf())
        << "nothing is for sale while it runs";
}

// The selection alone must rebuild the rows: no frame runs between choosing the second climber and
// counting again. Going from three rows to two also shows that a row left from the former climber
// is hidden.
TEST_F(Wardrobe, TheClimbersPageShowsATrainingRowForEachBoostOfTheWornClimber)
{
    Open(CharacterPage);
    // Counts active rows instead of children, because the panel may keep unused rows as inactive
    // objects.
    const auto shownRows = [&] {
        return std::ranges::count_if(root->FindDescendant("Trained")->Children(),
                                     [](const SceneObject* row) { return row->IsActiveSelf(); });
    };
    EXPECT_EQ(shownRows(), 3) << "ch01 has three boosts, two of them not yet trained";

    Record().UnlockItem("ch02");
    PageOf<EquipCha>("Characters").OnSelectItem(1);
    EXPECT_EQ(shownRows(), 2);
}

// Strength equals its base and is still printed, while the other stats at their base are left out.
// The two changed ones show both formats: a stun time 0.25 lower reads "-0.25s", and a coin ratio
// 0.25 higher reads "+25%".
TEST_F(Wardrobe, TheStatPanelShowsPowerAndOnlyTheStatsThatDifferFromTheBase)
{
    Open(CharacterPage);
    const auto base = [](EffectType type) { return Balance().GetStandardStat(type); };
    // The unchanged stats are filled with their base values on purpose. One left out would take
    // its default, and could then count as a difference and add a line to the panel.
    const EffectStruct stats{
        .strength = base(EffectType::Strength),
        .lengthOfStunTime = base(EffectType::LengthOfStunTime) - 0.25f,
        .resistToShock = base(EffectType::ResistToShock),
        .lengthOfFeverTime = base(EffectType::LengthOfFeverTime),
        .ratioOfCoin = base(EffectType::RatioOfCoin) + 0.25f,
        .ratioOfTrophy = base(EffectType::RatioOfTrophy),
        .ratioOfScore = base(EffectType::RatioOfScore),
        .itemSlot = base(EffectType::ItemSlot),
    };
    State()._selectedItemEffect = stats;
    // Assigning the struct is followed by the event, and the label is read with no frame in
    // between, so the text has to be rewritten within the event's handlers.
    State()._OnSelectedItemChange.Raise();
    const auto& lines =
        *root->FindDescendant("Characters")->FindDescendant("Lines")->Get<Engine::Label>();
    EXPECT_EQ(lines.Text(), "<sprite name=s0> Power 100\n"
                            "<sprite name=s1> Stun time -0.25s\n"
                            "<sprite name=s4> Coins+25%\n");
}

// The boost remembered as recently selected is the highlighted one when the picker opens, so
// pressing select without choosing carries "bs02". The unit moves out of the stock, from 1 to 0,
// rather than being copied.
TEST_F(Wardrobe, TheQuickPickerCarriesTheHighlightedBoostUntilAnotherIsChosen)
{
    Record().AppendToInventory("bs02", 1);
    Record()._recentSelectedMisc = "bs02";
    State()._menuVarSub._equipmentCategory.SetValue(BoostPage);
    MenuManager::Instance()->OpenMenu("menuQuickEquip");
    RunFor(0.5f);
    Engine::FindComponent<UIMiscEquipSelect>()->OnButtonSelect();
    EXPECT_THAT(Player().CarriedIds(), ElementsAre("bs02"));
    EXPECT_EQ(Record().GetInventoryProperty("bs02")._quantity, 0);
}

// SelectOf counts from zero while the rows are named from one: SelectOf(2) is the locked "Row3"
// and SelectOf(1) is "gv02" on "Row2". A refusal must change neither the glove nor the changed
// flag.
TEST_F(Wardrobe, TheDuelsGloveListWearsAnOwnedGloveAndMarksTheLockedOnesItRefuses)
{
    Record().UnlockItem("gv02");
    MenuManager::Instance()->OpenMenu("menuOnlineGloves");
    RunFor(0.5f);
    const auto isLockShown = [&](const char* row) {
        return root->FindDescendant(row)->FindDescendant("Locked")->IsActive();
    };
    EXPECT_FALSE(isLockShown("Row1"));
    EXPECT_FALSE(isLockShown("Row2"));
    EXPECT_TRUE(isLockShown("Row3"));

    auto& list = *Engine::FindComponent<UIGloveEquipSelect>();
    // Cleared after the unlock and the opening, so that the flag seen later can come from the
    // selections alone.
    GameCoreState::Instance()->_isUserDataChanged = false;
    list.SelectOf(2);
    EXPECT_EQ(Record()._glove.Value(), "gv01");
    EXPECT_FALSE(GameCoreState::Instance()->_isUserDataChanged);
    list.SelectOf(1);
    EXPECT_EQ(Record()._glove.Value(), "gv02");
    EXPECT_EQ(Player()._glove->id, "gv02");
    EXPECT_TRUE(GameCoreState::Instance()->_isUserDataChanged);
}

} // namespace
} // namespace OrbPackage::Climbing
