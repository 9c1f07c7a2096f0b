#pragma once

#include "engine/base/Object.h"

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>

namespace Engine {

/// A date and time as the player's clock shows it, without a time zone, in the years 1 to 9999.
/// Values outside that range are clamped, so a date read from a damaged file is still a date.
class DateTime {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;

    static void Describe(TypeBuilder<DateTime>& type);

    /// Midnight on 1 January of the year 1.
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Follows `Clock`, so a test can turn the calendar.
    static DateTime Now();
    static DateTime FromUnixSeconds(double seconds);
    static DateTime FromTicks(std::int64_t ticks);
    /// From an OLE Automation date: days since 30 December 1899, with the time as the fraction.
    static DateTime FromOADate(double days);

    /// Tenths of a microsecond since the year 1 began.
    std::int64_t Ticks() const { return _ticks; }
    /// Exact to the millisecond.
    double ToOADate() const;
    /// The ticks, with the top bit set to say that the time is local: the form kept in save files.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t binary);
    /// As in "2024-03-09 17:05:00".
    std::string ToString() const;

    /// Midnight of the same day.
    DateTime Date() const { return FromTicks(_ticks - _ticks % TicksPerDay); }
    std::chrono::year_month_day Calendar() const;
    DateTime AddSeconds(double seconds) const;
    double SecondsSince(DateTime earlier) const;
    /// How many midnights lie between the two; negative when `earlier` is on a later day.
    int DaysSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _ticks = 0;
};

} // namespace Engine
