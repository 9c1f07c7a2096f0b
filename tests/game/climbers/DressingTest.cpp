/*
 * Checks what characters wear, and the notices and the search that Tools runs. The dressing tests
 * set the player's record, build a wall or a showcase from it, and read the result from the
 * scene's objects. Tools is followed through its events: listeners note what was announced and
 * when, and a notice waits for its close action.
 */
#include "engine/anim/Cloth.h"
#include "engine/base/Clock.h"
#include "engine/render/TrailRenderer.h"
#include "framework/ui/flow/FsmEntity.h"
#include "game/model/Tools.h"
#include "game/model/items/Item.h"
#include "game/play/rig/CharComp.h"
#include "game/play/rig/ToolsCharacters.h"
#include "tests/support/ClimberTest.h"

namespace Testing {
namespace {

using Engine::SceneObject;
using Game::CharComp;
using Game::Tools;
using ToolsCharacters = Game::ToolsCharacters;
using testing::ElementsAre;

class DressingTest : public ClimberTest {
protected:
    // Lists the worn parts in the order of the anchors, not of the record. A name is cut at its
    // first bracket, so "Cape(Clone)" reads "Cape"; one without a bracket stays whole.
    static std::vector<std::string> WornBy(const SceneObject& character)
    {
        std::vector<std::string> parts;
        for (const char* anchor : {"pAccHeadC", "pAccHeadL", "pAccBackC", "pAccBackL"})
            for (const SceneObject* part : character.FindDescendant(anchor)->Children())
                parts.push_back(part->Name().substr(0, part->Name().find('(')));
        return parts;
    }
};

TEST_F(DressingTest, ReplacingThePlayerLeavesOneCharacterWhoseGlovesFollowItsBones)
{
    BuildWall({0, 0, 0});
    Record()._character.SetValue("ch03");
    Record()._glove.SetValue("gv04");
    Record()._accessoryList = {"ac04"};
    ToolsCharacters::ReplacePlayerChar();

    ASSERT_EQ(CharComp::list.size(), 1u);
    const SceneObject& body = *CharComp::GetPlayerCharComp()->BaseCharObj();
    EXPECT_EQ(Climber().GetBodyTransform(), &body);
    EXPECT_THAT(WornBy(body), ElementsAre("Cape"));
    EXPECT_FALSE(body.FindDescendant("Fingers")->IsActive());
    const auto& bones = body.FindChild("Glove(Clone)")->Get<Engine::SkinnedMeshRenderer>()->Bones();
    ASSERT_FALSE(bones.empty());
    // A glove still bound to its template or to the replaced character would have bones outside
    // this body.
    for (const SceneObject* bone : bones)
        EXPECT_TRUE(bone && bone->IsInside(body));
}

TEST_F(DressingTest, AShowcaseTriesOnAnAccessoryInPlaceOfTheOldestAndIsNotTheClimber)
{
    Record()._accessoryList = {"ac01", "ac04"};
    SceneObject* stand = SceneObject::Create("Stand");
    ToolsCharacters::PlacePlayerShowcaseOnUI(stand);
    EXPECT_FALSE(CharComp::GetPlayerCharComp());
    EXPECT_THAT(WornBy(*stand), ElementsAre("PropellerCap", "Cape"));

    State()._usePreviewItem.SetValue(true);
    State()._selectedItemType = Game::ItemType::Accessory;
    // The index comes last: setting it redresses the stand at once, with no frame run, so the flag
    // and the kind must be in place.
    State()._selectedItemIndex.SetValue(2);
    EXPECT_THAT(WornBy(*stand), ElementsAre("Cape", "WingLeft"));
    State()._selectedItemIndex.SetValue(3);
    EXPECT_THAT(WornBy(*stand), ElementsAre("PropellerCap", "Cape"));
    // An index of -1 takes everything off, the recorded accessories included.
    State()._selectedItemIndex.SetValue(-1);
    EXPECT_THAT(WornBy(*stand), ElementsAre());
}

TEST_F(DressingTest, ClothAndTrailsComeBackWholeAfterRepeatedResetsAndRests)
{
    Record()._accessoryList = {"ac04", "ac05"};
    BuildWall({0, 0, 0});
    CharComp& character = *CharComp::GetPlayerCharComp();
    const auto* trail = character.Owner().GetInChildren<Engine::TrailRenderer>();
    const auto* cloth = character.Owner().GetInChildren<Engine::Cloth>();
    RunFrames(2);
    const float length = trail->Seconds();

    character.AccessoryReset();
    // The second reset meets a length of 0 already and must not keep that as the length to
    // restore.
    character.AccessoryReset();
    EXPECT_EQ(trail->Seconds(), 0) << "a trail draws nothing while it is reset";
    character.AccessoryDisbleTime(0.2f);
    // The longer second rest does not extend the first: trail and cloth run again after 0.3
    // seconds, not 5.
    character.AccessoryDisbleTime(5);
    EXPECT_FALSE(trail->IsRunning() || cloth->IsRunning());
    RunFor(0.3f);
    EXPECT_TRUE(trail->IsRunning() && cloth->IsRunning());
    EXPECT_GT(length, 0);
    EXPECT_EQ(trail->Seconds(), length);
}

TEST_F(DressingTest, NoticesFollowOneAnotherAndAGiftIsPaidOnce)
{
    std::vector<std::string> shown;
    Tools::Action close;
    Tools& tools = *Tools::Instance();
    // Other listeners are removed, so a notice closes when the test calls the action it kept.
    tools.OnItemNotice.Clear();
    tools.OnItemNotice.Add(&Player(), [&](Game::Item* item, const Tools::Action& onClose) {
        shown.push_back(item->id);
        close = onClose;
    });
    const auto coins = Record()._point.Value();
    bool hasEnded = false;

    Tools::CheckAndDisplayUnlockItem({"gift01", "ch02", "gift01"}, [&] { hasEnded = true; });
    // gift01 is shown in rounds 1 and 3, but the coins stay at one reward above the start in every
    // round.
    for (std::size_t count = 1; count <= 3; ++count) {
        RunFor(1);
        ASSERT_EQ(shown.size(), count);
        EXPECT_EQ(Record()._point.Value(),
                  coins + Game::Item::Find<Game::TrophyGift>("gift01")->_giftReward[0]._cost);
        EXPECT_FALSE(hasEnded);
        close();
    }
    EXPECT_TRUE(hasEnded);
}

TEST_F(DressingTest, TheSearchForAnOpponentHoldsTheFocusAndCompletesAfterSixSeconds)
{
    auto* flow = Spawn("StateMachine: {states: {Search: {on: {COMPLETE: Duel}}, Duel: {}}}")
                     ->Get<Engine::StateMachine>();
    // Set before the search starts, so that COMPLETE has a state machine to go to.
    OrbPackage::FsmEntity::currentFsm = flow;
    RunFrames();
    const float start = Engine::Clock::Time();
    std::vector<int> seconds;
    const auto note = [&] { seconds.push_back(Engine::RoundToInt(Engine::Clock::Time() - start)); };
    Tools& tools = *Tools::Instance();
    for (auto* stage :
         {&tools.OnStartConnecting, &tools.OnCompleteConnecting, &tools.OnShowRivalShowcase})
        stage->Add(flow, note);

    Tools::OnlineMatchConnecting();
    // Stops just short of the sixth second; the 0.2 below carries it past, to 6.1.
    RunFor(5.9f);
    EXPECT_THAT(seconds, ElementsAre(0, 3, 4));
    EXPECT_TRUE(State()._focusedActionActived);
    EXPECT_EQ(flow->ActiveStateName(), "Search");

    RunFor(0.2f);
    EXPECT_FALSE(State()._focusedActionActived);
    EXPECT_EQ(flow->ActiveStateName(), "Duel");
}

} // namespace
} // namespace Testing
