/*
 * Adapts the entry field to edit a table's cells in place. Answering WM_GETDLGCODE with all keys
 * lets Tab reach `wmCharWith`, which moves the focus to the next or previous tab stop among the
 * table's sibling windows. Navigation keys go to the parent table through `paneKeyInputWithKeys`.
 * `nextTabStop` walks sibling handles through UserLibrary and maps each back to a framework window
 * through Notifier.
 */
#include "quorvel/grids/CPChildEntryField.h"

#include "quorvel/foundation/CPSubPane.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/interface/UserLibrary.h"

namespace quorvel {

using namespace host;

namespace {

// The character code WM_CHAR brings for Tab.
constexpr char32_t TabCharacter = 9;

// Only these keys are offered to the table; the table may still decline them.
bool isNavigationKey(int key) {
    switch (key) {
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_HOME:
    case VK_END:
        return true;
    default:
        return false;
    }
}

// A handle that Notifier does not know gives a null window, which never qualifies.
bool qualifiesAsTabStop(const Window* c) {
    return c && c->isVisible() && !c->disabled() && (c->style() & WS_TABSTOP) != 0;
}

}  // namespace

MethodTable& CPChildEntryField::classMethods() {
    static MethodTable table(&CPEntryField::classMethods(), {
        {"wmGetdlgcode:with:", MethodTable::messageHandler(&CPChildEntryField::wmGetdlgcodeWith)},
    });
    return table;
}

Window* CPChildEntryField::buildWindow(Window* parentWindow) {
    // The field's frame style is used only when no style was set beforehand.
    if (!hasStyle()) style(frameStyle());
    return CPEntryField::buildWindow(parentWindow);
}

Rectangle CPChildEntryField::creationRectangle(Window&) {
    // All four coordinates are equal, so the window has no size until its owner frames it.
    return Rectangle(ParkedAt, ParkedAt, ParkedAt, ParkedAt);
}

Value CPChildEntryField::wmGetdlgcodeWith(WParam, LParam) {
    return Value(DLGC_WANTALLKEYS);
}

Value CPChildEntryField::wmCharWith(WParam w, LParam l) {
    if (static_cast<char32_t>(w) != TabCharacter) return CPEntryField::wmCharWith(w, l);
    Window* table = parent();
    // Without a parent table, Tab is still swallowed.
    if (!table) return Value(true);
    // Shift is read at the time the character arrives.
    Window* target = Notifier::isKeyDown(VK_SHIFT) ? nextDialogCtlBefore(*table)
                                                   : nextDialogCtlAfter(*table);
    // When no other sibling qualifies the target is the table itself, which then takes the focus.
    if (target) target->setFocus();
    return Value(true);
}

Value CPChildEntryField::virtualKeyInputWithKeys(int virtualKey, int keys) {
    if (!isNavigationKey(virtualKey)) return {};
    // A parent that is not a sub-pane cannot take the key, and the answer is absent.
    auto* table = dynamic_cast<CPSubPane*>(parent());
    return table ? table->paneKeyInputWithKeys(virtualKey, keys) : Value();
}

Window* CPChildEntryField::nextDialogCtlAfter(Window& w) {
    return nextTabStop(w, GW_HWNDNEXT, GW_HWNDFIRST);
}

Window* CPChildEntryField::nextDialogCtlBefore(Window& w) {
    return nextTabStop(w, GW_HWNDPREV, GW_HWNDLAST);
}

// Walks the siblings of `w` one way round, wrapping at the end of the list, and stops at
// the first that qualifies or back at `w`. The walk is bounded by the number of siblings,
// so a window that is not among them (or has no window) ends it at once.
Window* CPChildEntryField::nextTabStop(Window& w, int step, int wrap) {
    WindowHandle start = w.handle();
    // Without a valid handle there are no siblings to walk.
    if (!w.isHandleOk()) return &w;
    int siblings = 0;
    // Counts every sibling from the first, which bounds the walk below.
    for (WindowHandle h = UserLibrary::getWindowRelationship(start, GW_HWNDFIRST); h != NullHandle;
         h = UserLibrary::getWindowRelationship(h, GW_HWNDNEXT))
        ++siblings;
    WindowHandle c = start;
    for (int walked = 0; walked < siblings; ++walked) {
        WindowHandle next = UserLibrary::getWindowRelationship(c, step);
        // At the end of the list the walk restarts from the first sibling going forwards, or the
        // last going backwards.
        c = next != NullHandle ? next : UserLibrary::getWindowRelationship(start, wrap);
        if (c == NullHandle || c == start) return &w;
        Window* candidate = Notifier::findWindow(c);
        if (qualifiesAsTabStop(candidate)) return candidate;
    }
    return &w;
}

}  // namespace quorvel
