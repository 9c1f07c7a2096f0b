/*
 * Holds a date as one count of ticks since the year 1 and converts it to and from other forms.
 * Results are built through FromTicks, which clamps them to the supported years, so the other
 * methods can rely on ticks from 0 to MaxTicks. Inputs in floating point pass through
 * MillisecondsToTicks first, which keeps the sums within 64 bits.
 */
#include "engine/base/DateTime.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

namespace Engine {
namespace {

// Both epochs are counted in days from 1 January of the year 1, where tick 0 lies.
constexpr std::int64_t DaysBeforeOAEpoch = 693'593;
constexpr std::int64_t DaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t DaysInRange = 3'652'059;
// The last tick of 31 December 9999.
constexpr std::int64_t MaxTicks = DaysInRange * DateTime::TicksPerDay - 1;
constexpr std::int64_t TicksPerMillisecond = DateTime::TicksPerSecond / 1000;
constexpr double MillisecondsPerDay = 86'400'000;
constexpr std::int64_t LocalTimeBit = INT64_MIN;
// The low 62 bits, which are enough for MaxTicks; the mask drops the local time mark and the bit
// below it.
constexpr std::int64_t TickBits = (std::int64_t{1} << 62) - 1;

std::int64_t MillisecondsToTicks(double milliseconds)
{
    constexpr double limit = DaysInRange * MillisecondsPerDay;
    // NaN would pass through the clamp, and rounding it to an integer has no defined result.
    if (std::isnan(milliseconds))
        return 0;
    return std::llround(std::clamp(milliseconds, -limit, limit)) * TicksPerMillisecond;
}

} // namespace

void DateTime::Describe(TypeBuilder<DateTime>& type)
{
    type.State("ticks", &DateTime::_ticks);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
{
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    // The time of day is simply added, so an hour of 24 gives midnight of the next day.
    const std::int64_t days = date.time_since_epoch().count() + DaysBeforeUnixEpoch;
    *this = FromTicks(days * TicksPerDay + ((hour * 60 + minute) * 60 + second) * TicksPerSecond);
}

DateTime DateTime::Now()
{
    return FromUnixSeconds(Clock::WallSeconds());
}

DateTime DateTime::FromUnixSeconds(double seconds)
{
    const auto moment = static_cast<std::time_t>(seconds);
    std::tm local{};
    // The local offset is looked up for the given moment, not for today, so summer time is that of
    // the date itself.
    localtime_r(&moment, &local);
    return FromTicks(DaysBeforeUnixEpoch * TicksPerDay).AddSeconds(seconds + local.tm_gmtoff);
}

DateTime DateTime::FromTicks(std::int64_t ticks)
{
    DateTime result;
    result._ticks = std::clamp<std::int64_t>(ticks, 0, MaxTicks);
    return result;
}

// Before the epoch the whole days count backwards, but the fraction still counts from midnight.
DateTime DateTime::FromOADate(double days)
{
    // For -1.25 the whole days are -1 and the fraction 0.25, which makes -0.75 days from the
    // epoch: 6:00 on 29 December 1899.
    const double wholeDays = std::trunc(days);
    const double fromEpoch = wholeDays + std::abs(days - wholeDays);
    return FromTicks(DaysBeforeOAEpoch * TicksPerDay +
                     MillisecondsToTicks(fromEpoch * MillisecondsPerDay));
}

double DateTime::ToOADate() const
{
    // Whole days and whole milliseconds, as the format keeps them.
    const std::int64_t wholeDays = _ticks / TicksPerDay - DaysBeforeOAEpoch;
    const std::int64_t wholeMilliseconds = _ticks % TicksPerDay / TicksPerMillisecond;
    const auto days = static_cast<double>(wholeDays);
    const auto milliseconds = static_cast<double>(wholeMilliseconds);
    // The fraction takes the sign of the day, as FromOADate expects: 6:00 on 29 December 1899 is
    // day -1 and a quarter, and gives -1.25. On day 0 the sign is positive.
    return days + std::copysign(milliseconds / MillisecondsPerDay, days);
}

std::int64_t DateTime::ToBinary() const
{
    return _ticks | LocalTimeBit;
}

DateTime DateTime::FromBinary(std::int64_t binary)
{
    return FromTicks(binary & TickBits);
}

std::string DateTime::ToString() const
{
    const std::chrono::year_month_day date = Calendar();
    const std::int64_t seconds = _ticks % TicksPerDay / TicksPerSecond;
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int{date.year()},
                       unsigned{date.month()}, unsigned{date.day()}, seconds / 3600,
                       seconds / 60 % 60, seconds % 60);
}

std::chrono::year_month_day DateTime::Calendar() const
{
    // Ticks are never negative, so the division rounds down to the day; tick 0 gives 1 January of
    // the year 1.
    return std::chrono::sys_days(std::chrono::days(_ticks / TicksPerDay - DaysBeforeUnixEpoch));
}

DateTime DateTime::AddSeconds(double seconds) const
{
    return FromTicks(_ticks + MillisecondsToTicks(seconds * 1000));
}

double DateTime::SecondsSince(DateTime earlier) const
{
    return static_cast<double>(_ticks - earlier._ticks) / TicksPerSecond;
}

int DateTime::DaysSince(DateTime earlier) const
{
    // Each side is cut to its day before subtracting: from 23:59 to 00:01 is one day, although
    // only two minutes pass.
    return static_cast<int>(_ticks / TicksPerDay - earlier._ticks / TicksPerDay);
}

} // namespace Engine
