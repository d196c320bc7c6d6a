/*
 * Carries out the press-and-repeat rule: `press` and `pass` both funnel into `stepIfDue`, which
 * decides from the press time and whether a step has been made, while `release` only makes later
 * passes return at once.
 */
#include "quorvel/host/windows/PressRepeater.h"

#include <utility>

#include "quorvel/host/objects/HostError.h"

namespace quorvel::host {

PressRepeater::PressRepeater(PartTest onPart, Step step)
    : m_onPart(std::move(onPart)), m_step(std::move(step)) {
    if (!m_onPart || !m_step) throw HostError("PressRepeater needs a part test and a step");
}

void PressRepeater::press(std::int64_t now) {
    m_pressedAt = now;
    m_pressed = true;
    m_started = false;
    m_released = false;
    stepIfDue(now);
}

void PressRepeater::pass(std::int64_t now) {
    if (!m_pressed || m_released) return;
    stepIfDue(now);
}

void PressRepeater::stepIfDue(std::int64_t now) {
    // Before the first step a step is due at once; after it, only past the delay. For example,
    // pressed at 1000, a pass at 1300 waits (300 is not more than 300) and one at 1350 steps.
    const bool due = !m_started || now - m_pressedAt > RepeatDelay;
    if (!due || !m_onPart()) return;
    m_step();
    m_started = true;
}

}  // namespace quorvel::host
