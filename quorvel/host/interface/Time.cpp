/*
 * Makes times of day by folding any count of seconds into 0 to 86399; now reads the clock's local
 * seconds the same way, and printString writes H:MM:SS.
 */
#include "quorvel/host/interface/Time.h"

#include <cstdio>

#include "quorvel/host/windows/Clock.h"
#include "quorvel/host/interface/Notifier.h"

namespace quorvel::host {

namespace {
constexpr std::int64_t secondsPerDay = 86400;
}

Time Time::fromSeconds(std::int64_t secondsOfDay) {
    std::int64_t wrapped = secondsOfDay % secondsPerDay;
    // % keeps the sign of the dividend, so -1 gives -1 here and adding a day makes it 86399,
    // 23:59:59.
    if (wrapped < 0) wrapped += secondsPerDay;
    return Time(static_cast<int>(wrapped));
}

Time Time::hoursMinutesSeconds(int hours, int minutes, int seconds) {
    // Widening before the products keeps large hour or minute counts from overflowing int.
    return fromSeconds(static_cast<std::int64_t>(hours) * 3600 +
                       static_cast<std::int64_t>(minutes) * 60 + seconds);
}

Time Time::now() {
    return fromSeconds(Notifier::clock().localSeconds());
}

std::int64_t Time::millisecondClockValue() {
    return Notifier::millisecondClockValue();
}

std::string Time::printString() const {
    char text[16];
    // Minutes and seconds are padded to two digits, hours are not: 9:05:00.
    std::snprintf(text, sizeof text, "%d:%02d:%02d", hours(), minutes(), seconds());
    return text;
}

}  // namespace quorvel::host
