#pragma once

#include <optional>
#include <string>

#include "quorvel/host/windows/ControlPane.h"
#include "quorvel/host/windows/DrawItemRecord.h"
#include "quorvel/host/windows/ListBoxModel.h"
#include "quorvel/host/windows/MeasureItemRecord.h"

namespace quorvel::host {

// The host's list box control: a child window of its own class (`ClassName`, CS_DBLCLKS,
// white background) that shows a column of items of one height, one of them selected, and
// scrolls them with its own window scroll bars (WS_VSCROLL: shown while the items do not all
// fit; WS_HSCROLL: shown while the horizontal extent is wider than the client area).
//
// Owner-drawn items (LBS_OWNERDRAWFIXED). When its window is built the list box asks its
// parent once for the item height (WM_MEASUREITEM, the record in external memory; the
// parent hands it to the list box's `measureControl:`). Painting sends WM_DRAWITEM to the
// parent for each item the clip box exposes, and no other; the parent hands it back to the
// list box, which keeps the record (`userDrawn`, read by `drawIndex` and `drawBox`), calls
// `drawItem:` (the pane's drawing; here the item's text on the window colour) and then
// shows the states itself: a selected item inverted, the focus item with the focus frame.
// Without the style the list box draws its items in the same way without asking.
//
// Its work is the default processing of its window, so a pane built on it can take a key or
// a message first and leave the rest to it:
//   LB_ADDSTRING, LB_INSERTSTRING (-1 or 0xFFFF, the end marker of 16-bit callers, append
//                 at any count),
//   LB_DELETESTRING, LB_RESETCONTENT, LB_GETCOUNT, LB_SETCURSEL, LB_GETCURSEL,
//   LB_SETTOPINDEX, LB_GETTOPINDEX, LB_SETHORIZONTALEXTENT, LB_GETHORIZONTALEXTENT,
//   LB_GETTEXT, LB_GETTEXTLEN, LB_GETITEMDATA, LB_SETITEMDATA, LB_GETITEMHEIGHT:
//                 Win32's answers, LB_ERR (-1) for an index outside the items
//   WM_KEYDOWN    Up, Down, Page Up, Page Down, Home, End move the selection and scroll it
//                 into view, each sending LBN_SELCHANGE
//   WM_VSCROLL, WM_HSCROLL  the scroll-bar codes; a dragged thumb's position is read in
//                 full from the bar, so lists longer than 65535 items scroll right
//   WM_SETREDRAW  off: changes are not shown; on again: the bars follow and, when anything
//                 changed meanwhile, the whole list is repainted
//   WM_CHAR       with LBS_HASSTRINGS: the next item whose text begins with the character
//                 (wrapping) is selected, sending LBN_SELCHANGE; without strings nothing
//   WM_GETDLGCODE DLGC_WANTARROWS | DLGC_WANTCHARS (0x81)
// Items hold a text with LBS_HASSTRINGS (the insert's lParam is the address of the text),
// else a 32-bit datum (the lParam itself).
//
// The mouse (the list box's own input operations): a press takes the focus and the capture
// and selects the item under it (the last item below the items), sending LBN_SELCHANGE when
// the selection changed; a drag follows the pointer, scrolling at the edges; the release
// sends LBN_SELCHANGE. A double click sends LBN_DBLCLK, and its release nothing. So a click
// gives SELCHANGE (when it changed), SELCHANGE; a double click SELCHANGE, SELCHANGE,
// DBLCLK. Notifications go to the parent (WM_COMMAND, MAKEWPARAM(id, code), the list box's
// handle) only with LBS_NOTIFY, and from there to `asyncControlEvent:`.
//
// Without LBS_NOINTEGRALHEIGHT the window's height is cut to whole items whenever it is
// sized; the default style has it, so a framed list box keeps the height it was given.
//
// Bad input: indices outside the items answer LB_ERR and change nothing (LB_SETCURSEL with -1
// deselects and answers LB_ERR too, as Win32 does); a negative top index is refused; the top
// index is clamped so that the last page stays full; the horizontal extent is clamped to
// 0..MaxExtent, so scroll positions fit the 16 bits of a scroll message; an item height
// outside 1..MaxItemHeight is clamped.
class ListBox : public ControlPane {
public:
    static constexpr const char* ClassName = "QuorvelListBox";
    // Styles.
    static constexpr int LBS_NOTIFY = 0x0001;
    static constexpr int LBS_OWNERDRAWFIXED = 0x0010;
    static constexpr int LBS_HASSTRINGS = 0x0040;
    static constexpr int LBS_NOINTEGRALHEIGHT = 0x0100;
    // Messages.
    static constexpr int LB_ADDSTRING = 0x0180;
    static constexpr int LB_INSERTSTRING = 0x0181;
    static constexpr int LB_DELETESTRING = 0x0182;
    static constexpr int LB_RESETCONTENT = 0x0184;
    static constexpr int LB_SETCURSEL = 0x0186;
    static constexpr int LB_GETCURSEL = 0x0188;
    static constexpr int LB_GETTEXT = 0x0189;
    static constexpr int LB_GETTEXTLEN = 0x018A;
    static constexpr int LB_GETCOUNT = 0x018B;
    static constexpr int LB_GETTOPINDEX = 0x018E;
    static constexpr int LB_GETHORIZONTALEXTENT = 0x0193;
    static constexpr int LB_SETHORIZONTALEXTENT = 0x0194;
    static constexpr int LB_SETTOPINDEX = 0x0197;
    static constexpr int LB_GETITEMDATA = 0x0199;
    static constexpr int LB_SETITEMDATA = 0x019A;
    static constexpr int LB_GETITEMHEIGHT = 0x01A1;
    // Answers.
    static constexpr int LB_OKAY = 0;
    static constexpr int LB_ERR = -1;
    static constexpr int LB_ERRSPACE = -2;
    // Notifications.
    static constexpr int LBN_SELCHANGE = 1;
    static constexpr int LBN_DBLCLK = 2;
    static constexpr int LBN_SETFOCUS = 4;
    static constexpr int LBN_KILLFOCUS = 5;
    // Limits.
    static constexpr int MaxExtent = 0x7FFF;
    static constexpr int MaxItemHeight = 255;
    // Pixels between an item's left edge and its text.
    static constexpr int TextMargin = 2;

