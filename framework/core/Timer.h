#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Sequence.h"
#include "framework/core/Observable.h"
#include "framework/core/UpdatableMonobehaviour.h"

namespace OrbPackage {

/// One persistent timer. A new one needs only `{.isValidate = true, .id = 3, .duration = 60}`.
struct TimerEntity {
    static void Describe(Engine::TypeBuilder<TimerEntity>& type);

    static const TimerEntity Null;

    void SetLoopCount(int count) { loopCount = count; }
    void SetSkipFlag(bool flag) { skipFlag = flag; }
    /// Maps the start date onto this run's real-time clock, which changing the date cannot move.
    void UpdateRealTime();

    /// False only in Null.
    bool isValidate = false;
    int id = 0;
    /// An OLE Automation date in local time; 0 means "when it is inserted".
    double startTime = 0;
    /// Seconds.
    float duration = 0;
    /// How many more times it runs after this one.
    int loopCount = 0;
    /// The next update ends it.
    bool skipFlag = false;
    /// These two mean nothing in another run.
    float realStartTime = 0;
    float realEndTime = 0;
};

inline constexpr TimerEntity TimerEntity::Null{};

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

/// Waits for timed sequences. The engine's waits are plain values that allocate nothing, so any
/// number of sequences may share one and nothing has to be stored here.
namespace OrbPackage::YieldInstructionCache {

inline Engine::Wait WaitForSeconds(float seconds)
{
    return Engine::Seconds(seconds);
}
inline Engine::Wait WaitForRealSeconds(float seconds)
{
    return Engine::RealSeconds(seconds);
}
inline Engine::Wait WaitForEndOfFrame()
{
    return Engine::EndOfFrame();
}
inline Engine::Wait WaitForFixedUpdate()
{
    return Engine::NextFixedStep();
}

} // namespace OrbPackage::YieldInstructionCache

namespace OrbPackage {

/// A persistent host for timed sequences that must outlive scene loads.
class Coroutine final : public Engine::Component {
public:
    /// Made on first use.
    static Coroutine* Instance();

    void StartExtraCoroutine(Engine::Sequence sequence, std::string name);
    /// Stops the earliest one that was started under that name.
    void StopExtraCoroutine(std::string_view name);
    /// The names of those that are running.
    std::vector<std::string> coroutineList() const;

private:
    struct Run {
        std::string name;
        Engine::SequenceId id;
    };

    void ForgetEndedRuns();

    static inline Engine::Handle<Coroutine> _instance;

    std::vector<Run> _runs;
};

} // namespace OrbPackage
