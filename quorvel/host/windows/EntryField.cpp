/*
 * Implements the host's single-line edit control on top of EditBuffer. The class procedure hands
 * each message of a field's window to editProcedure, which turns keys, characters, WM_SETTEXT and
 * EM_SETSEL into buffer operations, and the mouse handlers do the same for presses, drags and
 * double clicks. Every caret or selection change ends in caretMoved, which scrolls, restarts the
 * blink and invalidates the text area. Every text change goes through textChanged, which also
 * mirrors the buffer into the window text and notifies the parent. The CaretTimer ticks flip
 * m_caretShown, and display paints only visible characters, in up to three runs around the
 * selection.
 */
#include "quorvel/host/windows/EntryField.h"

#include <algorithm>

#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/SystemColors.h"
#include "quorvel/host/objects/Utf8.h"
#include "quorvel/host/windows/ExternalMemory.h"
#include "quorvel/host/windows/HostContext.h"

namespace quorvel::host {

namespace {

WindowSystem& system() { return WindowSystem::current(); }

bool keyDown(int virtualKey) { return HostContext::current().pump().keys().isDown(virtualKey); }

// The class procedure of every entry field's window: the field object does the work;
// a window of the class without one behaves as a plain window.
LResult entryFieldProcedure(WindowHandle h, int message, WParam w, LParam l) {
    // The cast yields null both for a window with no object and for one whose object is not an
    // EntryField, so either gets default processing.
    if (auto* field = dynamic_cast<EntryField*>(system().windowObject(h)))
        return field->editProcedure(message, w, l);
    return system().messages().defWindowProc(h, message, w, l);
}

// Ctrl+letter characters the field answers.
constexpr char32_t CopyCharacter = 3;
constexpr char32_t PasteCharacter = 22;
constexpr char32_t CutCharacter = 24;
// Backspace arrives as a WM_CHAR, so character handles it rather than keyDown.
constexpr char32_t BackspaceCharacter = 8;

}  // namespace

MethodTable& EntryField::classMethods() {
    static MethodTable table(&ControlPane::classMethods(), {
        {"contents", MethodTable::reader(&EntryField::contents)},
        {"contents:", [](Object& self, const MethodTable::Arguments& a) {
             // A missing argument or a value that is not text sets the text to empty instead of
             // failing.
             const Value& text = a.empty() ? Value() : a.at(0);
             static_cast<EntryField&>(self).contents(text.isText() ? text.asText() : std::string());
             return Value();
         }},
        {"setSelectionFrom:to:", [](Object& self, const MethodTable::Arguments& a) {
             static_cast<EntryField&>(self).setSelectionFromTo(a.at(0).asInt(), a.at(1).asInt());
             return Value();
         }},
        {"initialText", MethodTable::reader(&EntryField::initialText)},
    });
    return table;
}

std::string EntryField::winClass() {
    return applicationClass(ClassName, CS_DBLCLKS, entryFieldProcedure);
}

std::string EntryField::initialText() const {
    return value().isText() ? value().asText() : std::string();
}

// The window was created with `initialText`; the buffer takes it over (malformed bytes
// replaced, so the window text is always what the field shows).
void EntryField::buildControl(Window*) {
    m_buffer.text(windowText());
    system().setWindowText(handle(), m_buffer.text());
}

std::string EntryField::contents() const {
    // Without a window the value stands in for the buffer.
    return isHandleOk() ? m_buffer.text() : initialText();
}

void EntryField::contents(const std::string& text) {
    // The value is set first and even without a window, so contents() and a window built later
    // both see the new text.
    value(Value(text));
    if (!isHandleOk()) return;
    // The block is freed as soon as the message returns, so the WM_SETTEXT handler must read it
    // during the call.
    std::int64_t address = ExternalMemory::copyString(text);
    sendMessage(WM_SETTEXT, 0, address);
    ExternalMemory::free(address);
}

void EntryField::setSelectionFromTo(int from, int to) {
    sendMessage(EM_SETSEL, from, to);
    // With a window the EM_SETSEL case of editProcedure sets the buffer and scrolls the caret;
    // without one the buffer is set here directly.
    if (!isHandleOk()) m_buffer.select(from, to);
}

// --- The class procedure ----------------------------------------------------------------

LResult EntryField::editProcedure(int message, WParam w, LParam l) {
    switch (message) {
    case WM_KEYDOWN:
        return keyDown(static_cast<int>(w));
    case WM_CHAR:
        return character(static_cast<char32_t>(w));
    case WM_SETTEXT:
        // A zero or freed address reads as empty text; the text is replaced and notified even when
        // unchanged, and 1 reports it set.
        m_buffer.text(ExternalMemory::isLive(l) ? ExternalMemory::readString(l) : std::string());
        textChanged();
        return 1;
    case EM_SETSEL:
        // Only the selection and caret move; textChanged is not called, so no EN_CHANGE follows.
        m_buffer.select(static_cast<int>(w), static_cast<int>(l));
        caretMoved();
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_TIMER:
        if (w != CaretTimer) break;
        // Flips the caret each tick but forces it hidden while the field lacks focus, so a late
        // tick cannot show it.
        m_caretShown = !m_caretShown && haveFocus();
        invalidateRect(textArea());
        return 0;
    default:
        break;
    }
    return system().messages().defWindowProc(handle(), message, w, l);
}

LResult EntryField::keyDown(int key) {
    // host:: picks the key-state helper above, which the member keyDown would otherwise hide.
    bool shift = host::keyDown(VK_SHIFT);
    bool control = host::keyDown(VK_CONTROL);
    Clipboard& clipboard = HostContext::current().clipboard();
    switch (key) {
    case VK_LEFT: m_buffer.moveLeft(shift); break;
    case VK_RIGHT: m_buffer.moveRight(shift); break;
    case VK_HOME: m_buffer.home(shift); break;
    case VK_END: m_buffer.end(shift); break;
    case VK_DELETE:
        // Only a reported change notifies, and textChanged then does the scrolling and repaint
        // itself.
        if (shift ? m_buffer.cut(clipboard) : m_buffer.deleteForward()) textChanged();
        return 0;
    case VK_INSERT:
        // Ctrl+Insert copies whether or not Shift is held; plain Insert does nothing.
        if (control) m_buffer.copy(clipboard);
        else if (shift && m_buffer.paste(clipboard)) textChanged();
        return 0;
    default:
        // Other keys get default processing with an lParam of 0, not the original message's.
        return system().messages().defWindowProc(handle(), WM_KEYDOWN, key, 0);
    }
    caretMoved();
    return 0;
}

LResult EntryField::character(char32_t c) {
    Clipboard& clipboard = HostContext::current().clipboard();
    bool changed = false;
    switch (c) {
    case BackspaceCharacter: changed = m_buffer.deleteBackward(); break;
    case CopyCharacter: m_buffer.copy(clipboard); break;
    case CutCharacter: changed = m_buffer.cut(clipboard); break;
    case PasteCharacter: changed = m_buffer.paste(clipboard); break;
    default: changed = m_buffer.type(c); break;
    }
    // Copy never sets changed, so it sends no notification.
    if (changed) textChanged();
    return 0;
}

void EntryField::caretMoved() {
    // Without a font the caret cannot be measured, so it is not scrolled into view; the blink and
    // repaint still happen.
    if (auto f = font()) m_buffer.keepCaretVisible(*f, textArea().width());
    restartBlink();
    invalidateRect(textArea());
}

void EntryField::textChanged() {
    if (!isHandleOk()) return;
    system().setWindowText(handle(), m_buffer.text());
    caretMoved();
    // EN_UPDATE comes before the repaint and EN_CHANGE after it, each with the window text already
    // updated.
    notifyParent(EN_UPDATE);
    if (!ancestorWaitsToPaint()) updateWindow();
    notifyParent(EN_CHANGE);
}

// A window painted before its parent would be painted over by it (and its frame with it):
// the field repaints at once only when nothing above it waits for its paint.
bool EntryField::ancestorWaitsToPaint() const {
    if (!isHandleOk()) return false;
    for (WindowHandle h = system().parent(handle()); h != NullHandle; h = system().parent(h))
        if (!system().painting().updateRegion(h).isEmpty()) return true;
    return false;
}

// A caret that moves shows at once and starts its blink over.
void EntryField::restartBlink() {
    if (!isHandleOk() || !haveFocus()) return;
    m_caretShown = true;
    system().setTimer(handle(), CaretTimer, CaretBlink);
}

// --- Focus and mouse ------------------------------------------------------------------------

void EntryField::gettingFocus() {
    restartBlink();
    invalidateRect(textArea());
}

void EntryField::losingFocus() {
    // The timer is killed only while the window exists; the flags are cleared either way, ending
    // any drag.
    if (isHandleOk()) system().timers().kill(handle(), CaretTimer);
    m_caretShown = false;
    m_dragging = false;
    invalidateRect(textArea());
}

int EntryField::indexAt(Point p) const {
    auto f = font();
    if (!f) return 0;
    // Turns a client x into an x along the whole text: a click at x 50 with margin 2 and scroll
    // offset 30 asks for x 78.
    return m_buffer.indexAtX(*f, p.x - textArea().left() + m_buffer.scrollOffset());
}

void EntryField::button1Down(Point p) {
    setFocus();
    // The capture keeps move and release messages coming to the field while the pointer drags
    // outside it.
    captureMouseInput();
    m_dragging = true;
    m_buffer.moveTo(indexAt(p), host::keyDown(VK_SHIFT));
    caretMoved();
}

void EntryField::button1Move(Point p) {
    if (!m_dragging) return;
    m_buffer.moveTo(indexAt(p), true);
    caretMoved();
}

// Only the field's own press holds the capture; the release after a double click has none.
void EntryField::button1Up(Point) {
    if (!m_dragging) return;
    m_dragging = false;
    clearMouseCapture();
}

void EntryField::button1DoubleClick(Point p) {
    setFocus();
    m_buffer.selectWordAt(indexAt(p));
    caretMoved();
}

// --- Drawing --------------------------------------------------------------------------------

Rectangle EntryField::textArea() const {
    Rectangle client = rectangle();
    // The right edge never falls left of the left edge, so a field narrower than two margins gets
    // an empty area, not a negative width.
    return Rectangle(client.left() + Margin, client.top(), std::max(client.left() + Margin, client.right() - Margin),
                     client.bottom());
}

int EntryField::textTop() const {
    auto f = font();
    // Centres the line: a client height of 24 with a 16-pixel font gives 4; a font taller than the
    // field gives 0.
    return std::max(0, (rectangle().height() - (f ? f->height() : 0)) / 2);
}

void EntryField::display() {
    auto p = pen();
    auto f = font();
    if (!p || !f) return;
    p->fillColor(rectangle(), backColor());
    // Clip and font change only between save and restoreTo, so later drawing with this pen is
    // unaffected.
    int level = p->save();
    p->intersectClipRect(textArea());
    p->font(f);
    // Only the characters on view are drawn: text of any length costs the width of the field.
    const std::u32string& text = m_buffer.codePoints();
    int left = textArea().left() - m_buffer.scrollOffset();
    int first = 0;
    // Skips characters wholly left of the area: with scroll 30, margin 2 and 10-pixel characters,
    // left starts at -28 and ends at 2 with first 3.
    while (first < m_buffer.length() && left + f->charWidth(text[first]) <= textArea().left())
        left += f->charWidth(text[first++]);
    int last = first;
    // Counts characters until one starts at or past the right edge, so one cut off at the right is
    // still drawn; with right 48 this gives last 8.
    for (int x = left; last < m_buffer.length() && x < textArea().right(); ++last)
        x += f->charWidth(text[last]);
    // Clamping keeps every run inside the visible range, so an off-view selection gives empty
    // runs.
    int selStart = std::clamp(m_buffer.selectionStart(), first, last);
    int selEnd = std::clamp(m_buffer.selectionEnd(), first, last);
    int x = left;
    drawRun(first, selStart, x, false);
    x += m_buffer.xOfIndex(*f, selStart) - m_buffer.xOfIndex(*f, first);
    drawRun(selStart, selEnd, x, true);
    x += m_buffer.xOfIndex(*f, selEnd) - m_buffer.xOfIndex(*f, selStart);
    drawRun(selEnd, last, x, false);
    if (m_caretShown && haveFocus()) {
        // The caret is placed from the text's start even outside the drawn range; the clip hides
        // it there.
        int caretX = textArea().left() + m_buffer.xOfIndex(*f, m_buffer.caret()) - m_buffer.scrollOffset();
        p->fillColor(Rectangle(caretX, textTop(), caretX + 1, textTop() + f->height()), foreColor());
    }
    p->restoreTo(level);
}

// A run of the visible text; the selection (only shown while the field has the focus, as
// the classic field hides it otherwise) in the highlight colours on the highlight ground.
void EntryField::drawRun(int from, int to, int x, bool selected) {
    if (to <= from) return;
    auto p = pen();
    bool highlighted = selected && haveFocus();
    p->foreColor(highlighted ? SystemColors::color(SystemColors::HighlightText) : foreColor());
    p->backColor(highlighted ? SystemColors::color(SystemColors::Highlight) : backColor());
    // Unselected text is drawn transparent over the background fill; only the highlight paints its
    // own ground.
    p->setBackMode(highlighted ? OPAQUE : TRANSPARENT);
    p->setTextAlign(TA_LEFT | TA_TOP);
    p->displayTextAt(Utf8::encode(std::u32string_view(m_buffer.codePoints()).substr(from, to - from)),
                     Point(x, textTop()));
}

}  // namespace quorvel::host
