/*
 * Pushes small state machines written in YAML and checks the states they reach, the screens they
 * open, the methods they call and the scenes they load. Push writes a machine to a file, puts it
 * on the shared stack of FsmEntity and runs frames so that its first state can act. Verbs stands
 * at the other end: its methods are what the machines call, and it notes menu transitions in one
 * static string. The scene tests also follow the cover, the pause and the block on the back key,
 * which a load has to release however it ends.
 */
#include "engine/base/Clock.h"
#include "framework/ui/dialogs/PauseGame.h"
#include "framework/ui/flow/FsmEntity.h"
#include "framework/ui/flow/PMMethodAction.h"
#include "framework/ui/flow/SceneActions.h"
#include "framework/ui/menu/MenuCoverSceneLoad.h"
#include "tests/support/ScreenTest.h"

namespace OrbPackage {
namespace {

using testing::HasSubstr;

// Plays three parts: a target for method calls, a listener to its menu and a scene initializer.
// What it says and the callback it keeps are static, so a test can reach them without finding the
// object.
class Verbs final : public InitSceneFromPM, public IMenuEventHandler {
public:
    static void Describe(Engine::TypeBuilder<Verbs>& type)
    {
        // The plus sign turns the lambda into a plain function pointer.
        type.Method("Say", +[](const std::string& word) { said += word + " "; });
        type.Method("Sum", +[](int a, int b) { return a + b; });
        type.Method("Introduce", &Verbs::Introduce);
    }

    void Introduce() { said += Owner().Name() + " "; }
    // Keeps the callback instead of calling it, so the test decides when the scene counts as
    // ready.
    void InitScene(std::function<void()> callback) override { endInit = callback; }
    void OnMenuOpening() override { Note("+"); }
    void OnMenuClosing() override { Note("-"); }

    static inline std::string said;
    static inline std::function<void()> endInit;

private:
    void Note(const char* sign)
    {
        // Marks a transition made in reverse with "<", so opening home backwards is noted as
        // "+home< ".
        said += sign + Owner().Name() + (Menu::isReverseOpen ? "< " : " ");
    }
};

class FlowTest : public Testing::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        Engine::Register<Verbs>();
    }

    // The machine text is placed under the StateMachine key as it is, so the caller has to indent
    // it. Doubled braces come out of the format as single ones.
    void Push(const std::string& name, int layer, std::string_view machine)
    {
        WriteContent("Fsm/" + name + ".yaml",
                     fmt::format("FsmEntity: {{layerNum: {}}}\nStateMachine:\n{}", layer, machine));
        FsmEntity::PushFsmEntity(name);
        RunFrames();
    }

    // Provides two covers with different priorities, an empty scene to wait in and a scene whose
    // Verbs object can hold back the end of loading.
    void WriteCoverAndScenes()
    {
        WriteContent("Cover/A.yaml", "MenuCoverSceneLoad: {priority: 1}");
        WriteContent("Cover/B.yaml",
                     "{Group: {}, MenuCoverSceneLoad: {priority: 3, menuTarget: {fade: $.}}}");
        WriteContent("Scenes/wait.yaml", "children: {}");
        WriteContent("Scenes/crag.yaml", "children: {Builder: {Verbs: {}}}");
    }

    static std::string State() { return FsmEntity::currentFsm->ActiveStateName(); }
    static std::string SceneName() { return Engine::Scene::Active().Name(); }
};

