/*
 * Measures elapsed time with the monotonic steady clock, shifted by the reading it was asked to
 * start at, waits by sleeping the calling thread, and reads local time from the C library.
 */
#include "quorvel/host/windows/RealClock.h"

#include <ctime>
#include <thread>

namespace quorvel::host {

RealClock::RealClock(std::int64_t startAt)
    : m_start(std::chrono::steady_clock::now()), m_startAt(startAt) {}

std::int64_t RealClock::milliseconds() const {
    auto elapsed = std::chrono::steady_clock::now() - m_start;
    // duration_cast truncates, so 1.9 ms of real time adds 1 to the reading.
    return m_startAt + std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

void RealClock::waitUntil(std::int64_t time) {
    std::int64_t now = milliseconds();
    if (time > now) std::this_thread::sleep_for(std::chrono::milliseconds(time - now));
}

std::int64_t RealClock::localSeconds() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is the local offset from UTC in seconds, so adding it to the UTC epoch count gives
    // seconds since the epoch as counted in local time.
    return static_cast<std::int64_t>(now) + local.tm_gmtoff;
}

}  // namespace quorvel::host
