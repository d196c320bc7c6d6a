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
    /// `newDay:month:year:` with the month's name ("January", "jan"; any case, at least three
    /// letters); HostError for another name or a day outside the month.
    static Date newDayMonthYear(int day, const std::string& monthName, int year);
    /// `daysInMonth:forYear:` with the month's index or name; HostError for a bad month.
    static int daysInMonthForYear(int monthIndex, int year);
    /// `daysInMonth:forYear:` with the month's name; HostError for a bad name.
    static int daysInMonthForYear(const std::string& monthName, int year);
    /// `nameOfMonth:`: "January" to "December"; HostError for an index outside 1 to 12.
    static std::string nameOfMonth(int monthIndex);
    /// The index of a month name (see newDayMonthYear), HostError when there is none.
    static int indexOfMonth(const std::string& monthName);
    /// Whether the year is a leap year of the Gregorian calendar (divisible by 4, centuries
    /// only when divisible by 400).
    static bool isLeapYear(int year);

    /// The day of the month, 1 to 31.
    int day() const { return m_day; }
    /// The day of the month, 1 to 31 (as `day`).
    int dayOfMonth() const { return m_day; }
    /// The month, 1 (January) to 12.
    int monthIndex() const { return m_month; }
    /// The month's name, "January" to "December".
    std::string monthName() const { return nameOfMonth(m_month); }
    /// The year as given (93 is the year 93).
    int year() const { return m_year; }
    /// Days since 1 January 1970 (negative before).
    long long daysFromEpoch() const;
    /// The date `days` days after 1 January 1970 (before it when negative).
    static Date fromDaysFromEpoch(long long days);
    /// The host's printed form, "1/31/1993" (month/day/year).
    std::string printString() const;

    /// Same day, month and year.
    bool operator==(const Date&) const = default;
    /// Orders dates by year, then month, then day.
    std::strong_ordering operator<=>(const Date& other) const;

private:
    Date(int day, int month, int year) : m_day(day), m_month(month), m_year(year) {}
    int m_day = 1;
    int m_month = 1;
    int m_year = 1901;
};

}  // namespace quorvel::host
