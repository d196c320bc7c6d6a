#pragma once

#include <array>
#include <cstdint>

namespace quorvel::host {

// The state of the 256 virtual keys as the input pump has delivered them: down or up, and
// the toggle bit that flips on every press (GetKeyState). The mouse buttons are keys
// VK_LBUTTON and VK_RBUTTON. Keys outside 0..255 are always up.
class KeyState {
public:
    bool isDown(int virtualKey) const;
    void set(int virtualKey, bool down);
    // GetKeyState: 0x8000 when down, bit 0 the toggle.
    int state(int virtualKey) const;
    // The MK_ bits of the held buttons and modifier keys, as mouse messages carry them.
    int mouseKeyFlags() const;
    void clear() { m_keys.fill(0); }

private:
    std::array<std::uint8_t, 256> m_keys{};
};

}  // namespace quorvel::host
