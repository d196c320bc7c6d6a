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
    std::int64_t milliseconds() const override;
    void waitUntil(std::int64_t time) override;
    bool isVirtual() const override { return false; }
    std::int64_t localSeconds() const override;

private:
    std::chrono::steady_clock::time_point m_start;
    std::int64_t m_startAt;
};

}  // namespace quorvel::host
