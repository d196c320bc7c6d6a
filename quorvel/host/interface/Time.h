#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace quorvel::host {

/// A time of day to the second. Values outside a day wrap around it:
/// `hours:minutes:seconds:` with 24 hours is midnight, -1 second is 23:59:59.
class Time {
public:
    Time() = default;

    /// `now`: the clock's local time of day.
    static Time now();
    /// `hours:minutes:seconds:`: the time of day, wrapped around a day (24:00:00 is midnight,
    /// -1 second 23:59:59).
    static Time hoursMinutesSeconds(int hours, int minutes, int seconds);
    /// The time `secondsOfDay` seconds after midnight, wrapped around a day.
    static Time fromSeconds(std::int64_t secondsOfDay);
    /// The input pump's millisecond clock (virtual when headless).
    static std::int64_t millisecondClockValue();

    /// The hour, 0 to 23.
    int hours() const { return m_seconds / 3600; }
    /// The minute, 0 to 59.
    int minutes() const { return m_seconds / 60 % 60; }
    /// The second, 0 to 59.
    int seconds() const { return m_seconds % 60; }
    /// Seconds since midnight, 0 to 86399.
    int asSeconds() const { return m_seconds; }
    /// The host's printed form, "13:05:09".
    std::string printString() const;

    /// Same second of the day.
    bool operator==(const Time&) const = default;
    /// Orders times from midnight on.
    std::strong_ordering operator<=>(const Time&) const = default;

private:
    explicit Time(int secondsOfDay) : m_seconds(secondsOfDay) {}
    int m_seconds = 0;
};

}  // namespace quorvel::host
