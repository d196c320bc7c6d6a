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

// Timestamped input for the headless pump: mouse presses, moves and releases at screen
// points or at points of a window, key downs and ups, characters. Entries are kept in time
// order (entries at the same time in the order given). The script's time cursor starts at
// 0; `at` sets it, `wait` moves it on, and every entry added takes the cursor's time.
//
//     Notifier::script().at(100).press(pane, {5, 5}).wait(400).release(pane, {5, 5});
//     Notifier::run();
class InputScript {
public:
    enum class Kind { Press, Release, Move, KeyDown, KeyUp, Character };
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
    InputScript& keyUp(int virtualKey);
    // Down and up.
    InputScript& key(int virtualKey);
    // A WM_CHAR of its own, without key messages.
    InputScript& character(char32_t c);
    // Each character as its key (with Shift where the layout needs it) when it has one, so
    // that the key messages and the translated WM_CHAR arrive; otherwise as `character`.
    InputScript& type(const std::string& text);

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
    std::deque<Entry> m_entries;
    std::int64_t m_cursor = 0;
};

}  // namespace quorvel::host
