#pragma once

#include <optional>

namespace quorvel::host {

// The keyboard layout of the host (US): which character a virtual key gives, with and
// without Shift and Control, and which key types a character. TranslateMessage and
// MapVirtualKey use it.
class Keyboard {
public:
    struct KeyStroke {
        int virtualKey = 0;
        bool shift = false;
    };

    // The WM_CHAR a key down makes: printable keys, Space, Tab (Shift+Tab too), Return,
    // Backspace, Escape, and Control+letter as 1 to 26. nullopt for keys that make none
    // (arrows, Home, End, Page keys, Insert, Delete, F-keys, Shift, Control).
    static std::optional<char32_t> characterFor(int virtualKey, bool shift, bool control);
    // MapVirtualKey with MAPVK_VK_TO_CHAR: the unshifted character, letters in upper case;
    // 0 when the key has none.
    static int mapVirtualKeyToChar(int virtualKey);
    // The key (and Shift) that types c, or nullopt.
    static std::optional<KeyStroke> keyFor(char32_t c);
};

}  // namespace quorvel::host
