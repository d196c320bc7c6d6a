#pragma once

#include <chrono>

#include "quorvel/host/windows/Clock.h"

namespace quorvel::host {

// The clock of the interactive backend: real milliseconds since the clock was made, real
// waiting, the system's local time.
class RealClock : public Clock {
public:
    /// A clock that reads `startAt` now and runs on in real time from there: a program that
    /// set up on a virtual clock goes live without its timers jumping.
    explicit RealClock(std::int64_t startAt = 0);
    /// Milliseconds: `startAt` plus the real time since the clock was made.
    std::int64_t milliseconds() const override;
    /// Sleeps until the clock reads `time`; returns at once for a time passed.
    void waitUntil(std::int64_t time) override;
    /// False: the clock runs on its own.
    bool isVirtual() const override { return false; }
    /// The system's local time, in seconds since 1970-01-01 00:00:00 local.
    std::int64_t localSeconds() const override;

private:
    std::chrono::steady_clock::time_point m_start;
    std::int64_t m_startAt;
};

}  // namespace quorvel::host
