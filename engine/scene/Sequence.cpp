/*
 * Runs coroutines that wait for time, steps or conditions on behalf of components, and calls
 * functions after a delay. StartSequence stores a Run and resumes it at once; when the coroutine
 * awaits a Wait, await_suspend records the handle and deadline in the run that currentRun points
 * to. The walks in Sequences resume the runs that are due. Stopping and cancelling just mark
 * entries, and FreeEnded erases them later, so the walks' indexes hold while sequences and calls
 * run.
 */
#include "engine/scene/Sequence.h"

#include "engine/base/Assert.h"
#include "engine/base/Clock.h"
#include "engine/base/ScopedValue.h"
#include "engine/scene/Component.h"

namespace Engine {
namespace {

/// Lets sixty frames of 1/60 s count as a whole second.
constexpr double Tolerance = 1e-6;

struct Run {
    SequenceId id;
    Handle<Component> owner;
    std::string name;
    Sequence sequence;

    /// The innermost coroutine, which is the one that waits.
    std::coroutine_handle<> waiting;
    Wait wait;
    double deadline = 0;
    std::int64_t waitFrame = 0;
    bool isEnded = false;
};

struct DelayedCall {
    Handle<Component> owner;
    std::string name;
    std::function<void()> call;
    double deadline = 0;
};

// Held by pointer, so a Run stays put when a resumed sequence starts another and the vector grows.
// currentRun and the reference in Resume depend on it.
std::vector<std::unique_ptr<Run>> runs;
std::vector<DelayedCall> delayedCalls;
Run* currentRun = nullptr;
std::uint64_t lastRunId = 0;

double NowFor(Wait::Kind kind)
{
    return kind == Wait::Kind::EngineTime ? Clock::ExactTime() : Clock::ExactRealTime();
}

void Resume(Run& run)
{
    ENGINE_ASSERT(run.waiting);
    const ScopedValue current(currentRun, &run);
    // The handle is taken out before resuming. If the coroutine waits again, await_suspend puts in
    // a new one; if none is there afterwards, the whole sequence has finished. An isEnded set
    // meanwhile, by a sequence that stops itself, is kept.
    std::exchange(run.waiting, {}).resume();
    run.isEnded = run.isEnded || !run.waiting;
}

/// Sequences that start during the walk are left for the next one.
template <class Predicate>
void ResumeWhere(Predicate isDue)
{
    for (std::size_t i = 0, count = runs.size(); i < count; ++i)
        if (Run& run = *runs[i]; !run.isEnded && run.waiting && run.owner && isDue(run))
            Resume(run);
}

template <class Predicate>
void EndWhere(const Component* owner, Predicate isChosen)
{
    for (const auto& run : runs)
        if (run->owner == owner && isChosen(*run))
            run->isEnded = true;
}

// A wait of 0 seconds begun in frame 10 has reached its deadline at once, but the frame test holds
// it until frame 11. NextFrame relies on that, being a default Wait: real time, 0 seconds. Fixed
// step and end of frame give false here because their own walks resume them.
bool IsTimedWaitOver(const Run& run)
{
    switch (run.wait.kind) {
    case Wait::Kind::EngineTime:
    case Wait::Kind::RealTime:
        return Clock::FrameCount() > run.waitFrame &&
               NowFor(run.wait.kind) + Tolerance >= run.deadline;
    case Wait::Kind::Condition:
        return run.wait.condition();
    default:
        return false;
    }
}

void MakeDueCalls()
{
    for (std::size_t i = 0, count = delayedCalls.size(); i < count; ++i) {
        DelayedCall& delayed = delayedCalls[i];
        if (!delayed.owner || delayed.owner->IsDestroyed())
            delayed.call = nullptr;
        // The function is moved out before it runs, so it may call CallAfter, which can reallocate
        // the vector. `delayed` must not be used after the call.
        if (delayed.call && Clock::ExactTime() + Tolerance >= delayed.deadline)
            std::exchange(delayed.call, nullptr)();
    }
}

} // namespace

// When one sequence awaits another, `waiting` is the inner one, so the run resumes straight into
// it. A wait of 2 seconds begun at time 10 gets the deadline 12.
void Wait::await_suspend(std::coroutine_handle<> waiting) const
{
    ENGINE_ASSERT(currentRun && "a wait belongs inside a sequence that a component started");
    currentRun->waiting = waiting;
    currentRun->wait = *this;
    currentRun->deadline = NowFor(kind) + seconds;
    currentRun->waitFrame = Clock::FrameCount();
}

Wait Seconds(float seconds)
{
    return {Wait::Kind::EngineTime, seconds};
}

Wait RealSeconds(float seconds)
{
    return {Wait::Kind::RealTime, seconds};
}

Wait NextFrame()
{
    return {};
}

Wait NextFixedStep()
{
    return {Wait::Kind::FixedStep};
}

Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame};
}

Wait Until(std::function<bool()> condition)
{
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

void Sequences::RunTimed()
{
    // Sequences go first, so a call that one of them schedules with no delay can be made in this
    // same pass.
    ResumeWhere(IsTimedWaitOver);
    MakeDueCalls();
}

void Sequences::RunFixedStep()
{
    ResumeWhere([](const Run& run) { return run.wait.kind == Wait::Kind::FixedStep; });
}

void Sequences::RunEndOfFrame()
{
    ResumeWhere([](const Run& run) { return run.wait.kind == Wait::Kind::EndOfFrame; });
}

void Sequences::FreeEnded()
{
    // Erasing a Run destroys its coroutine frame and the locals in it, so this must not be called
    // from inside a sequence or a walk.
    std::erase_if(runs, [](const auto& run) { return run->isEnded || !run->owner; });
    std::erase_if(delayedCalls,
                  [](const DelayedCall& delayed) { return !delayed.call || !delayed.owner; });
}

// Runs the sequence up to its first wait before returning, so the id may name a run that has
// already ended. Ids count from 1, which leaves the default id for a start that was refused.
SequenceId Component::StartSequence(Sequence sequence, std::string_view name)
{
    if (_isDying || !Owner().IsActive())
        return {};
    _hasHadSequences = true;
    const SequenceId id{++lastRunId};
    // Read before the move below, which leaves `sequence` without a frame.
    const std::coroutine_handle<> start = sequence.Coroutine();
    ENGINE_ASSERT(start && !start.done());
    runs.emplace_back(new Run{id, this, std::string(name), std::move(sequence), start});
    Resume(*runs.back());
    return id;
}

void Component::StopSequence(SequenceId id)
{
    EndWhere(this, [id](const Run& run) { return run.id == id; });
}

void Component::StopSequences(std::string_view name)
{
    EndWhere(this, [name](const Run& run) { return run.name == name; });
}

void Component::StopAllSequences()
{
    if (_hasHadSequences)
        EndWhere(this, [](const Run&) { return true; });
}

bool Component::IsSequenceRunning(SequenceId id) const
{
    return std::ranges::any_of(runs,
                               [id](const auto& run) { return run->id == id && !run->isEnded; });
}

void Component::CallAfter(float seconds, std::function<void()> call, std::string_view name)
{
    delayedCalls.push_back(
        {this, std::string(name), std::move(call), Clock::ExactTime() + seconds});
}

void Component::CancelCalls(std::string_view name)
{
    for (DelayedCall& delayed : delayedCalls)
        if (delayed.owner == this && delayed.name == name)
            delayed.call = nullptr;
}

void Component::CancelAllCalls()
{
    for (DelayedCall& delayed : delayedCalls)
        if (delayed.owner == this)
            delayed.call = nullptr;
}

} // namespace Engine
