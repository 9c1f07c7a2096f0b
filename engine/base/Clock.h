#pragma once

#include <cstdint>

/// The one source of time, in seconds. It follows the machine's clocks, or, once made virtual,
/// moves by a fixed amount each frame, so that a test plays an hour in seconds.
namespace Engine::Clock {

inline constexpr float FixedDeltaTime = 0.02f;

/// Engine time: scaled, still at time scale 0, and above 0 from the first callback.
float Time();
float DeltaTime();
float SmoothDeltaTime();
/// Unscaled time since the start, as of the start of this frame.
float RealTime();
float RealDeltaTime();
/// Engine time and real time of the current fixed step.
float FixedTime();
float FixedRealTime();
std::int64_t FrameCount();

/// Engine time in full precision, for systems that keep deadlines.
double ExactTime();
/// Unscaled time since the start, at this very moment and in full precision.
double ExactRealTime();
/// Seconds since the Unix epoch.
double WallSeconds();

float TimeScale();
void SetTimeScale(float scale);

/// From now on each frame lasts `frameSeconds`; call again to change the length.
void MakeVirtual(double frameSeconds);
bool IsVirtual();
/// Sets the wall clock, as a user might; it runs on from there.
void SetWallSeconds(double seconds);

/// For the frame loop.
void BeginFrame();
/// For the frame loop: true, and the fixed times move on, while another fixed step is due.
bool TakeFixedStep();

} // namespace Engine::Clock
