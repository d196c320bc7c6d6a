#pragma once

#include <cstdint>

#include "quorvel/host/objects/Point.h"

union SDL_Event;

namespace quorvel::host {

class InputScript;

// Turns the desktop's input events into the pump's input entries, as the user makes them:
//   - mouse moves, left and right presses and releases at their screen points (the host
//     finds double clicks by its own rule of time and distance, not the desktop's);
//   - the wheel, WHEEL_DELTA (120) a notch, fractions of a notch kept for smooth wheels;
//   - key downs (the desktop's repeats as repeated downs) and ups as virtual keys. A
//     printable key's down makes no WM_CHAR of its own: its character comes from the
//     desktop's text input, which knows the keyboard layout and brings any character,
//     non-ASCII ones too. The keys whose characters the text input never brings (Return,
//     Tab, Backspace, Escape, and any key with Control) make theirs as on the host.
class SdlInput {
public:
    /// Input that goes into `script`.
    explicit SdlInput(InputScript& script) : m_script(script) {}

    /// Appends the entries `event` makes, at `time`; `origin` is the host's screen point of
    /// the top-left corner of the window the event happened in. Answers whether the event
    /// was input (other events make no entry).
    bool translate(const SDL_Event& event, std::int64_t time, Point origin);

    /// The host's virtual key for a desktop key code; 0 for a key the host does not know.
    static int virtualKeyFor(std::int32_t keyCode);

private:
    void key(std::int32_t keyCode, bool down);
    void text(const char* utf8);
    void wheel(float notches);

    InputScript& m_script;
    float m_wheelRest = 0;
};

}  // namespace quorvel::host
