#pragma once

#include <cstdint>

namespace quorvel::host {

// Where the input pump takes its time from: the millisecond clock (`millisecondClockValue`)
// and the wall clock that `Date today` and `Time now` read. Headless the clock is a
// VirtualClock, which jumps to the next thing due instead of waiting; the interactive
// backend uses a RealClock.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the clock started.
    virtual std::int64_t milliseconds() const = 0;
    // Returns once the clock reads at least `time` (a virtual clock simply jumps there).
    virtual void waitUntil(std::int64_t time) = 0;
    virtual bool isVirtual() const = 0;
    // Local wall-clock time: seconds since 1970-01-01 00:00:00 in the local time zone.
    virtual std::int64_t localSeconds() const = 0;
};

}  // namespace quorvel::host
