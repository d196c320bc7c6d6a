#pragma once

#include <string>

#include "quorvel/host/windows/ControlPane.h"
#include "quorvel/host/windows/EditBuffer.h"

namespace quorvel::host {

// The host's single-line edit control: a child window of its own class (`ClassName`,
// CS_DBLCLKS, white background) that shows its text in the window's font in the classic
// look (the sunken client edge for a bordered field), the selection in the highlight
// colours (system colours 13 and 14) and, while it has the focus, a caret that blinks on
// the clock (a timer of the window).
//
// Its work is the default processing of its window, so a pane built on it can take a key
// or a message first and leave the rest to it (an input operation that answers absent
// passes the key on):
//   WM_CHAR       printable characters typed over the selection; Backspace; Ctrl+C copy,
//                 Ctrl+X cut, Ctrl+V paste through the host clipboard
//   WM_KEYDOWN    Left, Right, Home, End (with Shift: extend the selection), Delete
//                 (Shift+Delete cut), Ctrl+Insert copy, Shift+Insert paste
//   WM_SETTEXT    replaces the text, the selection becomes 0,0; notifies even when the text
//                 is the same
//   EM_SETSEL     sets the selection, never notifies
//   WM_GETDLGCODE DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS (0x89)
//   WM_TIMER      the caret's blink
// The mouse is the field's own: a press places the caret (Shift extends), a drag selects
// and scrolls the text, a double click selects a word.
//
// Every change of the text sends EN_UPDATE, repaints the field (unless a window above it
// waits for its own paint, which paints the field after it), then sends EN_CHANGE to the
// parent (WM_COMMAND, MAKEWPARAM(id, code), the field's handle). The field's window text is
// its text, so `windowText` and WM_GETTEXT read it.
class EntryField : public ControlPane {
public:
    static constexpr const char* ClassName = "QuorvelEdit";
    static constexpr int EN_UPDATE = 0x0400;
    static constexpr int EN_CHANGE = 0x0300;
    static constexpr int CaretTimer = 0x4361;
    static constexpr int CaretBlink = 500;
    // Pixels between the client edge and the text.
    static constexpr int Margin = 2;

    std::string className() const override { return "EntryField"; }
    static MethodTable& classMethods();

    // The field's class, registered for the application on first use.
    std::string winClass() override;
    int frameStyle() const override { return ControlPane::frameStyle() | WS_BORDER; }
    // A bordered field gets the sunken client edge instead of the flat line, as the classic
    // 3-D look makes it: its window has WS_EX_CLIENTEDGE and not WS_BORDER.
    int nativeStyleFor(int style) const override { return style & ~WS_BORDER; }
    int exStyleFor(int style) const override { return (style & WS_BORDER) ? WS_EX_CLIENTEDGE : 0; }
    // The value when it is text, else empty.
    std::string initialText() const override;
    void buildControl(Window* parent) override;

    // The text: the window's while it exists, else the value's.
    std::string contents() const;
    // Sets the text (WM_SETTEXT while the window exists, which notifies) and the value.
    void contents(const std::string& text);
    // EM_SETSEL: (0, -1) selects all, a start of -1 deselects, values are clamped.
    void setSelectionFromTo(int from, int to);
    const EditBuffer& buffer() const { return m_buffer; }
    bool caretShown() const { return m_caretShown; }

    void display() override;
    void gettingFocus() override;
    void losingFocus() override;
    void button1Down(Point p) override;
    void button1Move(Point p) override;
    void button1Up(Point p) override;
    void button1DoubleClick(Point p) override;

    // The field's share of its class procedure.
    LResult editProcedure(int message, WParam w, LParam l);

protected:
    const MethodTable& methods() const override { return classMethods(); }

private:
    LResult keyDown(int key);
    LResult character(char32_t c);
    // After the caret moved: scroll it into view and repaint.
    void caretMoved();
    // After the text changed: the window text, the view, EN_UPDATE, the repaint, EN_CHANGE.
    void textChanged();
    bool ancestorWaitsToPaint() const;
    void restartBlink();
    Rectangle textArea() const;
    int textTop() const;
    int indexAt(Point p) const;
    void drawRun(int from, int to, int x, bool selected);

    EditBuffer m_buffer;
    bool m_caretShown = false;
    bool m_dragging = false;
};

}  // namespace quorvel::host
