#pragma once

#include <cstdint>
#include <functional>

namespace quorvel::host {

// Press and repeat: the one rule by which a held mouse button steps something (a spin
// editor's arrow, a slider's right button; a scroll bar's arrow, a grid's drag scrolling).
// It knows no pane: a part test says whether the pointer is on the pressed part, a step
// does one step. The owner runs the press (`press` at the time of the press), then `pass`
// on every pass of its mouse loop, which wakes on every input event and at least on every
// tick of the 50 ms mouse timer, and `release` when the button comes up. Times are the
// host's millisecond clock, passed in, so the rule runs at virtual time in tests.
//
//   when (t: ms since the press)        pointer on the part      pointer off the part
//   the press (t = 0)                   step                     nothing
//   a pass, no step made yet            step                     nothing
//   a pass with t <= 300 after a step   nothing                  nothing
//   a pass with t > 300                 step                     nothing (paused)
//   after release                       nothing                  nothing
//
// So: one step at the press, the next one on the first pass more than 300 ms after it,
// then one on every pass (every 50 ms while the button is held still) for as long as the
// pointer stays on the part; moving off pauses the steps and moving back resumes them. A
// press made off the part steps as soon as the pointer comes onto it. A step that throws
// counts as not made.
class PressRepeater {
public:
    // Milliseconds after the press before the steps repeat.
    static constexpr std::int64_t RepeatDelay = 300;

    using PartTest = std::function<bool()>;
    using Step = std::function<void()>;

    // An empty part test or step raises HostError "PressRepeater needs a part test and a
    // step".
    PressRepeater(PartTest onPart, Step step);

    void press(std::int64_t now);
    void pass(std::int64_t now);
    void release() { m_released = true; }

    // Whether a step has been made since the press.
    bool started() const { return m_started; }

private:
    void stepIfDue(std::int64_t now);

    PartTest m_onPart;
    Step m_step;
    std::int64_t m_pressedAt = 0;
    bool m_pressed = false;
    bool m_started = false;
    bool m_released = false;
};

}  // namespace quorvel::host
