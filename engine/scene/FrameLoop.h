#pragma once

#include <functional>

namespace Engine {

/// The order of a frame. The two fixed phases run together, once for each fixed step that is due.
enum class FramePhase {
    Input,      ///< The window's events become this frame's input.
    Pointers,   ///< The interface answers that input.
    Deliveries, ///< Scene loads and calls posted for a later frame.
    FixedStep,  ///< Component::OnFixedStep.
    Physics,    ///< Triggers report.
    Start,      ///< Component::OnStarted.
    Update,     ///< Component::OnFrame.
    Machines,
    Sequences, ///< Timed sequences, then delayed calls.
    Tweens,
    Animators,
    InverseKinematics,
    LateUpdate, ///< Component::OnLateFrame.
    Simulation, ///< Debris, spring bones, cloth, trails and particles.
    Audio,
    Draw,
    EndOfFrame, ///< End-of-frame waits.
    Destruction,
};

namespace FrameLoop {

/// Adds a system's work to every frame, after what the phase holds already.
void Add(FramePhase phase, void (*work)());

void RunFrame();

/// Calls back on the main thread in the next frame, or after `realSeconds`. Any thread may post.
void Post(std::function<void()> call, float realSeconds = 0);

} // namespace FrameLoop
} // namespace Engine
