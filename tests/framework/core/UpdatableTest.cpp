/*
 * Checks the per-frame dispatcher together with pausing, observables and the sequence host. Probes
 * append their letter to one shared string when they are called, so that string shows both who ran
 * and in what order. It has to be cleared before a measured stretch, which CallsOfAFrame does
 * itself.
 */
#include "engine/base/Clock.h"
#include "engine/scene/Scene.h"
#include "framework/core/Observable.h"
#include "framework/core/Timer.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "tests/support/EngineTest.h"

namespace OrbPackage {
namespace {

using Engine::SceneObject;

std::string calls;

class Probe final : public UpdatableSingletone<Probe> {
public:
    static Probe* Make(char letter, bool isLate = false)
    {
        auto probe = std::make_unique<Probe>();
        // Letter and flags are set before Add hands the probe to its object, so they already hold
        // when it is taken over.
        probe->letter = letter;
        probe->onUpdate = !isLate;
        probe->onLateUpdate = isLate;
        return static_cast<Probe*>(SceneObject::Create("Probe")->Add(std::move(probe)));
    }

    void OnUpdate(float, float, float, float) override
    {
        calls += letter;
        // The action is moved into a local first, so it runs once and stays alive even if it
        // destroys this probe. No member may be touched after the call.
        if (const auto action = std::exchange(once, {}))
            action();
    }
    void OnLateUpdate(float, float, float, float) override { calls += letter; }
    void OnValue(int value) { calls += std::to_string(value); }
    float PauseTime() const { return _pauseTime; }

    char letter = 0;
    std::function<void()> once;
};

class Updatables : public Testing::EngineTest {
protected:
    // The flag is static, and a test that destroys the dispatcher would otherwise stop the updates
    // of those after it.
    Updatables() { UpdatableManager::isQuit = false; }

    static std::string CallsOfAFrame()
    {
        calls.clear();
        RunFrames();
        return calls;
    }
};

TEST_F(Updatables, TheWalkFollowsTheLiveListInOrderOfRegistration)
{
    Probe::Make('L', true);
    Probe* first = Probe::Make('a');
    Probe::Make('b');
    // L was registered first, but late updates come after the normal ones.
    EXPECT_EQ(CallsOfAFrame(), "abL");

    first->once = [first] {
        first->Owner().DestroyNow();
        Probe::Make('c');
    };
    // Removing a shifts b into its place, so the walk steps past b in this frame, yet it reaches
    // c, which was added at the end. The next frame is complete again.
    EXPECT_EQ(CallsOfAFrame(), "acL");
    EXPECT_EQ(CallsOfAFrame(), "bcL");
    EXPECT_EQ(Probe::Instance()->letter, 'c');
}

TEST_F(Updatables, PausedTimeAddsUpUntilTheComponentIsDisabled)
{
    Probe* probe = Probe::Make('a');
    for (float seconds : {4.0f, 1.0f}) {
        probe->Pause();
        RunFor(seconds);
        probe->Resume();
        RunFor(1);
    }
    probe->Resume();
    // The pauses of 4 and 1 seconds add up to 5. The seconds between them do not count, and
    // neither does a Resume without a Pause.
    EXPECT_NEAR(probe->PauseTime(), 5, 0.05f);

    probe->Pause();
    // Disabling drops the paused time but not the pause itself, so the probe stays silent once
    // enabled until Resume.
    probe->SetEnabled(false);
    probe->SetEnabled(true);
    EXPECT_EQ(CallsOfAFrame(), "");
    probe->Resume();
    EXPECT_EQ(probe->PauseTime(), 0);
    EXPECT_EQ(CallsOfAFrame(), "a");

    probe->SetEnabled(false);
    probe->Resume();
    EXPECT_EQ(CallsOfAFrame(), "");
}

TEST_F(Updatables, NothingBringsTheDispatcherBackAfterQuitting)
{
    UpdatableManager::Instance()->Owner().DestroyNow();
    // Creating a probe must not create a new dispatcher once the old one is destroyed.
    Probe::Make('a');
    EXPECT_EQ(UpdatableManager::Instance(), nullptr);
    EXPECT_EQ(CallsOfAFrame(), "");
}

TEST_F(Updatables, AnObservableGreetsANewListenerOnceAndReportsEveryWrite)
{
    Probe* probe = Probe::Make('a');
    ObservableInt value;
    calls.clear();
    value.Add(probe, &Probe::OnValue);
    value.Add(probe, &Probe::OnValue);
    value.SetValue(7);
    value.SetValue(7);
    value.Remove(probe, &Probe::OnValue);
    value.SetValue(8);
    // The 0 is the current value, reported on the first Add; the repeated Add has no effect. Both
    // writes of 7 are reported, and the 8 comes after removal.
    EXPECT_EQ(calls, "077");
}

Engine::Sequence NoteLater(char letter)
{
    co_await Engine::Seconds(1);
    calls += letter;
}

TEST_F(Updatables, TheSequenceHostOutlivesScenes)
{
    calls.clear();
    Coroutine::Instance()->StartExtraCoroutine(NoteLater('a'), "kept");
    Coroutine::Instance()->StartExtraCoroutine(NoteLater('b'), "stopped");
    Coroutine::Instance()->StopExtraCoroutine("stopped");
    // Neither sequence has passed its one-second wait yet, so the kept one must finish after its
    // starting scene is gone.
    Engine::Scene::Active().Unload();
    EXPECT_THAT(Coroutine::Instance()->coroutineList(), testing::ElementsAre("kept"));
    RunFor(2);
    EXPECT_EQ(calls, "a");
}

} // namespace
} // namespace OrbPackage
