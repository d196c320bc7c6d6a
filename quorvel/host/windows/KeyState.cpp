/*
 * Keeps one byte per virtual key, with bit 0x80 meaning down and bit 0x01 holding the toggle.
 * `state` turns that byte into a GetKeyState value, and `mouseKeyFlags` turns the button and
 * modifier bytes into the MK_ flags that mouse messages carry.
 */
#include "quorvel/host/windows/KeyState.h"

#include "quorvel/host/windows/WindowConstants.h"

namespace quorvel::host {

namespace {

constexpr std::uint8_t keyDownBit = 0x80;
constexpr std::uint8_t keyToggleBit = 0x01;

bool inRange(int virtualKey) {
    return virtualKey >= 0 && virtualKey < 256;
}

}  // namespace

bool KeyState::isDown(int virtualKey) const {
    return inRange(virtualKey) && (m_keys[static_cast<std::size_t>(virtualKey)] & keyDownBit);
}

void KeyState::set(int virtualKey, bool down) {
    if (!inRange(virtualKey)) return;
    std::uint8_t& k = m_keys[static_cast<std::size_t>(virtualKey)];
    // The toggle flips only on an up-to-down change, so auto-repeated downs leave it alone. A
    // press, a repeat and a release leave the toggle at 1.
    if (down && !(k & keyDownBit)) k ^= keyToggleBit;
    k = static_cast<std::uint8_t>(down ? (k | keyDownBit) : (k & ~keyDownBit));
}

int KeyState::state(int virtualKey) const {
    if (!inRange(virtualKey)) return 0;
    std::uint8_t k = m_keys[static_cast<std::size_t>(virtualKey)];
    // For example, a key that is down with its toggle set answers 0x8001.
    return (k & keyDownBit ? 0x8000 : 0) | (k & keyToggleBit);
}

int KeyState::mouseKeyFlags() const {
    return (isDown(VK_LBUTTON) ? MK_LBUTTON : 0) | (isDown(VK_RBUTTON) ? MK_RBUTTON : 0) |
           (isDown(VK_SHIFT) ? MK_SHIFT : 0) | (isDown(VK_CONTROL) ? MK_CONTROL : 0);
}

}  // namespace quorvel::host