TEST_F(FlowTest, PushReplacesItsLayerAndAboveAndPopFindsAWayBack)
{
    // With no machine on the stack yet, sending and popping must do nothing.
    FsmEntity::SendEvent("IGNORED");
    FsmEntity::PopFsmEntity("");
    Push("base", 0, "  states: {A: {on: {GO: B}}, B: {on: {GO: C}}, C: {on: {BACK: A, EXIT: B}}}");
    FsmEntity::SendEvent("GO");
    Push("high", 2, "  states: {High: {}}");
    // Layer 1 is below the layer 2 of "high", so this push removes "high" and leaves base and
    // leave.
    Push("leave", 1, "  states: {Wait: {on: {GO: Pop}}, Pop: {do: [PMPopFSM]}}");
    // A name without a file must not change the stack, which still counts two.
    FsmEntity::PushFsmEntity("unknown");
    EXPECT_EQ(FsmEntity::fsmStack.size(), 2u);

    // Takes "leave" to its Pop state, which removes the machine. Base stood in B, which has no
    // BACK, so it returns to A, where it came from.
    FsmEntity::SendEvent("GO");
    EXPECT_EQ(State(), "A") << "the previous state, for want of BACK";

    // First round: A goes by B to C, and EXIT leads to B. Second round: B goes to C, where the
    // second GO finds no transition, and C's BACK leads to A.
    for (const auto& [event, state] : {std::pair{"EXIT", "B"}, {"", "A"}}) {
        FsmEntity::SendEvent("GO");
        FsmEntity::SendEvent("GO");
        FsmEntity::PushFsmEntity("high");
        FsmEntity::PopFsmEntity(event);
        EXPECT_EQ(State(), state);
    }
}

TEST_F(FlowTest, PackagesMirrorTheirTransitionsAndSpareSharedScreens)
{
    ShowScreens(R"(
  bar: {MenuImmediatlyCommon: {}, Verbs: {}}
  home: {MenuImmediatlyCommon: {}, Verbs: {}}
  shop: {MenuImmediatlyCommon: {backControl: InvokeBackEvent}, MenuOptFsmBack: {}, Verbs: {}})");
    Push("flow", 0, R"(
  states:
    Home: {do: [PMMenu: {package: [bar, home]}], on: {GO: Shop}}
    Shop:
      do:
        - PMCallStaticMethod: {call: Verbs.Say(left), actInExitState: true}
        - PMMenu: {package: [bar, shop], depth: 1}
      on: {BACK: Home})");
    FsmEntity::SendEvent("GO");
    // The screen passes the key to MenuOptFsmBack, which sends the machine back from Shop to Home.
    PressKey(Engine::Key::Back);
    // The bar belongs to both packages, so it opens once and is left alone. Home leaves in reverse
    // because the shop lies one level deeper, and returns in reverse. The call marked
    // actInExitState speaks when Shop is left, before the shop closes.
    EXPECT_EQ(Verbs::said, "+bar +home -home< +shop left -shop +home< ");
    EXPECT_FALSE(Menu::isReverseOpen);
}

TEST_F(FlowTest, CallsStoreResultsAndBranchOnTheFirstMatch)
{
    // Introduce is not static, so the call needs an object in the scene that has Verbs.
    Spawn("children: {Crag: {Verbs: {}}}");
    // The first branch gets 0, matches nothing and lets the next action run. The last gets 3 - 1 =
    // 2, which is listed twice in compareTo; the first match sends RIGHT.
    Push("flow", 0, R"yaml(
  variables: {total: 0}
  states:
    Start:
      do:
        - PMCallMethod: Verbs.Introduce
        - PMCallStaticMethod: {call: "Verbs.Sum(1, 2)", storeResult: {var: total}}
        - PMBranchStaticMethod: {call: "Verbs.Sum(0, 0)", events: {1: WRONG}}
        - PMBranchStaticMethod:
            call: "Verbs.Sum({var: total}, -1)"
            compareTo: [1, 2, 2]
            sendEvent: [WRONG, RIGHT, WRONG]
      on: {RIGHT: Right, WRONG: Wrong}
    Right: {on: {WRONG: Wrong}}
    Wrong: {})yaml");
    // Right also leads to Wrong, so an event sent for the second 2 would show here.
    EXPECT_EQ(State(), "Right");
    EXPECT_EQ(Verbs::said, "Crag ");
}

