/*
 * Stops and restarts engine time around a count of pauses, to which each PauseHold adds at most
 * one.
 */
#include "framework/ui/dialogs/PauseGame.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"

namespace OrbPackage {

void PauseGame::Describe(Engine::TypeBuilder<PauseGame>& type)
{
    type.Static("pauseDepth", &pauseDepth);
    type.Method("Pause", &Pause);
    type.Method("Resume", &Resume);
    type.Method("StrogResume", &StrogResume);
    type.Method("GetPauseDepth", &GetPauseDepth);
}

void PauseGame::Pause()
{
    // Only the first pause stores the scale; a second would store the 0 set below, and time would
    // stay still after resuming.
    if (pauseDepth++ == 0) {
        OnGamePause.Raise(true);
        timeScaleStored = Engine::Clock::TimeScale();
    }
    Engine::Clock::SetTimeScale(0);
}

void PauseGame::Resume()
{
    if (pauseDepth > 1)
        --pauseDepth;
    else
        StrogResume();
}

void PauseGame::StrogResume()
{
    if (std::exchange(pauseDepth, 0) == 0)
        return;
    // Outdates the holds taken before: one taken at count 3 no longer matches 4, so its later
    // Release does nothing.
    ++_resumeCount;
    PauseHold::_inForce = 0;
    Engine::Clock::SetTimeScale(timeScaleStored);
    OnGamePause.Raise(false);
}

void PauseHold::Take()
{
    if (IsHeld())
        return;
    _takenAt = PauseGame::_resumeCount;
    ++_inForce;
    PauseGame::Pause();
}

void PauseHold::Release()
{
    if (!IsHeld())
        return;
    _takenAt.reset();
    --_inForce;
    PauseGame::Resume();
}

} // namespace OrbPackage
