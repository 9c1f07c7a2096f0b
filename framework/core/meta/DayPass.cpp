/*
 * Compares the stored date with the clock and announces a later day once, because the new date is
 * stored before the listeners are called.
 */
#include "framework/core/meta/DayPass.h"

#include "engine/base/DateTime.h"

namespace OrbPackage {

bool DayPass::CheckAndUpdateDayPass()
{
    if (!_dayPass)
        return false;

    ObservableDouble& recentDate = _dayPass->RecentDate();
    const auto now = Engine::DateTime::Now();
    const int days = now.DaysSince(Engine::DateTime::FromOADate(recentDate.Value()));
    if (days <= 0)
        return false;
    recentDate.SetValue(now.ToOADate());
    OnDayPass.Raise(days);
    return true;
}

} // namespace OrbPackage