TEST_F(FlowTest, FailedLookUpNeverFallsBackOnTheMethodBefore)
{
    Push("flow", 0, R"(
  variables: {class: Verbs}
  states:
    Call:
      do: [PMCallStaticMethod: {className: {var: class}, methodName: Say, parameters: [hello]}]
      on: {AGAIN: Call})");
    // The push said the first "hello". PauseGame has no Say, the next two names find no class, and
    // Verbs says the second. The repeated name checks that a failed look-up does not count as a
    // success when the name stays the same.
    for (const char* className : {"PauseGame", "PauseGame", "", "OrbPackage.Nothing", "Verbs"}) {
        *FsmEntity::currentFsm->Variable("class") = std::string(className);
        FsmEntity::SendEvent("AGAIN");
    }
    EXPECT_EQ(Verbs::said, "hello hello ");

    auto& action = dynamic_cast<PMMethodAction&>(*FsmEntity::currentFsm->States()[0].actions[0]);
    EXPECT_FALSE(action.NeedToUpdateCache());
    action.ClearCache();
    EXPECT_TRUE(action.NeedToUpdateCache());
    // After Reset the action makes no call, although the variable still names Verbs.
    action.Reset();
    FsmEntity::SendEvent("AGAIN");
    EXPECT_EQ(Verbs::said, "hello hello ");
}

TEST_F(FlowTest, CallsThatFitNoMethodDoNotLoad)
{
    const std::pair<const char*, const char*> cases[] = {
        {"PMCallStaticMethod: Nouns.Say", "Class is invalid: Nouns"},
        {"PMCallStaticMethod: Verbs.Shout", "Invalid Method Name or Parameters: Shout"},
        {"PMCallStaticMethod: Verbs.Introduce", "Invalid Method Name"},
        {"PMCallStaticMethod: Verbs.Sum(1)", "Method has 2 parameters.\nYou specified 1 param"},
        {"PMCallStaticMethod: Verbs.Say(1)", "Parameter 1 ("},
        {"PMBranchStaticMethod: Verbs.Say(a)", "whole number"},
        {"PMMenu: {open: a, close: b}", "only one of"},
    };
    // Puts each action into a machine with a single state. The error must come from Spawn itself,
    // so a bad call is found on loading and not when its state is entered.
    for (const auto& [action, message] : cases)
        EXPECT_THAT(
            [&] { Spawn(fmt::format("StateMachine: {{states: {{A: {{do: [{}]}}}}}}", action)); },
            testing::ThrowsMessage<Engine::ContentError>(HasSubstr(message)));
}

TEST_F(FlowTest, ValidationFindsUnknownScreens)
{
    WriteContent("Menu/filed.yaml", "MenuImmediatlyCommon: {}");
    WriteContent("Scenes/hall.yaml", "children: {placed: {MenuImmediatlyCommon: {}}}");
    // "filed" is known from the menu folder and "placed" from a scene that was not loaded, so only
    // "absent" may be reported.
    Push("flow", 0, "  states: {A: {do: [PMMenu: {package: [filed, placed, absent]}]}}");
    EXPECT_THAT(Engine::Content::FindUnknownNames(),
                testing::ElementsAre(HasSubstr("no screen 'absent'")));
}

