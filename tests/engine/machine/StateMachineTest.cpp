/*
 * Checks state machines written in YAML: event handling, sequences, destruction from within an
 * action and endless loops. Mark actions append to a shared trace as states are entered and left,
 * so one string shows the order of everything that ran. SpawnMachine only creates the machine; it
 * enters its first state once frames run.
 */
#include "engine/machine/StateMachine.h"
#include "engine/base/Clock.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Probe.h"

namespace Engine {
namespace {

// Nothing clears this between tests, so a test that reads it after others have entered a Mark must
// empty it first.
std::string trace;

/// Writes its label when entered and, in brackets, when left. The label "die" destroys the machine
/// at once, and "fade" at the end of the frame.
class Mark final : public MachineAction {
public:
    static void Describe(TypeBuilder<Mark>& type)
    {
        type.Shorthand("label");
        type.Field("label", &Mark::_label);
    }

private:
    void OnEnter() override
    {
        trace += _label;
        // Control returns here after the owner is destroyed, so the action still reads its label
        // and calls Finish on a dying machine.
        if (_label == "die")
            Machine().Owner().DestroyNow();
        if (_label == "fade")
            Machine().Owner().Destroy();
        Finish();
    }
    void OnExit() override { trace += "(" + _label + ")"; }

    std::string _label;
};

class StateMachineTest : public Testing::EngineTest {
protected:
    StateMachineTest() { Register<Mark, Testing::Probe>(); }

    StateMachine* SpawnMachine(const std::string& yaml)
    {
        return Spawn("StateMachine:\n" + yaml)->Get<StateMachine>();
    }
};

TEST_F(StateMachineTest, EventsActAtOnceAndOneFromAnActionSkipsTheActionsAfterIt)
{
    StateMachine* machine = SpawnMachine(R"(
  on: {HOME: A}
  states:
    A: {do: [Mark: a], on: {GO: B}}
    B: {do: [Mark: b, RaiseEvent: ON, Mark: never], on: {ON: C}}
    C: {do: [Mark: c], on: {FINISHED: D}}
    D:
)");
    EXPECT_EQ(trace, "") << "a new machine waits until whoever made it has put it in place";
    RunFrames();
    machine->SendEvent("UNKNOWN");
    machine->SendEvent("GO");
    // GO leaves A and enters B, where ON moves to C before the last Mark runs. C's only action
    // finishes at once, and FINISHED leads on to D, which writes nothing.
    EXPECT_EQ(trace, "a(a)b(b)c(c)");
    // HOME is handled by the machine itself, so it works from D, which then becomes the previous
    // state.
    machine->SendEvent("HOME");
    machine->GoToPreviousState();
    EXPECT_EQ(machine->ActiveStateName(), "D");
}

TEST_F(StateMachineTest, ASequenceWaitsForEachActionAndMachinesRunAtTimeScaleZero)
{
    Spawn("Probe:");
    StateMachine* machine = SpawnMachine(R"(
  variables: {goal: 3}
  states:
    A:
      sequence: true
      do:
        - WaitSeconds: {seconds: 1, realTime: true}
        - SetField: {path: Probe.number, value: {var: goal}}
        - CompareField: {path: Probe.number, is: ">", value: 2, then: YES, else: NO}
      on: {YES: B, NO: A}
    B: {do: [WaitSeconds: 0.1], on: {FINISHED: A}}
)");
    // The first wait uses real time and ends after a second. The wait in B uses game time, which
    // now stands still, so the machine stays in B however long it runs.
    Clock::SetTimeScale(0);
    RunFor(0.9f);
    EXPECT_EQ(machine->ActiveStateName(), "A");
    RunFor(5);
    EXPECT_EQ(machine->ActiveStateName(), "B");
}

TEST_F(StateMachineTest, AMachineSurvivesBeingDestroyedByItsOwnAction)
{
    for (const std::string label : {"die", "fade"}) {
        trace.clear();
        const Handle<StateMachine> machine = SpawnMachine("  states: {A: {do: [Mark: " + label +
                                                          ", Mark: never], on: {FINISHED: A}}}");
        // The second label destroys only at the end of a frame, so the handle is checked after
        // frames have passed.
        RunFrames(2);
        EXPECT_FALSE(machine);
        // No brackets follow the label: a destroyed machine does not leave its state, run its next
        // action or act on FINISHED.
        EXPECT_EQ(trace, label);
    }
}

TEST_F(StateMachineTest, ALoopThatNeverWaitsIsAnErrorRatherThanAHang)
{
    // B has no actions, so it finishes at once and enters itself again without end. A has no way
    // out on FINISHED and waits for GO.
    StateMachine* machine = SpawnMachine("  states: {A: {on: {GO: B}}, B: {on: {FINISHED: B}}}");
    EXPECT_THROW(machine->SendEvent("GO"), std::runtime_error);
}

} // namespace
} // namespace Engine
