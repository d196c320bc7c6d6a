/*
 * Builds, validates and converts calendar dates. The constructors check the month, then the day
 * against that month's length, before making a Date; month names match by case-insensitive prefix.
 * Conversion to and from a count of days since 1970-01-01 works in 400-year eras, and today
 * divides the clock's local seconds into whole days and converts that count back.
 */
#include "quorvel/host/interface/Date.h"

#include <array>
#include <cctype>

#include "quorvel/host/windows/Clock.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/interface/Notifier.h"

namespace quorvel::host {

namespace {

const std::array<const char*, 12> monthNames = {
    "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December"};

std::string lowered(const std::string& text) {
    std::string result = text;
    // The cast to unsigned char is needed because std::tolower takes only values representable as
    // unsigned char or EOF.
    for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

void requireMonth(int monthIndex) {
    if (monthIndex < 1 || monthIndex > 12)
        throw HostError("Invalid month: " + std::to_string(monthIndex));
}

// Days from 1970-01-01 of a civil date and back (proleptic Gregorian), after H. Hinnant's
// public-domain algorithms.
long long daysFromCivil(long long y, int m, int d) {
    // January and February count as months 11 and 12 of the year before, so leap day ends the
    // shifted year: 2000-02-29 is computed in 1999 with doy 365.
    y -= m <= 2;
    // Floors toward negative infinity: year -1 falls in era -1, not era 0.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Worked check: 1970-01-01 gives era 4, doe 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

}  // namespace

Date Date::today() {
    long long seconds = Notifier::clock().localSeconds();
    // Floor division: -1 second is day -1 and 86399 seconds is still day 0.
    long long days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    return fromDaysFromEpoch(days);
}

bool Date::isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int Date::indexOfMonth(const std::string& monthName) {
    std::string wanted = lowered(monthName);
    // Names under three letters never match; the first month in calendar order whose name starts
    // with the text wins, so "jun" is June and "ju" is rejected.
    if (wanted.size() >= 3) {
        for (std::size_t i = 0; i < monthNames.size(); ++i) {
            std::string name = lowered(monthNames[i]);
            if (name.compare(0, wanted.size(), wanted) == 0) return static_cast<int>(i) + 1;
        }
    }
    throw HostError::badValue("Invalid month: " + ErrorText::brief(monthName));
}

std::string Date::nameOfMonth(int monthIndex) {
    requireMonth(monthIndex);
    return monthNames[monthIndex - 1];
}

int Date::daysInMonthForYear(int monthIndex, int year) {
    static constexpr std::array<int, 12> lengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    requireMonth(monthIndex);
    // Only February changes length, 29 days in a leap year.
    if (monthIndex == 2 && isLeapYear(year)) return 29;
    return lengths[monthIndex - 1];
}

int Date::daysInMonthForYear(const std::string& monthName, int year) {
    return daysInMonthForYear(indexOfMonth(monthName), year);
}

Date Date::newDayMonthYear(int day, int monthIndex, int year) {
    int length = daysInMonthForYear(monthIndex, year);
    // The month is checked first, inside daysInMonthForYear, so a bad month raises "Invalid month"
    // before the day is looked at.
    if (day < 1 || day > length)
        throw HostError("Invalid day: " + std::to_string(day) + " in " + nameOfMonth(monthIndex) +
                        " " + std::to_string(year));
    return Date(day, monthIndex, year);
}

Date Date::newDayMonthYear(int day, const std::string& monthName, int year) {
    return newDayMonthYear(day, indexOfMonth(monthName), year);
}

long long Date::daysFromEpoch() const {
    return daysFromCivil(m_year, m_month, m_day);
}

Date Date::fromDaysFromEpoch(long long days) {
    // Inverse of daysFromCivil: the shift moves day 0 back to the start of the March-based year 0
    // before splitting into eras.
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long doe = days - era * 146097;
    // Removes the leap days already passed in the era so that division by 365 gives the year of
    // the era, 0 to 399.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp 0 is March; mp 10 and 11 are January and February, which the next line moves into the
    // following year.
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const long long y = yoe + era * 400 + (m <= 2);
    return Date(d, m, static_cast<int>(y));
}

std::string Date::printString() const {
    // No zero padding: 31 January 1993 prints "1/31/1993".
    return std::to_string(m_month) + "/" + std::to_string(m_day) + "/" + std::to_string(m_year);
}

std::strong_ordering Date::operator<=>(const Date& other) const {
    if (auto c = m_year <=> other.m_year; c != 0) return c;
    if (auto c = m_month <=> other.m_month; c != 0) return c;
    return m_day <=> other.m_day;
}

}  // namespace quorvel::host
