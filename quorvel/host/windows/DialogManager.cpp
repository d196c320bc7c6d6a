/*
 * Filters key and character messages for a dialog before dispatch. Each path first asks the focus
 * window WM_GETDLGCODE and steps aside when the window wants the key; otherwise it moves the focus
 * among siblings or sends WM_COMMAND to the dialog. Tab and arrow moves both go through cycle, tab
 * stops over all siblings and arrows over the WS_GROUP run around the window, while Return, Escape
 * and mnemonics end in BN_CLICKED commands. Every call reaches the window system through the
 * current HostContext.
 */
#include "quorvel/host/windows/DialogManager.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "quorvel/host/windows/ExternalMemory.h"
#include "quorvel/host/windows/HostContext.h"

namespace quorvel::host {

namespace {

WindowSystem& system() {
    return HostContext::current().windows();
}

// A window without a parent stands alone; otherwise the list is the parent's children in their
// order, `h` among them.
std::vector<WindowHandle> siblingsOf(WindowHandle h) {
    WindowHandle parent = system().parent(h);
    return parent == NullHandle ? std::vector<WindowHandle>{h} : system().children(parent);
}

// Hidden or disabled windows never take the focus by Tab, arrow or mnemonic.
bool isLive(WindowHandle h) {
    return system().isWindowVisible(h) && system().isWindowEnabled(h);
}

// The first window after `from` (before it when `previous`) in the circular list that passes
// the test; `from` when none does.
template <typename Test>
WindowHandle cycle(const std::vector<WindowHandle>& list, WindowHandle from, bool previous,
                   Test test) {
    auto at = std::find(list.begin(), list.end(), from);
    // A `from` missing from the list answers NullHandle, not `from`.
    if (at == list.end()) return NullHandle;
    auto n = static_cast<std::ptrdiff_t>(list.size());
    std::ptrdiff_t index = at - list.begin();
    for (std::ptrdiff_t step = 1; step < n; ++step) {
        // Adding n before the second modulo keeps a backward step in range: index 0, previous,
        // step 1, n 4 gives ((-1 % 4) + 4) % 4 = 3, the last item. Steps stop short of n, so
        // `from` itself is never tested.
        std::ptrdiff_t i = ((index + (previous ? -step : step)) % n + n) % n;
        if (test(list[static_cast<std::size_t>(i)])) return list[static_cast<std::size_t>(i)];
    }
    return from;
}

std::string textOf(WindowHandle h) {
    constexpr int room = 256;
    // The text is read through a 256-byte block of external memory, so at most what WM_GETTEXT
    // copies into that room comes back; the block is freed after reading.
    std::int64_t buffer = ExternalMemory::allocate(room);
    system().messages().sendMessage(h, WM_GETTEXT, room, buffer);
    std::string text = ExternalMemory::readString(buffer);
    ExternalMemory::free(buffer);
    return text;
}

bool hasMnemonic(const std::string& text, char32_t c) {
    // '&&' is a literal ampersand and is skipped; only the first single '&' counts, compared
    // case-insensitively, so "Save &&As &Now" has the mnemonic 'n'. A trailing '&' is never
    // examined.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return std::tolower(static_cast<unsigned char>(text[i + 1])) ==
               std::tolower(static_cast<int>(c));
    }
    return false;
}

bool tryMnemonic(WindowHandle dialog, WindowHandle target, char32_t c) {
    // Only printable ASCII above the space can be a mnemonic.
    if (c >= 128 || c <= ' ') return false;
    for (WindowHandle control : siblingsOf(target)) {
        if (!isLive(control)) continue;
        int code = DialogManager::dialogCode(control, 0);
        // Only buttons and statics, judged by their dialog code, take mnemonics; the first live
        // one in sibling order whose text matches wins.
        if (!(code & (DLGC_BUTTON | DLGC_STATIC)) || !hasMnemonic(textOf(control), c)) continue;
        if (code & DLGC_STATIC) {
            // A static is not pressed: the focus goes on to the next tab stop after it, and stays
            // put when there is none.
            WindowHandle next = DialogManager::nextTabItem(control, false);
            if (next != control) system().focus().setFocus(next);
        } else {
            system().focus().setFocus(control);
            int id = system().getWindowLong(control, GWL_ID);
            // The button gets the focus first, then the dialog receives BN_CLICKED with the
            // button's id.
            system().messages().sendMessage(dialog, WM_COMMAND, makeLong(id, BN_CLICKED), control);
        }
        return true;
    }
    return false;
}

bool isArrow(int key) {
    return key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN;
}

void moveFocus(WindowHandle from, WindowHandle to) {
    if (to == NullHandle || to == from) return;
    system().focus().setFocus(to);
}

bool keyDown(WindowHandle dialog, WindowHandle target, int key) {
    int code = DialogManager::dialogCode(target, key);
    // A window that wants every key gets it, Tab and Return included.
    if (code & DLGC_WANTALLKEYS) return false;
    if (key == VK_TAB) {
        if (code & DLGC_WANTTAB) return false;
        // Shift as the pump's key state reports it reverses the direction.
        bool shift = HostContext::current().pump().keys().isDown(VK_SHIFT);
        WindowHandle next = DialogManager::nextTabItem(target, shift);
        moveFocus(target, next);
        // Landing on a window with a selection selects all its text; nothing is sent when the
        // focus did not move.
        if (next != target && system().isWindow(next) &&
            (DialogManager::dialogCode(next, 0) & DLGC_HASSETSEL))
            system().messages().sendMessage(next, EM_SETSEL, 0, -1);
        return true;
    }
    if (isArrow(key)) {
        if (code & DLGC_WANTARROWS) return false;
        // Left and Up go to the previous group item, Right and Down to the next.
        moveFocus(target, DialogManager::nextGroupItem(target, key == VK_LEFT || key == VK_UP));
        return true;
    }
    if (key == VK_RETURN) {
        // An enabled focused push button is pressed itself; otherwise the id DM_GETDEFID answers
        // with DC_HASDEFID in the high word, else IDOK.
        if ((code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) && system().isWindowEnabled(target)) {
            int id = system().getWindowLong(target, GWL_ID);
            system().messages().sendMessage(dialog, WM_COMMAND, makeLong(id, BN_CLICKED), target);
        } else {
            LResult defaultId = system().messages().sendMessage(dialog, DM_GETDEFID, 0, 0);
            DialogManager::pressButton(dialog, hiWord(defaultId) == DC_HASDEFID ? loWord(defaultId) : IDOK);
        }
        return true;
    }
    if (key == VK_ESCAPE) {
        DialogManager::pressButton(dialog, IDCANCEL);
        return true;
    }
    // Other keys are dispatched as usual.
    return false;
}

}  // namespace

