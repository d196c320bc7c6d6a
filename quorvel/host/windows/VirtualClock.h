#pragma once

#include "quorvel/host/windows/Clock.h"

namespace quorvel::host {

// A clock that only moves when told to: the input pump advances it to the next scripted
// event or timer when nothing is ready, so a 300 ms delay or a 50 ms tick is exact and a test
// takes no real time. Its wall clock starts at the real local time when the clock is made,
// unless set, and moves with the milliseconds.
class VirtualClock : public Clock {
public:
    VirtualClock();
    std::int64_t milliseconds() const override { return m_now; }
    // Moves forward to `time`; an earlier time leaves the clock where it is.
    void waitUntil(std::int64_t time) override;
    bool isVirtual() const override { return true; }
    std::int64_t localSeconds() const override;

    void advanceBy(std::int64_t milliseconds) { waitUntil(m_now + milliseconds); }
    // Sets the wall clock: the local time (seconds since 1970-01-01 00:00:00 local) that
    // the clock reads now.
    void localSecondsNow(std::int64_t seconds);

private:
    std::int64_t m_now = 0;
    std::int64_t m_wallAtZero = 0;   // local seconds at millisecond 0, times 1000
};

}  // namespace quorvel::host
