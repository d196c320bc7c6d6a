#pragma once

#include <string>
#include <string_view>

namespace quorvel::host {

class Clipboard;
class Font;

// The text of a single-line edit control without its window: the code points, the caret,
// the selection anchor and the horizontal scroll offset. Positions count code points, from
// 0 (before the first) to `length()` (after the last); the selection runs between the
// anchor and the caret, either way round.
//
// Text arrives and leaves as UTF-8; malformed bytes become U+FFFD (one per bad sequence),
// so the buffer always holds valid text and never drops what it was given. There is no
// length limit: text of any size is kept whole. A single line holds no control characters
// typed (they are the keys' business), and a paste stops at the first line break.
//
// The operations that change the text answer whether it changed, so that the control
// announces a change (EN_CHANGE) only when there was one.
class EditBuffer {
public:
    // Replaces the whole text; the selection becomes 0,0 and the scroll offset 0.
    void text(std::string_view utf8);
    std::string text() const;
    const std::u32string& codePoints() const { return m_text; }
    int length() const { return static_cast<int>(m_text.size()); }

    int caret() const { return m_caret; }
    int anchor() const { return m_anchor; }
    int selectionStart() const { return m_anchor < m_caret ? m_anchor : m_caret; }
    int selectionEnd() const { return m_anchor < m_caret ? m_caret : m_anchor; }
    bool hasSelection() const { return m_anchor != m_caret; }
    std::string selectedText() const;

    // Selection as a program sets it: both ends clamped to the text, the caret at the end
    // given last; (0, -1) selects everything and a start of -1 removes the selection,
    // leaving the caret where it is.
    void select(int start, int end);
    // Moves the caret to `index` (clamped); with `extend` the anchor stays, otherwise it
    // follows (no selection).
    void moveTo(int index, bool extend);
    void moveLeft(bool extend);
    void moveRight(bool extend);
    void home(bool extend) { moveTo(0, extend); }
    void end(bool extend) { moveTo(length(), extend); }
    // Selects the word around `index`: the run of letters and digits, or of spaces, or the
    // single other character there.
    void selectWordAt(int index);

    // A typed character replaces the selection. Control characters (below 32, 127) and
    // values that are no code point are refused or replaced: control characters change
    // nothing, other invalid values become U+FFFD.
    bool type(char32_t c);
    // Replaces the selection with `utf8` as it stands (no line-break cut).
    bool replaceSelection(std::string_view utf8);
    // Backspace: the selection, or the character before the caret.
    bool deleteBackward();
    // Delete: the selection, or the character after the caret.
    bool deleteForward();

    // Copy puts the selection on the clipboard (nothing happens without one); cut does the
    // same and removes it; paste replaces the selection with the clipboard's first line.
    void copy(Clipboard& clipboard) const;
    bool cut(Clipboard& clipboard);
    bool paste(const Clipboard& clipboard);

    // Horizontal scrolling, in pixels of `font`: the text is drawn `scrollOffset()` pixels
    // to the left. `keepCaretVisible` scrolls the least that shows the caret within
    // `visibleWidth` pixels, and never further than the text's end needs.
    int scrollOffset() const { return m_scroll; }
    void keepCaretVisible(const Font& font, int visibleWidth);
    // The pixel position of the gap before `index` (clamped), from the text's start.
    int xOfIndex(const Font& font, int index) const;
    // The gap nearest to the pixel `x`, counted from the text's start.
    int indexAtX(const Font& font, int x) const;

private:
    int clamp(int index) const;
    void removeSelection();
    void insertAtCaret(std::u32string_view codePoints);

    std::u32string m_text;
    int m_caret = 0;
    int m_anchor = 0;
    int m_scroll = 0;
};

}  // namespace quorvel::host
