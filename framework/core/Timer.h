#pragma once

#include "framework/core/OrbAction.h"
#include "framework/core/TimerEntity.h"
#include "framework/core/UpdatableMonobehaviour.h"

namespace OrbPackage {

/// Wall-clock timers that run on while the game is closed. The player record hands its timers over
/// when it is loaded, and takes them back each time it is saved.
class Timer final : public UpdatableMonobehaviour {
public:
    static Timer* Instance() { return _instance; }
    /// Until this is called, no timer completes.
    static void InstallTimer();

    /// A timer whose id is running already is refused; `stackUp` gives that one another loop.
    static void InsertTimer(TimerEntity timer, bool stackUp);
    /// Raises nothing.
    static void RemoveTimer(int timerId);
    static void SkipTimer(int timerId);
    /// After `timerEntities` was loaded: announces those that have time left.
    static void ReplayTimerEntity();
    /// TimerEntity::Null when none has that id.
    static TimerEntity GetTimerEntity(int timerId);

    /// In order of insertion.
    static inline std::vector<TimerEntity> timerEntities;

    static inline OrbAction<TimerEntity> OnNewStartTimer;
    /// Raised while the timer is still listed.
    static inline OrbAction<TimerEntity> OnCompleteTimer;
    /// A looping timer has ended a round other than its last.
    static inline OrbAction<TimerEntity> OnInterCompleteTimer;

private:
    void OnUpdate(float, float, float, float currentRealTime) override;

    static inline Engine::Handle<Timer> _instance;
};

} // namespace OrbPackage
