/*
 * Keeps virtual time as a millisecond count that only waitUntil moves forward, and the wall clock
 * as an offset from it, so localSeconds advances together with the milliseconds.
 */
#include "quorvel/host/windows/VirtualClock.h"

#include "quorvel/host/windows/RealClock.h"

namespace quorvel::host {

VirtualClock::VirtualClock() {
    // The wall clock starts from the real local time, read through a temporary RealClock.
    localSecondsNow(RealClock().localSeconds());
}

void VirtualClock::waitUntil(std::int64_t time) {
    if (time > m_now) m_now = time;
}

std::int64_t VirtualClock::localSeconds() const {
    std::int64_t ms = m_wallAtZero + m_now;
    // Rounds toward minus infinity: -1500 ms gives -2 seconds, not -1.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

void VirtualClock::localSecondsNow(std::int64_t seconds) {
    m_wallAtZero = seconds * 1000 - m_now;
}

}  // namespace quorvel::host
