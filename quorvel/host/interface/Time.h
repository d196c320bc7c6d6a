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
    static Time hoursMinutesSeconds(int hours, int minutes, int seconds);
    static Time fromSeconds(std::int64_t secondsOfDay);
    /// The input pump's millisecond clock (virtual when headless).
    static std::int64_t millisecondClockValue();

    int hours() const { return m_seconds / 3600; }
    int minutes() const { return m_seconds / 60 % 60; }
    int seconds() const { return m_seconds % 60; }
    int asSeconds() const { return m_seconds; }
    /// The host's printed form, "13:05:09".
    std::string printString() const;

    bool operator==(const Time&) const = default;
    std::strong_ordering operator<=>(const Time&) const = default;

private:
    explicit Time(int secondsOfDay) : m_seconds(secondsOfDay) {}
    int m_seconds = 0;
};

}  // namespace quorvel::host
