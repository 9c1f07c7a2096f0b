/*
 * Keeps the engine's time in one shared state, which BeginFrame moves on and the simple getters
 * read, so their values hold still until the next frame. Engine time grows by the capped and
 * scaled length of a frame, real time by its full length. TakeFixedStep then lets fixed time catch
 * up with engine time. ExactRealTime and WallSeconds ask the machine's clocks at the call, unless
 * the clock is virtual.
 */
#include "engine/base/Clock.h"

#include "engine/base/Math.h"

#include <chrono>

namespace Engine::Clock {
namespace {

constexpr double StartTime = 0.001;
/// A hitch longer than this slows the game down in place of making it jump.
constexpr double LongestRealFrame = 0.1;
constexpr float SmoothingShare = 0.2f;
/// Noon on 5 January 2026: a virtual run does not depend on the day on which it is made.
constexpr double VirtualStartDate = 1767614400;

struct State {
    double time = StartTime;
    double realTime = StartTime;
    double fixedTime = StartTime;
    float deltaTime = 0;
    float smoothDeltaTime = 0;
    float realDeltaTime = 0;
    float timeScale = 1;
    std::int64_t frameCount = 0;
    double virtualFrameSeconds = 0;
    double wallOffset = 0;
} state;

template <class Source>
double SecondsOf()
{
    return std::chrono::duration<double>(Source::now().time_since_epoch()).count();
}

double UnadjustedWallSeconds()
{
    return IsVirtual() ? VirtualStartDate + state.realTime : SecondsOf<std::chrono::system_clock>();
}

} // namespace

float Time()
{
    return static_cast<float>(state.time);
}

float DeltaTime()
{
    return state.deltaTime;
}

float SmoothDeltaTime()
{
    return state.smoothDeltaTime;
}

float RealTime()
{
    return static_cast<float>(state.realTime);
}

float RealDeltaTime()
{
    return state.realDeltaTime;
}

float FixedTime()
{
    return static_cast<float>(state.fixedTime);
}

// Fixed time lags engine time by the part not yet stepped; real time is set back by the same
// amount.
float FixedRealTime()
{
    return static_cast<float>(state.realTime - (state.time - state.fixedTime));
}

std::int64_t FrameCount()
{
    return state.frameCount;
}

double ExactTime()
{
    return state.time;
}

double ExactRealTime()
{
    // The first call fixes the origin, so that real time starts at about StartTime, whatever the
    // steady clock shows.
    static const double origin = SecondsOf<std::chrono::steady_clock>() - StartTime;
    return IsVirtual() ? state.realTime : SecondsOf<std::chrono::steady_clock>() - origin;
}

double WallSeconds()
{
    return UnadjustedWallSeconds() + state.wallOffset;
}

void SetWallSeconds(double seconds)
{
    state.wallOffset = seconds - UnadjustedWallSeconds();
}

float TimeScale()
{
    return state.timeScale;
}

void SetTimeScale(float scale)
{
    state.timeScale = std::max(scale, 0.0f);
}

void MakeVirtual(double frameSeconds)
{
    state.virtualFrameSeconds = frameSeconds;
}

bool IsVirtual()
{
    return state.virtualFrameSeconds > 0;
}

void BeginFrame()
{
    // Measured against the running total, so errors do not add up from frame to frame.
    const double elapsed =
        IsVirtual() ? state.virtualFrameSeconds : ExactRealTime() - state.realTime;
    // After a hitch of 0.25 s, real time moves by 0.25 but engine time by only 0.1 at scale 1.
    const double played = IsVirtual() ? elapsed : std::min(elapsed, LongestRealFrame);
    state.realTime += elapsed;
    state.realDeltaTime = static_cast<float>(played);
    state.time += played * state.timeScale;
    state.deltaTime = static_cast<float>(played * state.timeScale);

    // Coming out of or going into a pause, the smooth value jumps straight to the new one in place
    // of creeping there.
    const bool isFlowing = state.deltaTime > 0 && state.smoothDeltaTime > 0;
    state.smoothDeltaTime =
        Lerp(state.smoothDeltaTime, state.deltaTime, isFlowing ? SmoothingShare : 1);
    ++state.frameCount;
}

bool TakeFixedStep()
{
    // What is left over waits for later frames: 0.05 s gives two steps and keeps 0.01.
    if (state.fixedTime + FixedDeltaTime > state.time)
        return false;
    state.fixedTime += FixedDeltaTime;
    return true;
}

} // namespace Engine::Clock
