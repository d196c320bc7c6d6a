#include "quorvel/host/live/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/windows/InputScript.h"
#include "quorvel/host/windows/Keyboard.h"
#include "quorvel/host/windows/WindowConstants.h"

namespace quorvel::host {

namespace {

// The keys whose desktop codes are not their characters.
constexpr std::pair<SDL_Keycode, int> NamedKeys[] = {
    {SDLK_RETURN, VK_RETURN},     {SDLK_KP_ENTER, VK_RETURN},     {SDLK_ESCAPE, VK_ESCAPE},
    {SDLK_BACKSPACE, VK_BACK},    {SDLK_TAB, VK_TAB},             {SDLK_SPACE, VK_SPACE},
    {SDLK_DELETE, VK_DELETE},     {SDLK_INSERT, VK_INSERT},       {SDLK_HOME, VK_HOME},
    {SDLK_END, VK_END},           {SDLK_PAGEUP, VK_PRIOR},        {SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_LEFT, VK_LEFT},         {SDLK_RIGHT, VK_RIGHT},         {SDLK_UP, VK_UP},
    {SDLK_DOWN, VK_DOWN},         {SDLK_LSHIFT, VK_SHIFT},        {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},     {SDLK_RCTRL, VK_CONTROL},       {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},         {SDLK_CAPSLOCK, VK_CAPITAL},    {SDLK_KP_MULTIPLY, VK_MULTIPLY},
    {SDLK_KP_PLUS, VK_ADD},       {SDLK_KP_MINUS, VK_SUBTRACT},   {SDLK_KP_PERIOD, VK_DECIMAL},
    {SDLK_KP_DIVIDE, VK_DIVIDE},
};

// The keys whose characters the desktop's text input does not bring.
bool makesItsOwnCharacter(int virtualKey) {
    return virtualKey == VK_RETURN || virtualKey == VK_TAB || virtualKey == VK_BACK ||
           virtualKey == VK_ESCAPE || (SDL_GetModState() & KMOD_CTRL) != 0;
}

}  // namespace

int SdlInput::virtualKeyFor(std::int32_t keyCode) {
    for (const auto& [code, virtualKey] : NamedKeys)
        if (code == keyCode) return virtualKey;
    if (keyCode >= SDLK_F1 && keyCode <= SDLK_F12) return VK_F1 + (keyCode - SDLK_F1);
    if (keyCode >= SDLK_KP_1 && keyCode <= SDLK_KP_9) return VK_NUMPAD0 + 1 + (keyCode - SDLK_KP_1);
    if (keyCode == SDLK_KP_0) return VK_NUMPAD0;
    // Printable keys: the desktop's code is the key's unshifted character.
    if (keyCode > ' ' && keyCode < 127) {
        auto stroke = Keyboard::keyFor(static_cast<char32_t>(keyCode));
        if (stroke && !stroke->shift) return stroke->virtualKey;
    }
    return 0;
}

void SdlInput::key(std::int32_t keyCode, bool down) {
    const int virtualKey = virtualKeyFor(keyCode);
    if (virtualKey == 0) return;
    if (!down)
        m_script.keyUp(virtualKey);
    else if (makesItsOwnCharacter(virtualKey))
        m_script.keyDown(virtualKey);
    else
        m_script.keyDownWithoutCharacter(virtualKey);
}

void SdlInput::text(const char* utf8) {
    for (char32_t c : decodeUtf8(utf8)) m_script.character(c);
}

// A smooth wheel turns by fractions of a notch; they add up until they make a whole unit.
// A turn that makes no finite number of units is left out, so that the rest stays a number;
// a whole beyond the message's 16 bits is clamped while it is still a float, as the
// conversion to an integer would lose its sign.
void SdlInput::wheel(float notches) {
    const float units = notches * WHEEL_DELTA + m_wheelRest;
    if (!std::isfinite(units)) return;
    const float whole = std::trunc(units);
    m_wheelRest = units - whole;
    if (whole != 0) m_script.wheel(static_cast<int>(std::clamp(whole, -32768.0f, 32767.0f)));
}

bool SdlInput::translate(const SDL_Event& event, std::int64_t time, Point origin) {
    m_script.at(time);
    switch (event.type) {
    case SDL_MOUSEMOTION:
        m_script.move(origin + Point(event.motion.x, event.motion.y));
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const auto& b = event.button;
        if (b.button != SDL_BUTTON_LEFT && b.button != SDL_BUTTON_RIGHT) return false;
        const MouseButton button = b.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right;
        const Point at = origin + Point(b.x, b.y);
        if (event.type == SDL_MOUSEBUTTONDOWN)
            m_script.press(at, button);
        else
            m_script.release(at, button);
        return true;
    }
    case SDL_MOUSEWHEEL: {
        const float turn = event.wheel.preciseY;
        wheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -turn : turn);
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        key(event.key.keysym.sym, event.type == SDL_KEYDOWN);
        return true;
    case SDL_TEXTINPUT:
        text(event.text.text);
        return true;
    default:
        return false;
    }
}

}  // namespace quorvel::host
