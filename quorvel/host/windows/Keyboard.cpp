/*
 * Maps virtual keys to characters, and characters back to keys, for a US layout. Digit and
 * punctuation keys come from one table that holds both unshifted and shifted forms. Control and
 * keypad keys come from a second table whose characters Shift does not change. Letters and keypad
 * digits are worked out by arithmetic instead of looked up.
 */
#include "quorvel/host/windows/Keyboard.h"

#include <array>

#include "quorvel/host/windows/WindowConstants.h"

namespace quorvel::host {

namespace {

// The keys that type a character on the US layout, unshifted and shifted.
struct KeyCharacters {
    int virtualKey;
    char32_t plain;
    char32_t shifted;
};

constexpr std::array<KeyCharacters, 21> punctuation = {{
    {'0', '0', ')'}, {'1', '1', '!'}, {'2', '2', '@'}, {'3', '3', '#'}, {'4', '4', '$'},
    {'5', '5', '%'}, {'6', '6', '^'}, {'7', '7', '&'}, {'8', '8', '*'}, {'9', '9', '('},
    {VK_OEM_1, ';', ':'}, {VK_OEM_PLUS, '=', '+'}, {VK_OEM_COMMA, ',', '<'},
    {VK_OEM_MINUS, '-', '_'}, {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'},
    {VK_OEM_3, '`', '~'}, {VK_OEM_4, '[', '{'}, {VK_OEM_5, '\\', '|'}, {VK_OEM_6, ']', '}'},
    {VK_OEM_7, '\'', '"'},
}};

constexpr std::array<KeyCharacters, 11> controlAndKeypad = {{
    {VK_SPACE, ' ', ' '}, {VK_TAB, 9, 9}, {VK_RETURN, 13, 13}, {VK_BACK, 8, 8},
    {VK_ESCAPE, 27, 27}, {VK_MULTIPLY, '*', '*'}, {VK_ADD, '+', '+'},
    {VK_SUBTRACT, '-', '-'}, {VK_DECIMAL, '.', '.'}, {VK_DIVIDE, '/', '/'},
    {VK_NUMPAD0, '0', '0'},
}};

const KeyCharacters* lookup(int virtualKey) {
    for (const auto& k : punctuation)
        if (k.virtualKey == virtualKey) return &k;
    for (const auto& k : controlAndKeypad)
        if (k.virtualKey == virtualKey) return &k;
    return nullptr;
}

bool isLetterKey(int virtualKey) { return virtualKey >= 'A' && virtualKey <= 'Z'; }
bool isKeypadDigit(int virtualKey) {
    return virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD0 + 9;
}

}  // namespace

std::optional<char32_t> Keyboard::characterFor(int virtualKey, bool shift, bool control) {
    if (isLetterKey(virtualKey)) {
        // Control wins over Shift for letters: Control+C gives 3, which is C minus A plus 1.
        if (control) return static_cast<char32_t>(virtualKey - 'A' + 1);
        return static_cast<char32_t>(shift ? virtualKey : virtualKey - 'A' + 'a');
    }
    // Control together with any non-letter key gives no character.
    if (control) return std::nullopt;
    // Keypad digits are computed before the tables are searched, so VK_NUMPAD0 + 7 gives '7'.
    if (isKeypadDigit(virtualKey)) return static_cast<char32_t>('0' + virtualKey - VK_NUMPAD0);
    const KeyCharacters* k = lookup(virtualKey);
    if (!k) return std::nullopt;
    return shift ? k->shifted : k->plain;
}

int Keyboard::mapVirtualKeyToChar(int virtualKey) {
    // A letter's virtual key is its own upper-case character, so the key is answered directly.
    if (isLetterKey(virtualKey)) return virtualKey;
    auto c = characterFor(virtualKey, false, false);
    return c ? static_cast<int>(*c) : 0;
}

std::optional<Keyboard::KeyStroke> Keyboard::keyFor(char32_t c) {
    if (c >= 'a' && c <= 'z') return KeyStroke{static_cast<int>(c - 'a' + 'A'), false};
    if (c >= 'A' && c <= 'Z') return KeyStroke{static_cast<int>(c), true};
    // The punctuation table is searched first, so '*' is typed as Shift+8 and '+' as Shift+=, not
    // with keypad keys.
    for (const auto& k : punctuation) {
        if (k.plain == c) return KeyStroke{k.virtualKey, false};
        if (k.shifted == c) return KeyStroke{k.virtualKey, true};
    }
    // The VK_NUMPAD0 bound keeps the keypad entries out, so `keyFor` answers only Space, Tab,
    // Return, Backspace or Escape from this table.
    for (const auto& k : controlAndKeypad)
        if (k.plain == c && k.virtualKey < VK_NUMPAD0) return KeyStroke{k.virtualKey, false};
    return std::nullopt;
}

}  // namespace quorvel::host