    /// "ListBox".
    std::string className() const override { return "ListBox"; }
    /// The list box's operations by name (`list`, `selectIndex:`, `drawIndex`, ...).
    static MethodTable& classMethods();

    /// The list box's class, registered for the application on first use.
    std::string winClass() override;
    /// The base control style (child, visible, tab stop) that panes add their bits to.
    int basicStyle() const { return ControlPane::frameStyle(); }
    /// A bordered, notifying list with a vertical bar, its items drawn by the host.
    int frameStyle() const override {
        return basicStyle() | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
    }
    /// A bordered list box gets the sunken client edge instead of the flat line.
    int nativeStyleFor(int style) const override { return style & ~WS_BORDER; }
    /// WS_EX_CLIENTEDGE for a bordered list box.
    int exStyleFor(int style) const override { return (style & WS_BORDER) ? WS_EX_CLIENTEDGE : 0; }
    /// Measures the items (WM_MEASUREITEM when owner-drawn), adds an item for each element of
    /// `list`, shows the bars and selects the line an integer `value` names.
    void buildControl(Window* parent) override;
    /// Once built: a `value` that is an integer selects that line (1-based).
    void validate() override;

    /// The sequence of items shown (the framework's side; absent until set).
    const Value& list() const { return m_list; }
    /// Sets `list` without touching the control's items.
    void list(Value items) { m_list = std::move(items); }
    /// Sets `list` and, while the window exists, makes the control's items anew from it
    /// (each element's text, or its printed form).
    virtual void contents(Value items);

    /// The selected line (1-based), or nullopt when none is selected or there is no window.
    std::optional<int> selectedIndex() const;
    /// Selects line `index` (1-based) and scrolls it into view, without notifying; 0 or an
    /// index past the lines deselects or changes nothing, as LB_SETCURSEL answers.
    void selectIndex(int index);
    /// The top line (1-based); 0 without a window.
    int getTopIndex() const;
    /// Scrolls line `index` (1-based) to the top, clamped so the last page stays full;
    /// an index below 1 is refused.
    void setTopIndex(int index);
    /// Switches the control's redrawing off (true) or on again (false): WM_SETREDRAW.
    void noRedraw(bool off);

