/*
 * Checks how SdlInput turns SDL events into InputScript entries. Key codes map to the host's
 * virtual keys, and each key-down records whether it makes its own character. Text input becomes
 * one Character entry per code point, wheel turns become deltas in units of 120, and mouse button
 * events arrive at screen points. Each translate call takes the event, a time stamp and the
 * window's origin, and answers whether the event was taken. Modifiers come from SDL's global mod
 * state, which the fixture resets around every test.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "quorvel/host/live/SdlInput.h"
#include "quorvel/host/windows/InputScript.h"
#include "quorvel/host/windows/WindowConstants.h"

namespace quorvel::host {
namespace {

using Kind = InputScript::Kind;

// Only the type and the key code are set, so modifiers must come from SDL's mod state, which is
// why the tests set it.
SDL_Event keyEvent(Uint32 type, SDL_Keycode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    return e;
}

SDL_Event textEvent(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Copies at most one byte less than the buffer, and the zero-initialised event supplies the
    // terminator.
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}

// Sets both the float and the truncated integer, so half a notch gives y of 0; the expected deltas
// follow the float.
SDL_Event wheelEvent(float notches, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = notches;
    e.wheel.y = static_cast<Sint32>(notches);
    e.wheel.direction = direction;
    return e;
}

SDL_Event buttonEvent(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

class SdlInputTest : public ::testing::Test {
protected:
    // SDL's mod state is global, so it is cleared before and after each test to keep one test's
    // Control or Shift from reaching the next.
    void SetUp() override { SDL_SetModState(KMOD_NONE); }
    void TearDown() override { SDL_SetModState(KMOD_NONE); }

    InputScript script;
    // input writes into script, which is declared first and so exists before input is constructed.
    SdlInput input{script};
};

TEST_F(SdlInputTest, DesktopKeysBecomeTheHostsVirtualKeys) {
    struct Case { SDL_Keycode code; int virtualKey; };
    const Case cases[] = {
        {SDLK_a, 'A'}, {SDLK_z, 'Z'}, {SDLK_0, '0'}, {SDLK_9, '9'},
        {SDLK_RETURN, VK_RETURN}, {SDLK_KP_ENTER, VK_RETURN}, {SDLK_TAB, VK_TAB},
        {SDLK_BACKSPACE, VK_BACK}, {SDLK_ESCAPE, VK_ESCAPE}, {SDLK_SPACE, VK_SPACE},
        {SDLK_LEFT, VK_LEFT}, {SDLK_DOWN, VK_DOWN}, {SDLK_PAGEUP, VK_PRIOR},
        {SDLK_PAGEDOWN, VK_NEXT}, {SDLK_HOME, VK_HOME}, {SDLK_END, VK_END},
        {SDLK_DELETE, VK_DELETE}, {SDLK_INSERT, VK_INSERT},
        {SDLK_LSHIFT, VK_SHIFT}, {SDLK_RSHIFT, VK_SHIFT}, {SDLK_RCTRL, VK_CONTROL},
        {SDLK_F1, VK_F1}, {SDLK_F12, VK_F12}, {SDLK_KP_0, VK_NUMPAD0}, {SDLK_KP_7, VK_NUMPAD0 + 7},
        {SDLK_MINUS, VK_OEM_MINUS}, {SDLK_SLASH, VK_OEM_2}, {SDLK_QUOTE, VK_OEM_7},
        {SDLK_F13, 0}, {SDLK_AUDIOPLAY, 0},   // keys the host does not know
    };
    // Letters and digits map to their uppercase ASCII codes, keypad digits count up from
    // VK_NUMPAD0, and keys with no mapping give 0.
    for (const Case& k : cases) EXPECT_EQ(SdlInput::virtualKeyFor(k.code), k.virtualKey) << k.code;
}

// The printable key's character comes from the text input; a key the text input never
// brings (Return, Tab, Backspace, Escape, anything with Control) makes its own.
TEST_F(SdlInputTest, OnlyKeysWithoutTextInputMakeTheirOwnCharacter) {
    struct Case { SDL_Keycode code; SDL_Keymod mods; bool translates; };
    const Case cases[] = {
        {SDLK_a, KMOD_NONE, false}, {SDLK_SPACE, KMOD_NONE, false}, {SDLK_1, KMOD_LSHIFT, false},
        {SDLK_RETURN, KMOD_NONE, true}, {SDLK_TAB, KMOD_LSHIFT, true},
        {SDLK_BACKSPACE, KMOD_NONE, true}, {SDLK_ESCAPE, KMOD_NONE, true},
        {SDLK_c, KMOD_LCTRL, true},
    };
    for (const Case& k : cases) {
        script.clear();
        SDL_SetModState(k.mods);
        // Each key-down adds exactly one KeyDown entry, stamped with the time passed in.
        EXPECT_TRUE(input.translate(keyEvent(SDL_KEYDOWN, k.code), 5, {}));
        ASSERT_EQ(script.size(), 1u) << k.code;
        EXPECT_EQ(script.peek().kind, Kind::KeyDown);
        EXPECT_EQ(script.peek().translates, k.translates) << k.code << " with " << k.mods;
        EXPECT_EQ(script.peek().time, 5);
    }
}

TEST_F(SdlInputTest, TextInputBringsEveryCharacterNonAsciiToo) {
    input.translate(textEvent("a\xC3\xA9\xE2\x82\xAC"), 0, {});   // a, e acute, euro sign
    std::u32string typed;
    for (const auto& e : script.entries()) {
        EXPECT_EQ(e.kind, Kind::Character);
        typed.push_back(e.character);
    }
    // One entry per code point, not per UTF-8 byte.
    EXPECT_EQ(typed, U"a\u00e9\u20ac");
}

TEST_F(SdlInputTest, TheWheelTurnsInUnitsOf120AndKeepsFractionsForLater) {
    struct Case { std::vector<float> turns; Uint32 direction; std::vector<int> deltas; };
    // One notch is 120 units and the flipped direction negates it. Whole units are sent and the
    // remainder is kept: 0.004 notch is 0.48 units, so nothing is sent and twice that is still
    // only 0.96. Adding 0.005 (0.6) instead makes 1.08, which sends one unit.
    const Case cases[] = {
        {{1}, SDL_MOUSEWHEEL_NORMAL, {120}},
        {{-2}, SDL_MOUSEWHEEL_NORMAL, {-240}},
        {{1}, SDL_MOUSEWHEEL_FLIPPED, {-120}},
        {{0.5f, 0.5f}, SDL_MOUSEWHEEL_NORMAL, {60, 60}},
        {{0.004f, 0.004f}, SDL_MOUSEWHEEL_NORMAL, {}},   // less than a unit: nothing yet
        {{0.004f, 0.005f}, SDL_MOUSEWHEEL_NORMAL, {1}},  // the rests add up to one unit
    };
    // Each case gets a fresh script and SdlInput, so a fraction left over from one case cannot
    // carry into the next.
    for (const Case& k : cases) {
        InputScript fresh;
        SdlInput wheel(fresh);
        for (float turn : k.turns) wheel.translate(wheelEvent(turn, k.direction), 0, {});
        std::vector<int> deltas;
        for (const auto& e : fresh.entries()) deltas.push_back(e.wheelDelta);
        EXPECT_EQ(deltas, k.deltas) << k.turns.front() << " x" << k.turns.size();
    }
}

// A desktop may report any float: a turn too large for the message's 16 bits goes the way
// it was turned, as far as the message carries, and a turn that makes no number of units
// (not a number, or beyond a float) is left out without spoiling the turns after it.
TEST_F(SdlInputTest, TheWheelKeepsTheDirectionOfHugeTurnsAndLeavesOutTurnsThatAreNoNumber) {
    struct Case { const char* name; std::vector<float> turns; std::vector<int> deltas; };
    // 1e30 notches is far beyond 16 bits, so the delta is clamped to 32767 or -32768. 3e38 times
    // 120 overflows a float, so that turn is left out like a NaN, and the notch after it still
    // gives 120.
    const float huge = 1e30f;
    const Case cases[] = {
        {"huge up", {huge}, {32767}},
        {"huge down", {-huge}, {-32768}},
        {"not a number, then a notch", {std::nanf(""), 1}, {120}},
        {"beyond a float, then a notch", {3e38f, 1}, {120}},
    };
    for (const Case& k : cases) {
        InputScript fresh;
        SdlInput wheel(fresh);
        for (float turn : k.turns) wheel.translate(wheelEvent(turn), 0, {});
        std::vector<int> deltas;
        for (const auto& e : fresh.entries()) deltas.push_back(e.wheelDelta);
        EXPECT_EQ(deltas, k.deltas) << k.name;
    }
}

TEST_F(SdlInputTest, MouseButtonsArriveAtScreenPointsAndOtherButtonsAreLeftOut) {
    const Point origin(100, 50);
    // A point is the window-relative position plus the origin: 3,4 becomes 103,54.
    input.translate(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 3, 4), 0, origin);
    input.translate(buttonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 5, 6), 0, origin);
    // The middle button and an unrelated event type both answer false and add nothing to the
    // script.
    EXPECT_FALSE(input.translate(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1, 1), 0, origin));
    SDL_Event other{};
    other.type = SDL_KEYMAPCHANGED;
    EXPECT_FALSE(input.translate(other, 0, origin));
    ASSERT_EQ(script.size(), 2u);
    EXPECT_EQ(script.entries()[0].kind, Kind::Press);
    EXPECT_EQ(script.entries()[0].button, MouseButton::Left);
    EXPECT_EQ(script.entries()[0].point, Point(103, 54));
    EXPECT_EQ(script.entries()[1].kind, Kind::Release);
    EXPECT_EQ(script.entries()[1].button, MouseButton::Right);
    EXPECT_EQ(script.entries()[1].point, Point(105, 56));
}

}  // namespace
}  // namespace quorvel::host
