/*
 * Keeps, per top-level window, the union of the rectangles presented to it, drops that record when
 * the window goes, and holds a replaceable clock.
 */
#include "quorvel/host/windows/HeadlessDisplay.h"

#include "quorvel/host/windows/VirtualClock.h"

namespace quorvel::host {

HeadlessDisplay::HeadlessDisplay() : m_clock(std::make_unique<VirtualClock>()) {}

HeadlessDisplay::~HeadlessDisplay() = default;

void HeadlessDisplay::present(WindowHandle topLevel, const Surface&, const Rectangle& damaged) {
    // Empty damage is not recorded, so presented stays empty until something is drawn.
    if (damaged.isEmpty()) return;
    auto [it, added] = m_presented.emplace(topLevel, damaged);
    // A window presented before has its box grown to cover the new damage.
    if (!added) it->second = it->second.merge(damaged);
}

void HeadlessDisplay::windowGone(WindowHandle topLevel) {
    m_presented.erase(topLevel);
}

void HeadlessDisplay::useClock(std::unique_ptr<Clock> clock) {
    if (clock) m_clock = std::move(clock);
}

Rectangle HeadlessDisplay::presented(WindowHandle topLevel) const {
    auto it = m_presented.find(topLevel);
    return it == m_presented.end() ? Rectangle() : it->second;
}

}  // namespace quorvel::host
