/*
 * Checks when sequences and delayed calls run, and what ends them: stopping by id or name,
 * deactivating or destroying the owner. Sequences are coroutines started on a bare component, and
 * they leave their traces in counters or strings that the test owns. Those must outlive the
 * sequences, which hold plain pointers to them.
 */
#include "engine/base/Clock.h"
#include "engine/scene/Component.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

class SequenceTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        host = SceneObject::Create("Host")->Add<Component>();
    }

    // Counts once before the first wait, so a sequence that has just started already shows 1.
    static Sequence CountEvery(Wait wait, int* count)
    {
        while (true) {
            ++*count;
            co_await wait;
        }
    }

    Handle<Component> host;
};

TEST_F(SequenceTest, RunsAtOnceAndAPauseHoldsOnlyEngineTime)
{
    int engine = 0;
    int real = 0;
    host->StartSequence(CountEvery(Seconds(1), &engine));
    host->StartSequence(CountEvery(RealSeconds(1), &real));
    EXPECT_EQ(engine, 1);
    RunFor(2);
    Clock::SetTimeScale(0);
    RunFor(3);
    // Engine time counts at 0, 1 and 2 seconds and then stands still. Real time goes on to 5
    // seconds, which makes 6.
    EXPECT_EQ(engine, 3);
    EXPECT_EQ(real, 6);
}

TEST_F(SequenceTest, CopiesStopSinglyByNameOrWithTheirObjectButNotWithTheComponentsSwitch)
{
    std::array<int, 4> counts{};
    const SequenceId first = host->StartSequence(CountEvery(NextFrame(), &counts[0]));
    host->StartSequence(CountEvery(NextFrame(), &counts[1]), "pair");
    host->StartSequence(CountEvery(NextFrame(), &counts[2]), "pair");
    host->StartSequence(CountEvery(NextFrame(), &counts[3]));
    host->SetEnabled(false);
    host->StopSequence(first);
    RunFrames();
    host->StopSequences("pair");
    RunFrames();
    host->Owner().SetActive(false);
    host->Owner().SetActive(true);
    RunFrames();
    // The first stops before any frame. The pair gets one frame, the last gets two, and activating
    // the object again does not revive it.
    EXPECT_THAT(counts, testing::ElementsAre(1, 2, 2, 3));
}

Sequence EndFromInside(std::function<void()> end, std::string* trace)
{
    const std::string local = "alive to the next wait";
    co_await NextFrame();
    // This may stop the sequence that is running. Its locals must live on until the next wait,
    // since `local` is read right after.
    end();
    *trace += local;
    co_await NextFrame();
    *trace += ", and beyond";
}

Sequence AwaitThenNote(Sequence inner, std::string* trace)
{
    co_await inner;
    *trace += ", and in the caller";
}

TEST_F(SequenceTest, ANestedSequenceMayStopItselfOrDestroyItsOwner)
{
    // The case that destroys the host has to come last, because each round starts its sequence on
    // it.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] {}, "alive to the next wait, and beyond, and in the caller"},
        {[&] { host->StopAllSequences(); }, "alive to the next wait"},
        {[&] { host->Owner().DestroyNow(); }, "alive to the next wait"},
    };
    for (const auto& [end, expected] : cases) {
        std::string trace;
        host->StartSequence(AwaitThenNote(EndFromInside(end, &trace), &trace));
        RunFrames(3);
        EXPECT_EQ(trace, expected);
    }
}

TEST_F(SequenceTest, DelayedCallsSurviveDeactivationButNotCancellingOrDestruction)
{
    std::string trace;
    host->CallAfter(1, [&] { trace += "kept"; });
    host->CallAfter(1, [&] { trace += "cancelled"; }, "second");
    host->CallAfter(2, [&] { trace += "orphaned"; });
    host->Owner().SetActive(false);
    host->CancelCalls("second");
    RunFor(1.5f);
    // At 1.5 seconds the call due at 2 is still pending and dies with its object.
    host->Owner().Destroy();
    RunFor(1);
    EXPECT_EQ(trace, "kept");
}

} // namespace
} // namespace Engine
