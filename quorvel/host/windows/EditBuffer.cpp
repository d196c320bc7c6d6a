/*
 * Implements the single-line edit buffer over a UTF-32 string whose indices are the positions.
 * Edits run through removeSelection then insertAtCaret, which leave anchor and caret together
 * after the change. Caret moves clamp to 0..length, and pixel positions are sums of the font's
 * character widths from the text's start, which keepCaretVisible turns into the scroll offset.
 */
#include "quorvel/host/windows/EditBuffer.h"

#include <algorithm>

#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/objects/Utf8.h"
#include "quorvel/host/windows/Clipboard.h"

namespace quorvel::host {

namespace {

bool isControl(char32_t c) { return c < 32 || c == 127; }

bool isCodePoint(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

// Word classes for a double click: letters and digits, spaces, anything else alone.
int wordClass(char32_t c) {
    if (c == U' ' || c == U'\t') return 1;
    bool ascii = (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') ||
                 c == U'_';
    // Any code point from 0x80 up counts as a word character, so non-ASCII letters join words,
    // while ASCII punctuation is class 0.
    return ascii || c >= 0x80 ? 2 : 0;
}

}  // namespace

void EditBuffer::text(std::string_view utf8) {
    m_text = Utf8::decode(utf8);
    m_caret = m_anchor = 0;
    m_scroll = 0;
}

std::string EditBuffer::text() const { return Utf8::encode(m_text); }

std::string EditBuffer::selectedText() const {
    return Utf8::encode(std::u32string_view(m_text).substr(selectionStart(),
                                                           selectionEnd() - selectionStart()));
}

int EditBuffer::clamp(int index) const { return std::clamp(index, 0, length()); }

void EditBuffer::select(int start, int end) {
    if (start == -1) {
        m_anchor = m_caret;
        return;
    }
    // Any negative end, and a negative start other than -1, means the text's end, so (0, -1)
    // selects everything.
    if (end < 0) end = length();
    if (start < 0) start = length();
    m_anchor = clamp(start);
    m_caret = clamp(end);
}

void EditBuffer::moveTo(int index, bool extend) {
    m_caret = clamp(index);
    if (!extend) m_anchor = m_caret;
}

// Without Shift an arrow collapses a selection to its near end before moving on.
void EditBuffer::moveLeft(bool extend) {
    if (!extend && hasSelection()) return moveTo(selectionStart(), false);
    moveTo(m_caret - 1, extend);
}

void EditBuffer::moveRight(bool extend) {
    if (!extend && hasSelection()) return moveTo(selectionEnd(), false);
    moveTo(m_caret + 1, extend);
}

void EditBuffer::selectWordAt(int index) {
    index = clamp(index);
    if (length() == 0) return;
    // At the text's end the word before it is taken: "ab cd" at index 5 selects 3..5.
    int at = index == length() ? index - 1 : index;
    int kind = wordClass(m_text[at]);
    int start = at;
    int end = at + 1;
    // A class-0 character is selected alone.
    if (kind != 0) {
        while (start > 0 && wordClass(m_text[start - 1]) == kind) --start;
        while (end < length() && wordClass(m_text[end]) == kind) ++end;
    }
    m_anchor = start;
    m_caret = end;
}

void EditBuffer::removeSelection() {
    int start = selectionStart();
    m_text.erase(start, selectionEnd() - start);
    m_caret = m_anchor = start;
}

void EditBuffer::insertAtCaret(std::u32string_view codePoints) {
    m_text.insert(m_caret, codePoints);
    m_caret += static_cast<int>(codePoints.size());
    m_anchor = m_caret;
}

bool EditBuffer::type(char32_t c) {
    if (isControl(c)) return false;
    // Surrogates and values past U+10FFFF are stored as U+FFFD.
    if (!isCodePoint(c)) c = Utf8::Replacement;
    removeSelection();
    insertAtCaret(std::u32string_view(&c, 1));
    return true;
}

bool EditBuffer::replaceSelection(std::string_view utf8) {
    std::u32string inserted = Utf8::decode(utf8);
    // Empty text over no selection is no change, so the caller sends no EN_CHANGE.
    if (inserted.empty() && !hasSelection()) return false;
    removeSelection();
    insertAtCaret(inserted);
    return true;
}

bool EditBuffer::deleteBackward() {
    if (!hasSelection()) {
        if (m_caret == 0) return false;
        // One code point before the caret becomes the selection, so the same removal serves both
        // cases.
        m_anchor = m_caret - 1;
    }
    removeSelection();
    return true;
}

bool EditBuffer::deleteForward() {
    if (!hasSelection()) {
        if (m_caret == length()) return false;
        m_anchor = m_caret + 1;
    }
    removeSelection();
    return true;
}

void EditBuffer::copy(Clipboard& clipboard) const {
    if (hasSelection()) clipboard.text(selectedText());
}

bool EditBuffer::cut(Clipboard& clipboard) {
    if (!hasSelection()) return false;
    copy(clipboard);
    removeSelection();
    return true;
}

bool EditBuffer::paste(const Clipboard& clipboard) {
    const std::string& all = clipboard.text();
    // Without a line break find_first_of answers npos and substr keeps the whole text; a clipboard
    // that is empty or starts with a line break inserts nothing but still removes a selection.
    return replaceSelection(std::string_view(all).substr(0, all.find_first_of("\r\n")));
}

int EditBuffer::xOfIndex(const Font& font, int index) const {
    int x = 0;
    for (int i = 0, n = clamp(index); i < n; ++i) x += font.charWidth(m_text[i]);
    return x;
}

int EditBuffer::indexAtX(const Font& font, int x) const {
    int left = 0;
    for (int i = 0; i < length(); ++i) {
        int w = font.charWidth(m_text[i]);
        // The gap before a character is chosen while x lies in its left half, rounded up: a
        // character 7 pixels wide at left 0 answers i for x 0..3 and moves on from 4.
        if (x < left + (w + 1) / 2) return i;
        left += w;
    }
    return length();
}

void EditBuffer::keepCaretVisible(const Font& font, int visibleWidth) {
    // A width below 1 is taken as 1 so the caret is still placed.
    int width = std::max(visibleWidth, 1);
    int caretX = xOfIndex(font, m_caret);
    // One pixel past the last character is left for the caret at the end.
    int furthest = std::max(0, xOfIndex(font, length()) + 1 - width);
    if (caretX < m_scroll) m_scroll = caretX;
    // Caret at 100 with width 40 gives a scroll of 61, putting the caret in the last visible
    // column; with text 100 pixels wide, furthest is also 61.
    if (caretX >= m_scroll + width) m_scroll = caretX - width + 1;
    // Scrolling back to show the end in full keeps the caret in view, as it is never past it.
    m_scroll = std::clamp(m_scroll, 0, furthest);
}

}  // namespace quorvel::host