bool DialogManager::isDialogMessage(WindowHandle dialog, WindowHandle target, int message,
                                    WParam w, LParam) {
    // Stale handles leave the message to normal dispatch.
    if (!system().isWindow(dialog) || !system().isWindow(target)) return false;
    if (message == WM_KEYDOWN) return keyDown(dialog, target, static_cast<int>(w));
    if (message == WM_CHAR) {
        int code = dialogCode(target, static_cast<int>(w));
        // A window wanting characters gets them; mnemonics are tried only otherwise.
        if (code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) return false;
        return tryMnemonic(dialog, target, static_cast<char32_t>(w));
    }
    return false;
}

WindowHandle DialogManager::nextTabItem(WindowHandle from, bool previous) {
    if (!system().isWindow(from)) return NullHandle;
    return cycle(siblingsOf(from), from, previous, [](WindowHandle h) {
        return isLive(h) && (system().style(h) & WS_TABSTOP);
    });
}

WindowHandle DialogManager::nextGroupItem(WindowHandle from, bool previous) {
    if (!system().isWindow(from)) return NullHandle;
    std::vector<WindowHandle> siblings = siblingsOf(from);
    auto at = std::find(siblings.begin(), siblings.end(), from);
    auto isGroupStart = [](WindowHandle h) { return (system().style(h) & WS_GROUP) != 0; };
    // The group runs from the nearest WS_GROUP window at or before `from` (or the first
    // sibling) to just before the next WS_GROUP window.
    auto start = at;
    while (start != siblings.begin() && !isGroupStart(*start)) --start;
    // The group ends just before the next WS_GROUP sibling after `from`, or at the list's end:
    // siblings A(WS_GROUP) B C D(WS_GROUP) with `from` C give the group A B C.
    auto end = std::find_if(at + 1, siblings.end(), isGroupStart);
    std::vector<WindowHandle> group(start, end);
    // WS_TABSTOP plays no part here; only visibility and enabling decide.
    return cycle(group, from, previous, isLive);
}

int DialogManager::dialogCode(WindowHandle h, int virtualKey) {
    return static_cast<int>(system().messages().sendMessage(h, WM_GETDLGCODE, virtualKey, 0));
}

void DialogManager::pressButton(WindowHandle dialog, int id) {
    WindowHandle button = system().dialogItem(dialog, id);
    // The command is sent even when no child has the id; lParam is then whatever dialogItem
    // answers for it.
    system().messages().sendMessage(dialog, WM_COMMAND, makeLong(id, BN_CLICKED), button);
}

}  // namespace quorvel::host