TEST_F(FlowTest, SceneLoadsBehindTheCoverAndEndsThePause)
{
    WriteCoverAndScenes();
    // Paused twice, so a single resume would not be enough to bring the time scale back to 1 at
    // the end.
    PauseGame::Pause();
    PauseGame::Pause();
    Push("flow", 0, R"(
  states:
    Load:
      do:
        - PMSceneLoad: {sceneName: crag, interSceneName: wait, interSceneStayTime: 1.4,
                        useInitSceneComp: true, finishEvent: LOADED}
      on: {LOADED: Play}
    Play: {})");
    // This reference is used across two scene changes, so the cover has to outlive both.
    const Menu& cover = *MenuCoverSceneLoad::Instance();
    ASSERT_TRUE(RunUntil([] { return SceneName() == "wait"; }));
    EXPECT_EQ(cover.LifeStep(), MenuLifeStep::Live);
    // Just short of the 1.4 seconds that the load has to stay in the scene between.
    RunFor(1.35f);
    EXPECT_EQ(SceneName(), "wait");

    RunFor(1);
    EXPECT_EQ(SceneName(), "crag");
    // The new scene is active, but its callback is still kept by Verbs, so LOADED has not been
    // sent and the back key stays blocked.
    EXPECT_EQ(State(), "Load");
    EXPECT_TRUE(MenuManager::blockBackEvent);

    // Stands for the scene reporting that it is ready; only now does the cover start to lower.
    Verbs::endInit();
    RunFrames();
    EXPECT_EQ(State(), "Play");
    EXPECT_EQ(cover.LifeStep(), MenuLifeStep::Closing);
    EXPECT_EQ(Engine::Clock::TimeScale(), 1);
    EXPECT_FALSE(MenuManager::blockBackEvent);
}

TEST_F(FlowTest, LoadThatIsInterruptedLeavesNoCoverBehind)
{
    WriteCoverAndScenes();
    Push("flow", 0, R"(
  on: {RELOAD: Load, EXIT: Idle}
  states: {Load: {do: [PMSceneLoad: crag], on: {FINISHED: Play}}, Play: {}, Idle: {}})");
    const auto isCovered = [] {
        return MenuCoverSceneLoad::Instance()->LifeStep() == MenuLifeStep::Live;
    };
    ASSERT_TRUE(RunUntil(isCovered));
    // Enters Load again while its first load is under way. The new load must still reach Play.
    FsmEntity::SendEvent("RELOAD");
    EXPECT_TRUE(RunUntil([] { return State() == "Play"; }));

    FsmEntity::SendEvent("RELOAD");
    ASSERT_TRUE(RunUntil(isCovered));
    // Leaves for a state that loads nothing, so nobody is left to lower the cover later: it must
    // be closed and the back key free at once.
    FsmEntity::SendEvent("EXIT");
    EXPECT_FALSE(MenuCoverSceneLoad::Instance()->IsOpen());
    EXPECT_FALSE(MenuManager::blockBackEvent);
}

TEST_F(FlowTest, ASceneThatCannotBeLoadedLowersTheCoverOnTheOldOneAndGoesBackToTheStateBefore)
{
    WriteCoverAndScenes();
    // One load fails straight from the old scene. The other has a scene in between, and must still
    // end in "crag".
    const std::pair<const char*, const char*> cases[] = {
        {"direct", "nowhere"}, {"byWay", "{sceneName: nowhere, interSceneName: wait}"}};
    for (const auto& [name, load] : cases) {
        // Gives both cases the same scene to return to.
        Engine::Scene::Load("crag");
        Push(name, 0,
             fmt::format(R"(
  states:
    Home: {{on: {{GO: Load}}}}
    Load: {{do: [PMSceneLoad: {}], on: {{FINISHED: Play}}}}
    Play: {{}})",
                         load));
        FsmEntity::SendEvent("GO");
        ASSERT_EQ(State(), "Load");
        ASSERT_TRUE(RunUntil([] { return State() != "Load"; })) << load;
        // FINISHED would have led to Play, so a failed load must not be reported as a finished
        // one.
        EXPECT_EQ(State(), "Home");
        EXPECT_EQ(SceneName(), "crag");
        EXPECT_FALSE(MenuManager::blockBackEvent);
        RunFor(1);
        EXPECT_FALSE(MenuCoverSceneLoad::Instance()->IsOpen());
        FsmEntity::SendEvent("GO");
        EXPECT_EQ(State(), "Load") << "the way in is open again";
    }
}

} // namespace
} // namespace OrbPackage
