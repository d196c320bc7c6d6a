/*
 * Keeps the timers in an unordered vector and scans it linearly. `set` adds or restarts a (window,
 * id) pair, `nextDue` finds the earliest due time, and `takeDue` hands out one due tick per call,
 * earliest first, with ties going to the timer set first. Each timer's serial comes from an
 * ever-growing counter and is kept when the pair is set again.
 */
#include "quorvel/host/windows/TimerQueue.h"

#include <algorithm>

#include "quorvel/host/windows/Clock.h"

namespace quorvel::host {

namespace {
constexpr int minimumTimerPeriod = 10;
}

int TimerQueue::set(WindowHandle window, int id, int milliseconds) {
    // For example, set(h, 7, 0) gets a period of 10 and is first due 10 ms after the clock's
    // current reading.
    int period = std::max(milliseconds, minimumTimerPeriod);
    std::int64_t due = m_clock->milliseconds() + period;
    auto it = std::find_if(m_timers.begin(), m_timers.end(),
                           [&](const Timer& t) { return t.window == window && t.id == id; });
    if (it != m_timers.end()) {
        it->period = period;
        it->due = due;
    } else {
        m_timers.push_back(Timer{window, id, period, due, m_nextSerial++});
    }
    // The timer is stored under id 0, but 1 is answered, so the caller gets a nonzero id.
    return id == 0 ? 1 : id;
}

bool TimerQueue::kill(WindowHandle window, int id) {
    return std::erase_if(m_timers, [&](const Timer& t) {
        return t.window == window && t.id == id;
    }) != 0;
}

void TimerQueue::killAllOf(WindowHandle window) {
    std::erase_if(m_timers, [&](const Timer& t) { return t.window == window; });
}

std::int64_t TimerQueue::now() const {
    return m_clock->milliseconds();
}

std::optional<std::int64_t> TimerQueue::nextDue() const {
    std::optional<std::int64_t> earliest;
    for (const Timer& t : m_timers)
        if (!earliest || t.due < *earliest) earliest = t.due;
    return earliest;
}

std::optional<TimerQueue::Tick> TimerQueue::takeDue(std::int64_t now) {
    Timer* chosen = nullptr;
    for (Timer& t : m_timers) {
        if (t.due > now) continue;
        // Ties on the due time go to the smaller serial, the timer that was added first.
        if (!chosen || t.due < chosen->due || (t.due == chosen->due && t.serial < chosen->serial))
            chosen = &t;
    }
    if (!chosen) return std::nullopt;
    // Restarting from now rather than from the due time merges late ticks: a 50 ms timer due at
    // 100 and taken at 260 is next due at 310, not 150.
    chosen->due = now + chosen->period;
    return Tick{chosen->window, chosen->id};
}

}  // namespace quorvel::host
