/*
 * Checks the host's calendar and clock value types: month names and indexes, month lengths under
 * Gregorian leap years, building and ordering dates, the day count from the epoch, and time-of-day
 * wrapping. It also checks that today and now read the virtual clock a fresh host installs, and
 * that the terminal's bell counter is cleared when the window system is reset.
 */
#include <gtest/gtest.h>

#include "kit/HostAccess.h"

#include "quorvel/host/interface/Date.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/interface/Terminal.h"
#include "quorvel/host/interface/Time.h"
#include "quorvel/host/windows/VirtualClock.h"
#include "quorvel/host/windows/WindowSystem.h"

namespace quorvel::host {
namespace {

TEST(DateTest, MonthsByIndexOrName) {
    EXPECT_EQ(Date::nameOfMonth(1), "January");
    EXPECT_EQ(Date::nameOfMonth(12), "December");
    // Month names match whatever their case, and also by a prefix of three or more letters, as the
    // accepted and rejected lists here show.
    for (const char* name : {"February", "feb", "FEBRUARY", "Febr"})
        EXPECT_EQ(Date::indexOfMonth(name), 2) << name;
    for (const char* name : {"Fe", "", "Febx", "Smarch"})
        EXPECT_THROW(Date::indexOfMonth(name), HostError) << name;
    EXPECT_THROW(Date::nameOfMonth(0), HostError);
    EXPECT_THROW(Date::nameOfMonth(13), HostError);
}

TEST(DateTest, DaysInMonthFollowTheGregorianLeapYears) {
    struct Case { int month; int year; int days; };
    // The cases cover the century rule: a year divisible by 100 is a leap year only when it is
    // also divisible by 400.
    for (Case k : {Case{1, 1993, 31}, Case{2, 1993, 28}, Case{2, 1996, 29}, Case{2, 1900, 28},
                   Case{2, 2000, 29}, Case{4, 2024, 30}, Case{12, 93, 31}})
        EXPECT_EQ(Date::daysInMonthForYear(k.month, k.year), k.days) << k.month << "/" << k.year;
    EXPECT_EQ(Date::daysInMonthForYear("February", 2024), 29);
    EXPECT_THROW(Date::daysInMonthForYear(13, 2024), HostError);
}

TEST(DateTest, NewDateWithTheMonthsNameOrIndex) {
    Date d = Date::newDayMonthYear(31, "January", 1993);
    EXPECT_EQ(d.day(), 31);
    EXPECT_EQ(d.monthIndex(), 1);
    EXPECT_EQ(d.year(), 1993);
    EXPECT_EQ(d, Date::newDayMonthYear(31, 1, 1993));
    EXPECT_EQ(d.printString(), "1/31/1993");
    EXPECT_EQ(Date::newDayMonthYear(5, 3, 93).year(), 93) << "the year stays as given";
    EXPECT_THROW(Date::newDayMonthYear(30, "February", 2000), HostError);
    EXPECT_THROW(Date::newDayMonthYear(0, 1, 2000), HostError);
}

TEST(DateTest, DatesCompareInCalendarOrder) {
    Date a = Date::newDayMonthYear(28, 2, 2000);
    Date b = Date::newDayMonthYear(29, 2, 2000);
    Date c = Date::newDayMonthYear(1, 1, 2001);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_GT(c, a);
    EXPECT_NE(a, b);
    // The day count round-trips to the same date, its zero is the Unix epoch, and negative counts
    // reach back before it.
    EXPECT_EQ(Date::fromDaysFromEpoch(b.daysFromEpoch()), b);
    EXPECT_EQ(Date::fromDaysFromEpoch(0), Date::newDayMonthYear(1, 1, 1970));
    EXPECT_EQ(Date::fromDaysFromEpoch(-1), Date::newDayMonthYear(31, 12, 1969));
}

TEST(TimeTest, PartsAndWrapping) {
    Time t = Time::hoursMinutesSeconds(13, 5, 9);
    EXPECT_EQ(t.hours(), 13);
    EXPECT_EQ(t.minutes(), 5);
    EXPECT_EQ(t.seconds(), 9);
    EXPECT_EQ(t.printString(), "13:05:09");
    // Out-of-range hours, minutes and seconds are normalised within one day, not rejected:
    // 24:00:00 is midnight, one second before midnight wraps to 23:59:59, and 90 minutes carry
    // into the hour.
    EXPECT_EQ(Time::hoursMinutesSeconds(24, 0, 0), Time::hoursMinutesSeconds(0, 0, 0));
    EXPECT_EQ(Time::hoursMinutesSeconds(0, 0, -1), Time::hoursMinutesSeconds(23, 59, 59));
    EXPECT_EQ(Time::hoursMinutesSeconds(0, 90, 0), Time::hoursMinutesSeconds(1, 30, 0));
    EXPECT_LT(Time::hoursMinutesSeconds(1, 0, 0), t);
}

TEST(ClockTest, TodayAndNowComeFromTheClock) {
    quorvel::testing::HostAccess::freshHost();
    VirtualClock* clock = Notifier::virtualClock();
    ASSERT_NE(clock, nullptr);
    Date d = Date::newDayMonthYear(31, 12, 1999);
    // The clock takes local seconds since the epoch: the day count times 86400 plus the seconds
    // into the day, here two seconds before midnight.
    clock->localSecondsNow(d.daysFromEpoch() * 86400 + 23 * 3600 + 59 * 60 + 58);
    EXPECT_EQ(Date::today(), d);
    EXPECT_EQ(Time::now(), Time::hoursMinutesSeconds(23, 59, 58));
    // 2500 ms passes the 2 s left in the day, so both date and time roll over; the extra 500 ms
    // does not show in the whole-second time.
    clock->advanceBy(2500);
    EXPECT_EQ(Date::today(), Date::newDayMonthYear(1, 1, 2000));
    EXPECT_EQ(Time::now(), Time::hoursMinutesSeconds(0, 0, 0));
    // A second reset leaves no altered clock behind for the tests that follow.
    quorvel::testing::HostAccess::freshHost();
}

TEST(TerminalTest, TheBellIsCounted) {
    Terminal::resetBellCount();
    Terminal::bell();
    Terminal::bell();
    EXPECT_EQ(Terminal::bellCount(), 2);
    WindowSystem::reset();
    EXPECT_EQ(Terminal::bellCount(), 0);
}

}  // namespace
}  // namespace quorvel::host
