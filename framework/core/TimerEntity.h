#pragma once

#include "engine/base/Object.h"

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

} // namespace OrbPackage
