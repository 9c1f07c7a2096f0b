#pragma once

#include "framework/core/Observable.h"

namespace OrbPackage {

/// The holder of the day last seen, as an OLE Automation date in local time.
class IDayPass {
public:
    virtual ~IDayPass() = default;

    virtual ObservableDouble& RecentDate() = 0;
};

/// Notices that a new calendar day has begun.
class DayPass {
public:
    static void Init(IDayPass* owner) { _dayPass = owner; }

    /// On a later day than the one last seen: stores the date, raises OnDayPass and gives true.
    static bool CheckAndUpdateDayPass();

    /// With the number of days that passed.
    static inline OrbAction<int> OnDayPass;

private:
    static inline Engine::Handle<IDayPass> _dayPass;
};

} // namespace OrbPackage
