#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "framework/core/meta/Flag.h"
#include "framework/core/meta/Wallet.h"
#include "framework/ui/flow/FsmEntity.h"
#include "framework/ui/menu/TutorialManager.h"
#include "framework/ui/menu/TutorialMenus.h"
#include "framework/ui/menu/TutorialSteps.h"
#include "tests/support/ScreenTest.h"

namespace OrbPackage {
namespace {

/// The player's flags, which count the changes that a save would have to write, and balances.
struct Record final : Engine::Object, IFlag, IWallet {
    std::vector<FlagEntity>& FlagArray() override { return flags; }
    void OnFlagsChanged() override { ++changes; }
    ObservableLong& Point() override { return coins; }
    ObservableLong& Point2() override { return trophies; }
    ObservableLong& CashPoint() override { return gems; }

    std::vector<FlagEntity> flags;
    int changes = 0;
    ObservableLong coins, trophies, gems;
};

class TutorialTest : public Testing::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        Flag::Instance()->Init(&record);
        Wallet::Instance()->Init(&record);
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

    void TearDown() override
    {
        Flag::Instance()->Init(nullptr);
        Wallet::Instance()->Init(nullptr);
    }

    static TutorialManager& Tutorials() { return *TutorialManager::Instance(); }
    /// A screen of the running tutorial's own layer.
    static Menu& TutorialScreen(std::string_view name)
    {
        return *TutorialEntity::tutorialAnchor->FindDescendant(name)->Get<Menu>();
    }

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

TEST_F(TutorialTest, TheBackKeyGoesToTheTopmostTutorialScreenThatTakesItAndOnlyThere)
{
    WriteContent("Tutorial/tips.yaml", R"(
TutorialEntity: {}
StateMachine:
  states:
    Pair: {do: [PMTuMenu: [Lower, Upper]], on: {NEXT: Last}}
    Last: {do: [PMTuMenu: [Top]], on: {NEXT: End}}
    End: {do: [PMTuEnd]}
TutorialMenuPanel: {}
children:
  Lower: {active: false, TutorialMenu: {backControl: CloseMenu}}
  Upper: {active: false, TutorialMenu: {}}
  Top: {active: false, TutorialMenu: {backControl: InvokeBackEvent}, TutorialBackToNext: {}}
)");
    // Older than the scene's menu manager, as after any scene load, so it hears the key first.
    TutorialMenuManager::Instance();
    ShowScreens(R"(
  quit: {MenuWithTweenCommon: {}})");
    manager->defaultBackEventMenu = "quit";
    ASSERT_TRUE(Tutorials().CheckAndStartTutorial("tips"));
    RunFrames();

    // Upper lets the key pass, and the screen below it takes it.
    PressKey(Engine::Key::Back);
    EXPECT_FALSE(TutorialScreen("Lower").IsOpen());
    EXPECT_TRUE(TutorialScreen("Upper").IsOpen());
    EXPECT_EQ(OpenNames(), Names{});

    // A screen that ends the tutorial on the key leaves the main screens without it that frame.
    Tutorials().NextTutorial();
    RunFrames();
    EXPECT_FALSE(TutorialScreen("Upper").IsOpen());
    PressKey(Engine::Key::Back);
    RunFrames();
    EXPECT_FALSE(Tutorials().IsInTutorial());
    EXPECT_EQ(OpenNames(), Names{});
    PressKey(Engine::Key::Back);
    EXPECT_EQ(OpenNames(), Names{"quit"});
}

TEST_F(TutorialTest, ATipTurnsItsPagesThenTellsTheSceneMachineOnce)
{
    WriteContent("Templates/sceneTips.yaml", R"(
TuFsmEntity: {}
StateMachine: {states: {Wait: {on: {DONE: Heard}}, Heard: {on: {DONE: Again}}, Again: {}}}
)");
    const auto* machineTemplate = Engine::Content::Load<Engine::SceneObject>("Templates/sceneTips");
    Engine::Instantiate(machineTemplate, nullptr);
    // A second copy, as a later scene brings, leaves the first registered.
    Engine::SceneObject* second = Engine::Instantiate(machineTemplate, nullptr);
    EXPECT_TRUE(second->IsDestroyed());
    ShowScreens(R"(
  Layer:
    TutorialMenuPanel: {}
    children:
      Tip: {active: false, MenuTuto: {contentsCode: [one, two, three], endCode: DONE, endAndClose: true}})");
    auto& tip = Get<MenuTuto>("Tip");
    TutorialMenuManager::Instance()->OpenMenu("Tip");
    RunFrames();

    tip.OnButtonNext();
    tip.OnButtonNext();
    EXPECT_EQ(tip.CurrentIndex(), 2);
    EXPECT_EQ(TuFsmEntity::fsm->ActiveStateName(), "Wait");
    tip.OnButtonNext();
    RunFrames();
    EXPECT_EQ(TuFsmEntity::fsm->ActiveStateName(), "Heard");
    EXPECT_FALSE(tip.IsOpen());
    // Presses after the end, as a closing screen still gets, are not a second end.
    tip.OnBackEvent();
    RunFrames();
    EXPECT_EQ(TuFsmEntity::fsm->ActiveStateName(), "Heard");
}

TEST_F(TutorialTest, ACardWaitsOutItsDelayAndPaysItsCreditOncePerTutorial)
{
    ShowScreens(R"(
  Card:
    active: false
    MenuOptTutoAction: {}
    TuaDelay: {waitTime: 2, chainToNext: true}
    TuaAddCredit: {addCredit: [{_type: Point, _cost: 100}, {_type: CashPoint, _cost: 5}]}
    TuaSetInstantFlag: {flagName: read, flagValue: 1})");
    record.coins.SetValue(40);
    record.gems.SetValue(9);
    ASSERT_TRUE(Tutorials().CheckAndStartTutorial("first"));
    RunFrames();

    const int changesBefore = record.changes;
    Named("Card").SetActive(true);
    Tutorials().NextTutorial();
    EXPECT_EQ(record.coins.Value(), 40);
    RunFor(2.1f);
    EXPECT_GT(record.changes, changesBefore);
    // Coins fell short and were given in full; there were gems enough.
    EXPECT_EQ(record.coins.Value(), 140);
    EXPECT_EQ(record.gems.Value(), 9);
    EXPECT_FALSE(Tutorials().TryGetFlag("read"));
    Tutorials().NextTutorial();
    EXPECT_EQ(Tutorials().GetFlag("read"), 1);

    // Cut off and run again, from a poorer player: the credit was paid, and the record knows it.
    TutorialEntity::tutorialAnchor->DestroyNow();
    record.coins.SetValue(0);
    ASSERT_TRUE(Tutorials().CheckAndStartTutorial("first"));
    Named("Card").SetActive(false);
    Named("Card").SetActive(true);
    RunFor(2.1f);
    EXPECT_EQ(record.coins.Value(), 0);
}

TEST_F(TutorialTest, APointerShowsOnlyOverAnElementThatIsThere)
{
    ShowScreens(R"(
  Target: {active: false, Rect: {size: 40}, NamedUI: target}
  Card:
    active: false
    MenuOptTutoAction: {}
    TuaUIFollow: {followUIName: missing, moveTarget: $Card/Lost, chainToNext: true}
    TuaUIFollow#2: {followUIName: target, moveTarget: $Card/Found}
    children: {Lost: {Rect: {size: 10}}, Found: {Rect: {size: 10}}})");
    Named("Target").SetActive(true);
    ASSERT_TRUE(Tutorials().CheckAndStartTutorial("first"));
    Named("Card").SetActive(true);
    RunFrames();
    EXPECT_FALSE(Named("Lost").IsActive());
    EXPECT_TRUE(Named("Found").IsActive());
    // The end of the run hides both.
    Tutorials().NextTutorial();
    EXPECT_FALSE(Named("Found").IsActive());
}

TEST_F(TutorialTest, ACardPressesANamedButtonWhileItIsThere)
{
    ShowScreens(R"(
  Play: {active: false, Button: {}, NamedButton: play}
  Card:
    active: false
    MenuOptTutoAction: {}
    TuaClickNamedBtn: {btnName: play, chainToNext: true}
    TuaClickNamedBtn#2: {btnName: missing})");
    int clicks = 0;
    Get<Engine::Button>("Play").OnClick.Add(canvas, [&] { ++clicks; });
    Named("Play").SetActive(true);
    ASSERT_TRUE(Tutorials().CheckAndStartTutorial("first"));
    RunFrames();

    // A name that nothing holds presses nothing, and the run goes on past it.
    Named("Card").SetActive(true);
    EXPECT_EQ(clicks, 1);
    Tutorials().NextTutorial();
    RunFrames();
    EXPECT_EQ(Tutorials().TutorialStateName(), "first.Two");

    // A button that is switched off is forgotten, and a card shown again presses nothing.
    Named("Play").SetActive(false);
    EXPECT_FALSE(manager->HasNamedButton("play"));
    Named("Card").SetActive(false);
    Named("Card").SetActive(true);
    EXPECT_EQ(clicks, 1);
}

TEST_F(TutorialTest, TheAuthoringAidsFindUnlocalisedLabelsAndClearARunner)
{
    ShowScreens(R"(
  Layer:
    TutorialMenuPanel: {}
    children:
      Card:
        active: false
        MenuOptTutoAction: {disableOnStart: [$Layer/Loose], disableOnEnd: [$Layer/Loose]}
        TuaQuillTextMessage: {text: $Layer/Card/Written, textCode: ok}
        TuaDelay: {waitTime: 1}
        children: {Written: {Label: {}}}
      Loose:
        children:
          Keyed: {Label: {}, Localize: ok}
          Free: {Label: {}, children: {Deeper: {Label: {}}}})");
    const Engine::SceneObject* free = &Named("Free");
    const Engine::SceneObject* deeper = &Named("Deeper");
    std::vector<const Engine::SceneObject*> errorList{free};
    MenuOptTutoAction::CheckTextHasNoLocalize(errorList, {deeper}, Named("Layer"));
    EXPECT_EQ(errorList, (std::vector<const Engine::SceneObject*>{free, &Named("Written")}));

    auto& runner = Get<MenuOptTutoAction>("Card");
    runner.RemoveAllTutoAction();
    RunFrames();
    EXPECT_TRUE(Named("Card").GetAll<TutorialAction>().empty());
    EXPECT_TRUE(runner.disableOnStart.empty() && runner.disableOnEnd.empty());

    // A tutorial layer on the main canvas measures the screen as the main layer does.
    const auto& panel = Get<TutorialMenuPanel>("Layer");
    EXPECT_EQ(panel._CanvasSize.Get(), manager->mainMenuPanel->_CanvasSize.Get());
    EXPECT_EQ(panel._ScreenSize.Get(), manager->mainMenuPanel->_ScreenSize.Get());
    EXPECT_LT(panel._ScreenSize->x, panel._CanvasSize->x);
}

} // namespace
} // namespace OrbPackage
