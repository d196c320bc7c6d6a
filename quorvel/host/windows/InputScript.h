#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "quorvel/host/objects/Point.h"
#include "quorvel/host/windows/WindowConstants.h"

namespace quorvel::host {

class Window;

enum class MouseButton { Left, Right };

// Timestamped input for the pump: mouse presses, moves and releases at screen points or at
// points of a window, wheel turns, key downs and ups, characters. Headless a test writes it;
// a live display appends what the user does. Entries are kept in time
// order (entries at the same time in the order given). The script's time cursor starts at
// 0; `at` sets it, `wait` moves it on, and every entry added takes the cursor's time.
//
//     Notifier::script().at(100).press(pane, {5, 5}).wait(400).release(pane, {5, 5});
//     Notifier::run();
class InputScript {
public:
    enum class Kind { Press, Release, Move, KeyDown, KeyUp, Character, Wheel };
    struct Entry {
        std::int64_t time = 0;
        Kind kind = Kind::Move;
        MouseButton button = MouseButton::Left;
        // The window the point is relative to (its client coordinates), or 0 for the screen.
        WindowHandle window = NullHandle;
        Point point;
        // The point on the screen when the entry was made; used when the window has closed
        // by the time the entry is delivered.
        Point screenPoint;
        int key = 0;
        char32_t character = 0;
        // A key down makes its WM_CHAR (TranslateMessage) unless this is false.
        bool translates = true;
        // A wheel turn: WHEEL_DELTA (120) a notch, positive away from the user.
        int wheelDelta = 0;
    };

    InputScript& at(std::int64_t time);
    InputScript& wait(std::int64_t milliseconds);
    std::int64_t cursorTime() const { return m_cursor; }

    InputScript& press(Point screen, MouseButton button = MouseButton::Left);
    InputScript& press(const Window& window, Point client, MouseButton button = MouseButton::Left);
    InputScript& release(Point screen, MouseButton button = MouseButton::Left);
    InputScript& release(const Window& window, Point client,
                         MouseButton button = MouseButton::Left);
    InputScript& move(Point screen);
    InputScript& move(const Window& window, Point client);
    // Press and release at the same time and place.
    InputScript& click(const Window& window, Point client, MouseButton button = MouseButton::Left);
    InputScript& click(Point screen, MouseButton button = MouseButton::Left);

    InputScript& keyDown(int virtualKey);
    /// A key down that makes no WM_CHAR: a live display brings the characters of printable
    /// keys as text input of their own, so that any keyboard layout types what it shows.
    InputScript& keyDownWithoutCharacter(int virtualKey);
    InputScript& keyUp(int virtualKey);
    // Down and up.
    InputScript& key(int virtualKey);
    // A WM_CHAR of its own, without key messages.
    InputScript& character(char32_t c);
    // Each character as its key (with Shift where the layout needs it) when it has one, so
    // that the key messages and the translated WM_CHAR arrive; otherwise as `character`.
    InputScript& type(const std::string& text);
    /// The mouse wheel turned by `delta` (WHEEL_DELTA a notch, positive away from the user)
    /// where the pointer is; the pump sends WM_MOUSEWHEEL to the focus window. A delta
    /// outside -32768..32767 is clamped to it, as the message carries 16 bits.
    InputScript& wheel(int delta);

    bool isEmpty() const { return m_entries.empty(); }
    std::size_t size() const { return m_entries.size(); }
    std::optional<std::int64_t> nextTime() const;
    const Entry& peek() const { return m_entries.front(); }
    const std::deque<Entry>& entries() const { return m_entries; }
    Entry take();
    void clear();

private:
    InputScript& add(Entry entry);
    InputScript& mouse(Kind kind, WindowHandle window, Point p, MouseButton button);
    InputScript& keyboard(Kind kind, int virtualKey, bool translates);
    std::deque<Entry> m_entries;
    std::int64_t m_cursor = 0;
};

}  // namespace quorvel::host
