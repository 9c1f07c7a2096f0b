#include "engine/scene/Scene.h"
#include "framework/core/meta/Flag.h"
#include "framework/ui/flow/FsmEntity.h"
#include "framework/ui/menu/TutorialManager.h"
#include "framework/ui/menu/TutorialSteps.h"
#include "tests/support/ScreenTest.h"

namespace OrbPackage {
namespace {

/// The player's flags, which count the changes that a save would have to write.
struct Record final : Engine::Object, IFlag {
    std::vector<FlagEntity>& FlagArray() override { return flags; }
    void OnFlagsChanged() override { ++changes; }

    std::vector<FlagEntity> flags;
    int changes = 0;
};

class TutorialTest : public Testing::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        Flag::Instance()->Init(&record);
        // Two steps, then the end, which starts the linked tutorial.
        WriteContent("Tutorial/first.yaml", R"(
TutorialEntity: {instanceFlags: [disablePan]}
StateMachine:
  states:
    One: {on: {NEXT: Two}}
    Two: {on: {NEXT: End}}
    End: {do: [PMTuEnd: second]}
)");
        WriteContent("Tutorial/second.yaml", R"(
TutorialEntity: {completeFlagAtStart: true}
StateMachine: {states: {Only: {}}}
)");
    }

    void TearDown() override { Flag::Instance()->Init(nullptr); }

    static TutorialManager& Tutorials() { return *TutorialManager::Instance(); }

    Record record;
};

TEST_F(TutorialTest, ATutorialRunsItsStepsThenStaysDoneAndChainsToTheNext)
{
    ASSERT_TRUE(Tutorials().CheckAndStartTutorial("first"));
    EXPECT_FALSE(Tutorials().CheckAndStartTutorial("second"));
    RunFrames();
    EXPECT_EQ(Tutorials().TutorialStateName(), "first.One");
    EXPECT_EQ(Tutorials().GetFlag("disablePan"), 1);

    Tutorials().NextTutorial();
    Tutorials().NextTutorial();
    RunFrames();
    EXPECT_EQ(Flag::Instance()->GetFlag("first"), 1);
    EXPECT_EQ(Flag::Instance()->GetFlag("second"), 1);
    EXPECT_EQ(Tutorials().TutorialStateName(), "second.Only");
    EXPECT_FALSE(Tutorials().TryGetFlag("disablePan"));
    EXPECT_GE(record.changes, 2);

    Tutorials().EndTutorial("");
    EXPECT_FALSE(Tutorials().IsInTutorial());
    EXPECT_FALSE(Tutorials().CheckAndStartTutorial("first"));
    EXPECT_FALSE(Tutorials().CheckAndStartTutorial("missing"));
    Flag::Instance()->SetFlag("first", 0);
    EXPECT_TRUE(Tutorials().CheckAndStartTutorial("first"));
}

TEST_F(TutorialTest, InstantFlagsLastOnlyAsLongAsTheirTutorial)
{
    Tutorials().SetFlag("idle", 1);
    EXPECT_FALSE(Tutorials().TryGetFlag("idle"));

    ASSERT_TRUE(Tutorials().CheckAndStartTutorial("first"));
    Tutorials().SetFlag("zero", 0);
    EXPECT_EQ(Tutorials().TryGetFlag("zero"), 0);
    Tutorials().SetStringFlag("word", "hold");
    EXPECT_EQ(Tutorials().GetStringFlag("word"), "hold");

    // A scene change takes the running copy along, as it would any object of the scene.
    Engine::SceneObject* anchor = TutorialEntity::tutorialAnchor;
    anchor->DestroyNow();
    EXPECT_FALSE(Tutorials().IsInTutorial());
    EXPECT_EQ(Flag::Instance()->GetFlag("first"), 0);

    ASSERT_TRUE(Tutorials().CheckAndStartTutorial("first"));
    EXPECT_FALSE(Tutorials().TryGetFlag("zero"));
    EXPECT_FALSE(Tutorials().TryGetStringFlag("word"));
}

TEST_F(TutorialTest, AStateConditionHoldsInAnyOfItsNamedStates)
{
    EXPECT_FALSE(Tutorials().IsInTutorialState(""));
    ASSERT_TRUE(Tutorials().CheckAndStartTutorial("first"));
    RunFrames();
    const std::vector<std::pair<std::string, bool>> cases{
        {"", true},           {" first . One ", true}, {"second.Only; first.One", true},
        {"first.Two", false}, {"first.", false},       {".One", false},
        {"first", false},     {"first.Two;", false},   {"first.One.extra", true},
    };
    for (const auto& [condition, holds] : cases)
        EXPECT_EQ(Tutorials().IsInTutorialState(condition), holds) << condition;
    EXPECT_EQ(TutorialManager::FindConditionProblem("first.One; two.Steps;"), "");
    EXPECT_NE(TutorialManager::FindConditionProblem("first.One; first"), "");
}

TEST_F(TutorialTest, ACardLiftsAnElementUntilItsStepsEndOrTheCardGoes)
{
    ShowScreens(R"(
  Bar: {children: {First: {}, Balances: {active: false, NamedUI: balances}, Last: {}}}
  Lifted: {}
  Card:
    active: false
    MenuOptTutoAction: {}
    TuaAttachTransform: {uiName: balances, newParent: $Lifted})");
    Named("Balances").SetActive(true);
    ASSERT_TRUE(Tutorials().CheckAndStartTutorial("first"));
    RunFrames();

    Named("Card").SetActive(true);
    EXPECT_EQ(Named("Balances").Parent(), &Named("Lifted"));
    // The last Next puts it back and moves the tutorial's machine on.
    Tutorials().NextTutorial();
    EXPECT_EQ(Named("Bar").Child(1), &Named("Balances"));
    RunFrames();
    EXPECT_EQ(Tutorials().TutorialStateName(), "first.Two");

    // A card that goes early, as with the scene, puts it back too and answers Next no more.
    Named("Card").SetActive(false);
    Named("Card").SetActive(true);
    EXPECT_EQ(Named("Balances").Parent(), &Named("Lifted"));
    Named("Card").SetActive(false);
    EXPECT_EQ(Named("Bar").Child(1), &Named("Balances"));
    EXPECT_FALSE(Tutorials().tutorialStep);
}

} // namespace
} // namespace OrbPackage
