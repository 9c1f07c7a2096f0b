/*
 * Runs each frame as a fixed order of phases, each a list of functions filled through Add.
 * RunFrame first advances the clock and collects the posted calls that are due, then runs those
 * calls between the input phases and the fixed steps. The mutex guards the posted calls alone, not
 * the phase lists.
 */
#include "engine/scene/FrameLoop.h"

#include "engine/base/Clock.h"

#include <array>
#include <mutex>
#include <vector>

namespace Engine::FrameLoop {
namespace {

// Relies on Destruction staying the last phase.
constexpr int PhaseCount = static_cast<int>(FramePhase::Destruction) + 1;

struct PostedCall {
    std::function<void()> call;
    float secondsLeft = 0;
};

std::array<std::vector<void (*)()>, PhaseCount> workByPhase;
std::mutex postMutex;
std::vector<PostedCall> postedCalls;

void RunPhases(FramePhase first, FramePhase last)
{
    // Indexing keeps the loop valid if work adds more work.
    for (int phase = static_cast<int>(first); phase <= static_cast<int>(last); ++phase)
        for (std::size_t i = 0; i < workByPhase[phase].size(); ++i)
            workByPhase[phase][i]();
}

std::vector<std::function<void()>> TakeDueCalls()
{
    std::vector<std::function<void()>> due;
    const std::scoped_lock lock(postMutex);
    for (PostedCall& posted : postedCalls) {
        posted.secondsLeft -= Clock::RealDeltaTime();
        if (posted.secondsLeft <= 0)
            due.push_back(std::move(posted.call));
    }
    // Must match the test above, because the calls moved out there are now empty.
    std::erase_if(postedCalls, [](const PostedCall& posted) { return posted.secondsLeft <= 0; });
    return due;
}

} // namespace

void Add(FramePhase phase, void (*work)())
{
    workByPhase[static_cast<int>(phase)].push_back(work);
}

void RunFrame()
{
    Clock::BeginFrame();
    const auto dueCalls = TakeDueCalls();
    RunPhases(FramePhase::Input, FramePhase::Deliveries);
    // Runs without the lock, so a call may itself post; that one waits for a later frame.
    for (const auto& call : dueCalls)
        call();
    while (Clock::TakeFixedStep())
        RunPhases(FramePhase::FixedStep, FramePhase::Physics);
    RunPhases(FramePhase::Start, FramePhase::Destruction);
}

void Post(std::function<void()> call, float realSeconds)
{
    const std::scoped_lock lock(postMutex);
    postedCalls.push_back({std::move(call), realSeconds});
}

} // namespace Engine::FrameLoop
