/*
 * Checks DateTime's conversions, its handling of out-of-range numbers, and day counts in local
 * time.
 */
#include "engine/base/DateTime.h"

namespace Engine {
namespace {

TEST(DateTime, ConvertsToAndFromItsStoredForms)
{
    const DateTime evening(2000, 1, 1, 18);
    EXPECT_EQ(evening.Date().Ticks(), 630'822'816'000'000'000);
    EXPECT_EQ(evening.ToOADate(), 36526.75);
    EXPECT_EQ(DateTime::FromOADate(36526.75), evening);
    EXPECT_EQ(DateTime::FromBinary(evening.ToBinary()), evening);
    // Day 0 is 1899-12-30. The whole part goes back one day, but the fraction still counts
    // forward: a quarter day is 06:00.
    EXPECT_EQ(DateTime::FromOADate(-1.25).ToString(), "1899-12-29 06:00:00");
    EXPECT_EQ(DateTime::FromOADate(1e300).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime::FromOADate(NAN), DateTime::FromOADate(0));
}

TEST(DateTime, DaysTurnAtLocalMidnight)
{
    setenv("TZ", "KST-9", 1);
    tzset();
    // KST-9 is nine hours ahead of UTC, so local midnight falls at 15:00 UTC.
    const double secondsToLocalMidnight = 15 * 3600;
    const DateTime before = DateTime::FromUnixSeconds(secondsToLocalMidnight - 1);
    const DateTime after = DateTime::FromUnixSeconds(secondsToLocalMidnight);
    EXPECT_EQ(after.DaysSince(before), 1);
    EXPECT_EQ(before.DaysSince(after), -1);
}

} // namespace
} // namespace Engine