    /// The record of the item being drawn (or last drawn); nullopt before any drawing.
    const std::optional<DrawItemRecord>& userDrawn() const { return m_userDrawn; }
    /// The line (1-based) of the item being drawn; 0 when none.
    int drawIndex() const;
    /// The box of the item being drawn, in the control's client coordinates.
    Rectangle drawBox() const;

    /// The pane's answer to WM_MEASUREITEM: here the record keeps the font's height.
    virtual void measureControl(MeasureItemRecord& record);
    /// The pane's drawing of one item with the pen (bound and clipped): here the item's text
    /// (the `list` element's printed form when there is one) on the window colour. The
    /// selection and focus states are shown by the list box afterwards.
    virtual void drawItem(const DrawItemRecord& record);

    /// The item height in pixels.
    int itemHeight() const { return m_itemHeight; }
    /// The number of items wholly on view, at least 1.
    int pageSize() const;
    /// The items and selection as the control keeps them.
    const ListBoxModel& model() const { return m_model; }

    /// Takes back its own WM_MEASUREITEM (while measuring) and WM_DRAWITEM from the parent.
    Value ownerDrawWith(int message, LParam record) override;
    /// Draws the items the clip box exposes (the empty list's focus when it has the focus).
    void display() override;
    /// The client area changed: the top index and the bars follow.
    void updateRectangle() override;
    /// Shows the focus on the caret item and notifies LBN_SETFOCUS.
    void gettingFocus() override;
    /// Takes the focus frame away and notifies LBN_KILLFOCUS.
    void losingFocus() override;
    /// Focus, capture and the item under the pointer selected (LBN_SELCHANGE when changed).
    void button1Down(Point p) override;
    /// While pressed, the selection follows the pointer, scrolling at the edges.
    void button1Move(Point p) override;
    /// Ends a press: the capture goes and LBN_SELCHANGE is sent.
    void button1Up(Point p) override;
    /// LBN_DBLCLK.
    void button1DoubleClick(Point p) override;

    /// The list box's share of its class procedure.
    LResult listProcedure(int message, WParam w, LParam l);

protected:
    const MethodTable& methods() const override { return classMethods(); }

private:
    LResult insertString(WParam index, LParam text);
    LResult setCurrentSelection(WParam index);
    LResult setTopItem(WParam index);
    LResult setHorizontalExtent(WParam extent);
    LResult getText(WParam index, LParam buffer) const;
    LResult resetContent();
    LResult keyDown(int virtualKey);
    LResult typeAhead(char32_t c);
    void setRedraw(bool on);
    void verticalScroll(int code, WParam w);
    void horizontalScroll(int code, WParam w);
    // The thumb position of a scroll message: the bar's full one while its thumb is dragged,
    // else the message's 16 bits.
    std::optional<int> trackedPosition(int bar, WParam w) const;
    // Moves the top item / the horizontal offset, scrolling the pixels that stay.
    void scrollTo(int top);
    void scrollHorizontallyTo(int offset);
    // Selects (None deselects), scrolls it into view and redraws the items that changed.
    void moveSelection(int index);
    void contentChanged();
    void updateScrollBars();
    int maxHorizontalOffset() const;
    int itemAt(Point p) const;
    Rectangle itemRect(int index) const;
    int stateOf(int index) const;
    bool shows() const;
    // Draws item `index` (None: the empty list's focus) with the action and state given.
    void drawOne(int index, int action, int state);
    void sendDraw(const DrawItemRecord& record);
    void showRecord(const DrawItemRecord& record);
    void notify(int code);
    void applyMeasure();
    void selectValue();
    bool snapToWholeItems();

    ListBoxModel m_model;
    Value m_list;
    std::optional<DrawItemRecord> m_userDrawn;
    int m_itemHeight = 16;
    int m_extent = 0;
    int m_horizontalOffset = 0;
    bool m_redraw = true;
    bool m_changedWhileHidden = false;
    bool m_pressed = false;
    bool m_measuring = false;
    bool m_measured = false;
    bool m_updatingBars = false;
    bool m_wantsVertical = false;
    bool m_wantsHorizontal = false;
};

}  // namespace quorvel::host
