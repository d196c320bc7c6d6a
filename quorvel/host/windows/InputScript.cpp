/*
 * Builds and drains a time-ordered queue of input entries for the pump. Each builder fills one
 * Entry and hands it to `add`, which stamps it with the cursor time and inserts it after every
 * entry of equal or earlier time. Compound builders such as `click`, `key` and `type` chain the
 * simple ones. The pump reads the queue from the front with `nextTime`, `peek` and `take`.
 */
#include "quorvel/host/windows/InputScript.h"

#include <algorithm>

#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/windows/Keyboard.h"
#include "quorvel/host/windows/Window.h"
#include "quorvel/host/windows/WindowSystem.h"

namespace quorvel::host {

InputScript& InputScript::at(std::int64_t time) {
    m_cursor = time;
    return *this;
}

InputScript& InputScript::wait(std::int64_t milliseconds) {
    m_cursor += milliseconds;
    return *this;
}

InputScript& InputScript::add(Entry entry) {
    entry.time = m_cursor;
    // After every entry of the same or an earlier time: entries keep the order given.
    auto later = std::upper_bound(m_entries.begin(), m_entries.end(), entry.time,
                                  [](std::int64_t t, const Entry& e) { return t < e.time; });
    // With entries at 100, 100 and 200, a new entry at 100 is inserted third, before the 200. It
    // therefore comes out after both earlier 100s.
    m_entries.insert(later, entry);
    return *this;
}

InputScript& InputScript::mouse(Kind kind, WindowHandle window, Point p, MouseButton button) {
    Entry e;
    e.kind = kind;
    e.window = window;
    e.point = p;
    // The screen point is fixed now, from the window's position at scripting time, so a later move
    // or close of the window leaves it unchanged. An entry with no window keeps the point as
    // given.
    e.screenPoint = window == NullHandle ? p : WindowSystem::current().clientToScreen(window, p);
    e.button = button;
    return add(e);
}

InputScript& InputScript::press(Point screen, MouseButton button) {
    return mouse(Kind::Press, NullHandle, screen, button);
}

InputScript& InputScript::press(const Window& window, Point client, MouseButton button) {
    return mouse(Kind::Press, window.handle(), client, button);
}

InputScript& InputScript::release(Point screen, MouseButton button) {
    return mouse(Kind::Release, NullHandle, screen, button);
}

InputScript& InputScript::release(const Window& window, Point client, MouseButton button) {
    return mouse(Kind::Release, window.handle(), client, button);
}

InputScript& InputScript::move(Point screen) {
    return mouse(Kind::Move, NullHandle, screen, MouseButton::Left);
}

InputScript& InputScript::move(const Window& window, Point client) {
    return mouse(Kind::Move, window.handle(), client, MouseButton::Left);
}

InputScript& InputScript::click(const Window& window, Point client, MouseButton button) {
    // Both entries take the same cursor time, and `add` keeps the press ahead of the release.
    return press(window, client, button).release(window, client, button);
}

InputScript& InputScript::click(Point screen, MouseButton button) {
    return press(screen, button).release(screen, button);
}

InputScript& InputScript::keyboard(Kind kind, int virtualKey, bool translates) {
    Entry e;
    e.kind = kind;
    e.key = virtualKey;
    e.translates = translates;
    return add(e);
}

InputScript& InputScript::keyDown(int virtualKey) {
    return keyboard(Kind::KeyDown, virtualKey, true);
}

InputScript& InputScript::keyDownWithoutCharacter(int virtualKey) {
    return keyboard(Kind::KeyDown, virtualKey, false);
}

InputScript& InputScript::keyUp(int virtualKey) {
    return keyboard(Kind::KeyUp, virtualKey, true);
}

InputScript& InputScript::key(int virtualKey) {
    return keyDown(virtualKey).keyUp(virtualKey);
}

InputScript& InputScript::character(char32_t c) {
    Entry e;
    e.kind = Kind::Character;
    e.character = c;
    return add(e);
}

InputScript& InputScript::type(const std::string& text) {
    // Each decoded code point is handled on its own. For example, 'A' becomes Shift down, A down,
    // A up, Shift up. A character with no key on the layout becomes a bare Character entry.
    for (char32_t c : decodeUtf8(text)) {
        auto stroke = Keyboard::keyFor(c);
        if (!stroke) {
            character(c);
            continue;
        }
        if (stroke->shift) keyDown(VK_SHIFT);
        key(stroke->virtualKey);
        if (stroke->shift) keyUp(VK_SHIFT);
    }
    return *this;
}

InputScript& InputScript::wheel(int delta) {
    Entry e;
    e.kind = Kind::Wheel;
    // The delta is clamped to a signed 16-bit range, so 40000 becomes 32767.
    e.wheelDelta = std::clamp(delta, -32768, 32767);
    return add(e);
}

std::optional<std::int64_t> InputScript::nextTime() const {
    if (m_entries.empty()) return std::nullopt;
    return m_entries.front().time;
}

InputScript::Entry InputScript::take() {
    // Like `peek`, `take` needs a script with at least one entry.
    Entry e = m_entries.front();
    m_entries.pop_front();
    return e;
}

void InputScript::clear() {
    m_entries.clear();
    // The cursor also goes back to 0, so times in a following script count from the start again.
    m_cursor = 0;
}

}  // namespace quorvel::host
