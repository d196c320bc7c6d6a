#pragma once

#include <compare>
#include <string>

namespace quorvel::host {

/// A calendar date (proleptic Gregorian calendar): day of the month, month index 1 to 12,
/// year as given (93 is the year 93).
class Date {
public:
    /// 1 January 1901.
    Date() = default;

    /// `today`: the clock's local date.
    static Date today();
    /// `newDay:month:year:` with the month's index (1 to 12) or its name ("January", "jan";
    /// any case, at least three letters). HostError "Invalid month: ..." for another month and
    /// "Invalid day: ..." for a day outside the month.
    static Date newDayMonthYear(int day, int monthIndex, int year);
    static Date newDayMonthYear(int day, const std::string& monthName, int year);
    /// `daysInMonth:forYear:` with the month's index or name; HostError for a bad month.
    static int daysInMonthForYear(int monthIndex, int year);
    static int daysInMonthForYear(const std::string& monthName, int year);
    /// `nameOfMonth:`: "January" to "December"; HostError for an index outside 1 to 12.
    static std::string nameOfMonth(int monthIndex);
    /// The index of a month name (see newDayMonthYear), HostError when there is none.
    static int indexOfMonth(const std::string& monthName);
    static bool isLeapYear(int year);

    int day() const { return m_day; }
    int dayOfMonth() const { return m_day; }
    int monthIndex() const { return m_month; }
    std::string monthName() const { return nameOfMonth(m_month); }
    int year() const { return m_year; }
    /// Days since 1 January 1970 (negative before).
    long long daysFromEpoch() const;
    static Date fromDaysFromEpoch(long long days);
    /// The host's printed form, "1/31/1993" (month/day/year).
    std::string printString() const;

    bool operator==(const Date&) const = default;
    std::strong_ordering operator<=>(const Date& other) const;

private:
    Date(int day, int month, int year) : m_day(day), m_month(month), m_year(year) {}
    int m_day = 1;
    int m_month = 1;
    int m_year = 1901;
};

}  // namespace quorvel::host
