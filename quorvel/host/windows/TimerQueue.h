#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "quorvel/host/windows/WindowConstants.h"

namespace quorvel::host {

class Clock;

// The windows' timers (SetTimer, KillTimer, WM_TIMER), on the clock it is given: the queue
// reads the time from that clock and nothing else, so a test that hands it a virtual clock
// decides exactly when each tick is due.
//
// A timer is (window, id): setting the same pair again replaces and restarts it; periods
// under 10 ms become 10; the first tick is due one period after it is set. A tick taken at
// `now` restarts its timer from `now`, so late ticks merge into one.
class TimerQueue {
public:
    struct Tick {
        WindowHandle window;
        int id;
    };

    explicit TimerQueue(const Clock& clock) : m_clock(&clock) {}
    // The clock changed (the host context took another one).
    void useClock(const Clock& clock) { m_clock = &clock; }

    // The id answered by SetTimer (1 for id 0).
    int set(WindowHandle window, int id, int milliseconds);
    // False when there is no such timer.
    bool kill(WindowHandle window, int id);
    // Drops every timer of a window (it is being destroyed).
    void killAllOf(WindowHandle window);
    void clear() { m_timers.clear(); }
    // The earliest due time of all timers, or nullopt.
    std::optional<std::int64_t> nextDue() const;
    // The earliest timer due at `now` (ties in the order they were set), restarted from now.
    std::optional<Tick> takeDue(std::int64_t now);
    // The time on the queue's clock, in milliseconds.
    std::int64_t now() const;
    int count() const { return static_cast<int>(m_timers.size()); }

private:
    struct Timer {
        WindowHandle window;
        int id;
        int period;
        std::int64_t due;
        std::uint64_t serial;
    };

    const Clock* m_clock;
    std::vector<Timer> m_timers;
    std::uint64_t m_nextSerial = 0;
};

}  // namespace quorvel::host
