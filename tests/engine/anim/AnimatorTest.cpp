/*
 * Plays small controllers written as YAML and checks what they do to an object and its child,
 * sixty frames to the second. A test first calls `Start`, which writes the controller, spawns the
 * object and fills the pointers; the test of bad controllers only loads them. `Puppet` offers a
 * field for tracks and methods for events, whose words gather in one string.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/BipedSolver.h"
#include "engine/base/Clock.h"
#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Near.h"

namespace Engine {
namespace {

using Testing::Near;

class Puppet final : public Component {
public:
    static void Describe(TypeBuilder<Puppet>& type)
    {
        type.Field("paint", &Puppet::paint);
        type.Method("Say", &Puppet::Say);
        type.Method("Vanish", &Puppet::Vanish);
    }

    void Say(std::string word) { said += word; }
    void Vanish() { Owner().DestroyNow(); }

    // Static, so that the words can still be read after `Vanish` has destroyed the object.
    static inline std::string said;
    Color paint;
};

class AnimatorTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Register<Puppet>();
        Puppet::said.clear();
    }

    void Start(const std::string& controller)
    {
        WriteContent("Animators/Test.yaml", "asset: AnimatorController\n" + controller);
        object = Spawn(R"(
Animator: Animators/Test
Puppet: {}
children:
  Arm:
    position: [1, 2, 3]
    BipedSolver: {enabled: false}
)");
        arm = object->Child(0);
        animator = object->Get<Animator>();
    }

    SceneObject* object = nullptr;
    SceneObject* arm = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TracksMovePlacementsFieldsAndParameters)
{
    Start(R"(
parameters: {grip: 0.25}
states:
  move:
    tracks:
      .scale: {0: 0, 1: 2 4 6 OutQuad}
      .Puppet.paint: {0: "#ff0000", 1: "#0000ff"}
      Arm.position.y: {0: 0, 1: 10}
      Arm.rotation.z: {0: 0, 1: 540}
      Arm.active: {0: true, 0.75: false}
      Arm.BipedSolver.leftFoot.positionWeight: {0: 0, 1: 1}
      grip: {0: 1}
  rest: {}
)");
    EXPECT_EQ(object->LocalScale(), Vec3(0)) << "posed as soon as it appears";
    // The track drives y alone, so the x and z set here must survive.
    arm->SetLocalPosition({7, 0, 0});
    RunFrames(30);
    // Halfway through, OutQuad has covered 0.75 of the way, which gives 0.75 of (2, 4, 6).
    EXPECT_THAT(object->LocalScale(), Near({1.5f, 3, 4.5f}));
    EXPECT_THAT(arm->LocalPosition(), Near({7, 5, 0}));
    // Half of 540 degrees: the track keeps its full one and a half turns.
    EXPECT_NEAR(arm->LocalEuler().z, 270, 0.01f);
    EXPECT_NEAR(object->Get<Puppet>()->paint.b, 0.5f, 1e-3f);
    EXPECT_NEAR(arm->Get<BipedSolver>()->leftFoot.positionWeight, 0.5f, 1e-3f);
    EXPECT_EQ(animator->Parameter("grip"), 1);
    EXPECT_TRUE(arm->IsActive());
    // Fifty frames are 0.83 seconds, which is past the key at 0.75.
    RunFrames(20);
    EXPECT_FALSE(arm->IsActive());

    animator->Play("rest");
    RunFrames();
    // A state without tracks gives back the values from before: the spawned height of 2, the
    // default grip and the active arm.
    EXPECT_EQ(arm->LocalPosition().y, 2);
    EXPECT_EQ(animator->Parameter("grip"), 0.25f);
    EXPECT_TRUE(arm->IsActive());
}

TEST_F(AnimatorTest, AnInterruptedFadeGoesOnFromWhatIsShownAndSparesTheOtherLayer)
{
    Start(R"(
states:
  a: {tracks: {Arm.position.x: {0: 0}}}
  b: {tracks: {Arm.position.x: {0: 8}}}
  grow: {layer: 1, tracks: {.scale: {0: 0, 1: 1}}}
)");
    animator->CrossFade("b", 0.5f);
    RunFrames(15);
    EXPECT_NEAR(arm->LocalPosition().x, 4, 1e-3f);
    animator->CrossFade("a", 0.5f);
    RunFrames(15);
    // The second fade starts from the 4 that was shown, not from the 8 of `b`, so half of it
    // leaves 2.
    EXPECT_NEAR(arm->LocalPosition().x, 2, 1e-3f);
    // The two fades took half a second together, and `grow` ran on through both without a restart.
    EXPECT_NEAR(object->LocalScale().x, 0.5f, 1e-3f);
    EXPECT_TRUE(animator->IsIn("a") && animator->IsIn("grow"));
}

TEST_F(AnimatorTest, EventsComeOnceALapInOrderAndStopWithTheirState)
{
    Start(R"(
states:
  intro: {events: {0: Say(a), 0.1: Say(b); Say(c)}, next: lap}
  lap: {loop: true, seconds: 0.5, events: {0: Say(d), 0.5: Say(e)}}
  turn: {events: {0: Say(skipped), 0.5: Play(end); Say(late)}}
  end: {events: {0.1: Say(f); Vanish; Say(late)}}
)");
    // `intro` says "abc" by 0.1 seconds. Laps then start at 0.1, 0.6 and 1.1, and the end of a lap
    // comes before the start of the next, which adds "d", "ed" and "ed".
    RunFor(1.2f);
    EXPECT_EQ(Puppet::said, "abcdeded");
    // The event at 0 is passed over. `Play(end)` leaves the state, so the rest of its list is
    // dropped, as is what follows `Vanish`.
    animator->PlayAt("turn", 0.5f);
    RunFor(1);
    EXPECT_EQ(Puppet::said, "abcdededf");
}

TEST_F(AnimatorTest, ATriggerWaitsForItsStateAndOnlyDeactivationRewinds)
{
    Start(R"(
states:
  open: {seconds: 0.2, next: live}
  live: {on: {exit: close}}
  close: {}
)");
    // `open` does not listen for the trigger, which is kept until `live` takes it.
    animator->SetTrigger("exit");
    EXPECT_TRUE(animator->IsIn("open"));
    RunFor(0.3f);
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_TRUE(animator->IsIn("close"));

    // Disabling the animator kept its state above; deactivating the object is what returns it to
    // `open`.
    animator->SetEnabled(false);
    object->SetActive(false);
    object->SetActive(true);
    animator->SetEnabled(true);
    Clock::SetTimeScale(0);
    RunFor(0.3f);
    EXPECT_TRUE(animator->IsIn("open"));
    animator->SetRealTime(true);
    RunFor(0.3f);
    EXPECT_TRUE(animator->IsIn("live"));
}

TEST_F(AnimatorTest, AControllerThatMakesNoSenseDoesNotLoad)
{
    // The body of a state, and a part of the message that its error must contain.
    const std::pair<std::string, std::string> cases[] = {
        {"{next: nowhere}", "no state 'nowhere'"},
        {"{layer: 2}", "layer"},
        {"{tracks: {scale: {0: 1}}}", "starts with a dot"},
        {"{tracks: {.Puppet.pain: {0: 1}}}", "no field 'pain'"},
        {"{tracks: {.position.w: {0: 1}}}", "no part 'w'"},
        {"{tracks: {.position: {0: 1 2}}}", "2 numbers"},
        {"{tracks: {.scale: {0: 1 OutBak}}}", "OutBak"},
        {"{tracks: {.scale: {soon: 1}}}", "not a time"},
        {"{events: {0: Shout}}", "Shout"}};
    for (int i = 0; const auto& [state, message] : cases) {
        const std::string path = "Animators/Bad" + std::to_string(i++);
        WriteContent(path + ".yaml", "asset: AnimatorController\nstates: {a: " + state + "}");
        EXPECT_THAT([&] { Content::Find<AnimatorController>(path); },
                    ::testing::ThrowsMessage<ContentError>(::testing::HasSubstr(message)));
    }
}

} // namespace
} // namespace Engine
