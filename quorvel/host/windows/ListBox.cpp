/*
 * Implements a list box both as a pane with named methods and as the class procedure of its
 * window. Messages to the window reach `listProcedure`, which keeps the items, selection, caret
 * and top row in a ListBoxModel and answers the LB_ messages with 0-based indexes. The pane's own
 * operations send those same messages but count from 1. Drawing goes item by item through
 * `drawOne`; an owner-drawn box sends WM_DRAWITEM to its parent, which hands the record back
 * through `ownerDrawWith`. While redraw is off, painting and scroll-bar updates are deferred until
 * `setRedraw` turns it on again.
 */
#include "quorvel/host/windows/ListBox.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cctype>
#include <cstdlib>

#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/SystemColors.h"
#include "quorvel/host/objects/Utf8.h"
#include "quorvel/host/windows/ExternalMemory.h"
#include "quorvel/host/windows/WindowSystem.h"

namespace quorvel::host {

namespace {

WindowSystem& system() { return WindowSystem::current(); }

// The class procedure of every list box's window: the list box object does the work; a
// window of the class without one behaves as a plain window.
LResult listBoxProcedure(WindowHandle h, int message, WParam w, LParam l) {
    // One procedure serves every window of the class, so each call looks up the object from the
    // handle.
    if (auto* box = dynamic_cast<ListBox*>(system().windowObject(h)))
        return box->listProcedure(message, w, l);
    return system().messages().defWindowProc(h, message, w, l);
}

// An index parameter as Win32 reads its 32 bits: -1 may come as 0xFFFFFFFF too. Anything
// that is no 32-bit value becomes INT_MIN, which every operation refuses.
int asIndex(WParam w) {
    // For example, 0xFFFFFFFF becomes -1 through its unsigned 32-bit form, while 0x100000000
    // becomes INT_MIN.
    if (w >= INT_MIN && w <= INT_MAX) return static_cast<int>(w);
    if (w > INT_MAX && w <= 0xFFFFFFFFLL) return static_cast<int>(static_cast<std::uint32_t>(w));
    return INT_MIN;
}

int clampToInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

// The 16-bit callers' end marker for LB_INSERTSTRING: always the end, so that callers that
// pass it fill long lists in linear time.
constexpr int SixteenBitEnd = 0xFFFF;

// Sends a record that lives in external memory for the length of the message.
template <class Send>
void withRecordAt(std::int64_t address, Send send) {
    try {
        // The record is freed on both paths, so a handler that throws leaves no external memory
        // behind.
        send(address);
    } catch (...) {
        ExternalMemory::free(address);
        throw;
    }
    ExternalMemory::free(address);
}

// The item that shows the focus: the caret, or None for the empty list's focus.
int focusItem(const ListBoxModel& model) {
    return model.count() == 0 ? ListBoxModel::None : model.caret();
}

// A list element's text: a text as it is, anything else in its printed form.
std::string textOf(const Value& element) {
    return element.isText() ? element.asText() : element.printString();
}

}  // namespace

MethodTable& ListBox::classMethods() {
    using Arguments = MethodTable::Arguments;
    auto self = [](Object& o) -> ListBox& { return static_cast<ListBox&>(o); };
    // A missing or non-integer argument counts as 0.
    auto intArgument = [](const Arguments& a) { return a.empty() || !a[0].isInteger() ? 0 : a[0].asInt(); };
    static MethodTable table(&ControlPane::classMethods(), {
        {"list", [self](Object& o, const Arguments&) { return self(o).list(); }},
        {"list:", [self](Object& o, const Arguments& a) {
             // With no argument, the list becomes an empty Value.
             self(o).list(a.empty() ? Value() : a[0]);
             return Value();
         }},
        {"contents:", [self](Object& o, const Arguments& a) {
             self(o).contents(a.empty() ? Value() : a[0]);
             return Value();
         }},
        {"selectedIndex", [self](Object& o, const Arguments&) {
             auto index = self(o).selectedIndex();
             // When nothing is selected, the answer is an empty Value rather than 0.
             return index ? Value(*index) : Value();
         }},
        {"selectIndex:", [self, intArgument](Object& o, const Arguments& a) {
             self(o).selectIndex(intArgument(a));
             return Value();
         }},
        {"getTopIndex", [self](Object& o, const Arguments&) { return Value(self(o).getTopIndex()); }},
        {"setTopIndex:", [self, intArgument](Object& o, const Arguments& a) {
             self(o).setTopIndex(intArgument(a));
             return Value();
         }},
        {"noRedraw:", [self](Object& o, const Arguments& a) {
             self(o).noRedraw(!a.empty() && a[0].isTrue());
             return Value();
         }},
        {"drawIndex", [self](Object& o, const Arguments&) { return Value(self(o).drawIndex()); }},
        {"drawBox", [self](Object& o, const Arguments&) { return Value(self(o).drawBox()); }},
        {"basicStyle", [self](Object& o, const Arguments&) { return Value(self(o).basicStyle()); }},
    });
    return table;
}

std::string ListBox::winClass() {
    // Item boxes span the client's width, so any change of size repaints the whole list.
    return applicationClass(ClassName, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, listBoxProcedure);
}

void ListBox::buildControl(Window*) {
    // The scroll-bar wishes are read from the style once. `updateScrollBars` touches only the bars
    // the style asked for.
    int bits = style();
    m_wantsVertical = (bits & WS_VSCROLL) != 0;
    m_wantsHorizontal = (bits & WS_HSCROLL) != 0;
    // The order matters here. The item height must be measured before the window can snap to whole
    // items, and both must happen before the items fill the model and the bars are sized.
    applyMeasure();
    snapToWholeItems();
    if (m_list.isList()) contents(m_list);
    else updateScrollBars();
    selectValue();
}

void ListBox::validate() {
    selectValue();
}

// The window is validated before its items are made (buildControl: comes last), so the
// items' making selects the value again.
void ListBox::selectValue() {
    // The value is 1-based, as `selectIndex` expects.
    if (value().isInteger()) selectIndex(value().asInt());
}

// WM_MEASUREITEM once: the record starts with the font's height and the client's width.
void ListBox::applyMeasure() {
    auto f = font();
    // Without a font, the current item height is the starting measure.
    MeasureItemRecord record{DrawItemRecord::ODT_LISTBOX, id(), 0, rectangle().width(),
                             f ? f->height() : m_itemHeight, 0};
    WindowHandle parent = system().parent(handle());
    if ((style() & LBS_OWNERDRAWFIXED) && parent != NullHandle) {
        withRecordAt(record.store(), [&](std::int64_t address) {
            // `m_measuring` lets `ownerDrawWith` answer a WM_MEASUREITEM only during this send.
            m_measuring = true;
            system().messages().sendMessage(parent, WM_MEASUREITEM, id(), address);
            m_measuring = false;
            record = MeasureItemRecord::load(address);
        });
    }
    // The parent's answer is clamped, so a height of 0 or less becomes 1 and `pageSize` never
    // divides by zero.
    m_itemHeight = std::clamp(record.itemHeight, 1, MaxItemHeight);
    m_measured = true;
}

void ListBox::contents(Value items) {
    m_list = std::move(items);
    // Without a window the list is only remembered; `buildControl` fills the model from it later.
    if (!isHandleOk()) return;
    m_model.reset();
    // Inserting at -1 appends, so items keep the list's order. Each item takes the element's text
    // or its printed form, with data 0.
    if (m_list.isList())
        for (const Value& element : m_list.items()) m_model.insert(-1, {textOf(element), 0});
    contentChanged();
}

// --- The framework's operations ---------------------------------------------------------------

std::optional<int> ListBox::selectedIndex() const {
    if (!isHandleOk()) return std::nullopt;
    LResult selected = const_cast<ListBox*>(this)->sendMessage(LB_GETCURSEL);
    if (selected < 0) return std::nullopt;
    // LB_GETCURSEL answers 0-based indexes and -1 for none. The pane answers 1-based, so item 0
    // becomes 1.
    return static_cast<int>(selected) + 1;
}

void ListBox::selectIndex(int index) {
    // Index 0 becomes -1, which clears the selection.
    sendMessage(LB_SETCURSEL, static_cast<WParam>(index) - 1);
}

int ListBox::getTopIndex() const {
    if (!isHandleOk()) return 0;
    return static_cast<int>(const_cast<ListBox*>(this)->sendMessage(LB_GETTOPINDEX)) + 1;
}

void ListBox::setTopIndex(int index) {
    sendMessage(LB_SETTOPINDEX, static_cast<WParam>(index) - 1);
}

void ListBox::noRedraw(bool off) {
    sendMessage(WM_SETREDRAW, off ? 0 : 1);
}

int ListBox::drawIndex() const {
    // `m_userDrawn` holds the record being shown, so during a draw the pane reads the 1-based
    // item. The answer is 0 when there is no record or for the empty list's focus item.
    return m_userDrawn && m_userDrawn->itemId >= 0 ? m_userDrawn->itemId + 1 : 0;
}

Rectangle ListBox::drawBox() const {
    return m_userDrawn ? m_userDrawn->rcItem : Rectangle();
}

void ListBox::measureControl(MeasureItemRecord&) {}

void ListBox::drawItem(const DrawItemRecord& record) {
    auto p = pen();
    auto f = font();
    if (!p || !f) return;
    p->fillColor(record.rcItem, backColor());
    std::string text;
    // When the pane's list is set it gives the text. Items added by LB_ messages beyond that list
    // fall back to the model's text.
    if (m_list.isList() && record.itemId >= 0 && record.itemId < static_cast<int>(m_list.items().size()))
        text = textOf(m_list.items()[static_cast<std::size_t>(record.itemId)]);
    else if (const ListBoxModel::Item* item = m_model.item(record.itemId))
        text = item->text;
    p->font(f);
    p->foreColor(foreColor());
    p->setBackMode(TRANSPARENT);
    p->setTextAlign(TA_LEFT | TA_TOP);
    // The text is centred vertically: an 18-pixel item with a 14-pixel font puts the text 2 pixels
    // below the item's top.
    p->displayTextAt(text, Point(record.rcItem.left() + TextMargin,
                                 record.rcItem.top() + (record.rcItem.height() - f->height()) / 2));
}

int ListBox::pageSize() const {
    // The page is at least 1, so a window shorter than one item still pages and scrolls by one
    // row.
    return std::max(1, rectangle().height() / m_itemHeight);
}

// --- Drawing ------------------------------------------------------------------------------------

Value ListBox::ownerDrawWith(int message, LParam address) {
    if (message == WM_MEASUREITEM) {
        // Outside the send made in `applyMeasure`, the list box does not answer a measure request.
        if (!m_measuring) return {};
        MeasureItemRecord record = MeasureItemRecord::load(address);
        measureControl(record);
        record.storeAt(address);
        return Value(1);
    }
    if (message != WM_DRAWITEM) return {};
    DrawItemRecord record = DrawItemRecord::load(address);
    // A WM_DRAWITEM meant for another control of the same parent is left alone.
    if (record.hwndItem != handle()) return {};
    showRecord(record);
    return Value(1);
}

// The pane draws the item; the list box shows its states over it. The empty list's focus
// item (-1) has no drawing of its own.
void ListBox::showRecord(const DrawItemRecord& record) {
    auto p = pen();
    if (!p) return;
    m_userDrawn = record;
    // The pen's state is saved around the pane's drawing, so font and colour changes made by
    // `drawItem` do not reach the selection and focus marks drawn afterwards.
    int level = p->save();
    if (record.itemId >= 0) drawItem(record);
    else p->fillColor(record.rcItem, backColor());
    p->restoreTo(level);
    // The selection shows as inverted pixels over whatever the pane drew.
    if (record.isSelected()) p->reverse(record.rcItem);
    if (record.hasFocus()) p->drawFocusRect(record.rcItem);
}

void ListBox::display() {
    auto p = pen();
    if (!p) return;
    if (!m_redraw) {
        // Painting while redraw is off is skipped but remembered, so turning redraw on again
        // repaints everything.
        m_changedWhileHidden = true;
        return;
    }
    if (m_model.count() == 0) {
        if (haveFocus()) drawOne(ListBoxModel::None, DrawItemRecord::ODA_DRAWENTIRE, stateOf(ListBoxModel::None));
        return;
    }
    // Only the rows the clip box exposes are drawn: the cost is that of the rows on view.
    Rectangle clip = p->clipBox().intersect(rectangle());
    if (clip.isEmpty()) return;
    // The row arithmetic runs in 64 bits. For example, with top 10, an item height of 16 and a
    // clip from y 20 to 52, rows 11 to 13 are drawn.
    std::int64_t first = m_model.top() + static_cast<std::int64_t>(clip.top()) / m_itemHeight;
    std::int64_t last = m_model.top() + static_cast<std::int64_t>(clip.bottom() - 1) / m_itemHeight;
    // The last row that is partly shown is cut back to the last item.
    last = std::min<std::int64_t>(last, m_model.count() - 1);
    for (std::int64_t i = first; i <= last; ++i)
        drawOne(static_cast<int>(i), DrawItemRecord::ODA_DRAWENTIRE, stateOf(static_cast<int>(i)));
}

Rectangle ListBox::itemRect(int index) const {
    int width = rectangle().width();
    if (index < 0) return Rectangle(0, 0, width, m_itemHeight);
    std::int64_t top = (static_cast<std::int64_t>(index) - m_model.top()) * m_itemHeight;
    // Clamping keeps rows far above or below the view within int range. Such rows lie outside the
    // client and `drawOne` skips them.
    top = std::clamp<std::int64_t>(top, -(1 << 24), 1 << 24);
    // An item is as wide as the larger of the client width and the horizontal extent, shifted left
    // by the horizontal scroll.
    int left = -m_horizontalOffset;
    return Rectangle(left, static_cast<int>(top), std::max(width, m_extent) + left,
                     static_cast<int>(top) + m_itemHeight);
}

int ListBox::stateOf(int index) const {
    int state = 0;
    if (index >= 0 && index == m_model.selected()) state |= DrawItemRecord::ODS_SELECTED;
    // The focus frame goes to the caret, or to None for an empty list, and only while the box has
    // the focus.
    if (index == focusItem(m_model) && haveFocus()) state |= DrawItemRecord::ODS_FOCUS;
    if (disabled()) state |= DrawItemRecord::ODS_DISABLED;
    return state;
}

bool ListBox::shows() const {
    return isHandleOk() && m_redraw && isVisible();
}

void ListBox::drawOne(int index, int action, int state) {
    if (!shows()) {
        m_changedWhileHidden = true;
        return;
    }
    DrawItemRecord record;
    record.ctlId = id();
    record.itemId = index;
    record.itemAction = action;
    record.itemState = state;
    record.hwndItem = handle();
    record.rcItem = itemRect(index);
    if (const ListBoxModel::Item* item = m_model.item(index)) record.itemData = item->data;
    // Rows that lie wholly outside the client are not drawn.
    if (!record.rcItem.intersects(rectangle())) return;
    doGraphics([&] {
        // The record's hDC is filled in inside `doGraphics`, where `deviceContext()` is taken.
        record.hDC = deviceContext();
        sendDraw(record);
    });
}

// Owner-drawn: through the parent, which hands the record back (ownerDrawWith); otherwise
// the list box draws it at once.
void ListBox::sendDraw(const DrawItemRecord& record) {
    WindowHandle parent = system().parent(handle());
    if (!(style() & LBS_OWNERDRAWFIXED) || parent == NullHandle) {
        showRecord(record);
        return;
    }
    withRecordAt(record.store(), [&](std::int64_t address) {
        system().messages().sendMessage(parent, WM_DRAWITEM, id(), address);
    });
}

// Win32's order: the old caret loses the focus frame, the old item is drawn unselected, the
// new one selected, and last the new caret gets the focus frame.
void ListBox::moveSelection(int index) {
    int oldSelected = m_model.selected();
    int oldCaret = m_model.caret();
    if (index == oldSelected) return;
    // An index with no item changes nothing.
    if (index != ListBoxModel::None && !m_model.item(index)) return;
    bool focus = haveFocus();
    bool caretMoves = index != ListBoxModel::None && index != oldCaret;
    // The old caret is drawn without ODS_FOCUS, which takes its frame away before the caret moves.
    if (focus && caretMoves && m_model.item(oldCaret))
        drawOne(oldCaret, DrawItemRecord::ODA_FOCUS, stateOf(oldCaret) & ~DrawItemRecord::ODS_FOCUS);
    m_model.select(index);
    // Scrolling comes before the selection drawing, so the rows are drawn at their new places.
    if (index != ListBoxModel::None) scrollTo(m_model.topToShow(index, pageSize()));
    if (oldSelected != ListBoxModel::None)
        drawOne(oldSelected, DrawItemRecord::ODA_SELECT, stateOf(oldSelected));
    if (index == ListBoxModel::None) return;
    drawOne(index, DrawItemRecord::ODA_SELECT, stateOf(index) & ~DrawItemRecord::ODS_FOCUS);
    if (focus) drawOne(index, DrawItemRecord::ODA_FOCUS, stateOf(index));
}

// --- Scrolling ----------------------------------------------------------------------------------

void ListBox::scrollTo(int top) {
    int old = m_model.top();
    int now = m_model.setTop(top, pageSize());
    // `setTop` may clamp the requested top; when it lands on the old top, nothing scrolls.
    if (now == old || !isHandleOk()) return;
    if (!shows()) {
        m_changedWhileHidden = true;
    } else {
        // dy is positive when the content moves down: going from top 5 to top 3 with 16-pixel rows
        // gives dy = 32.
        std::int64_t dy = (static_cast<std::int64_t>(old) - now) * m_itemHeight;
        // A shift of a whole client height or more leaves no pixels worth keeping, so the client
        // is repainted instead.
        if (std::llabs(dy) >= rectangle().height()) invalidateRect();
        else system().painting().scrollWindow(handle(), 0, static_cast<int>(dy), std::nullopt, std::nullopt);
    }
    if (m_wantsVertical) system().frame().setScrollPos(handle(), SB_VERT, now, true);
}

int ListBox::maxHorizontalOffset() const {
    return m_wantsHorizontal ? std::max(0, m_extent - rectangle().width()) : 0;
}

void ListBox::scrollHorizontallyTo(int offset) {
    int old = m_horizontalOffset;
    m_horizontalOffset = std::clamp(offset, 0, maxHorizontalOffset());
    if (m_horizontalOffset == old || !isHandleOk()) return;
    int dx = old - m_horizontalOffset;
    if (!shows()) m_changedWhileHidden = true;
    else if (std::abs(dx) >= rectangle().width()) invalidateRect();
    else system().painting().scrollWindow(handle(), dx, 0, std::nullopt, std::nullopt);
    if (m_wantsHorizontal) system().frame().setScrollPos(handle(), SB_HORZ, m_horizontalOffset, true);
}

// The bars follow the numbers: vertical 0..maxTop (hidden when everything fits), horizontal
// 0..extent - width (hidden when the extent fits). A bar that comes or goes changes the
// client area, and so the page: two passes settle it.
void ListBox::updateScrollBars() {
    // A nested call while the passes run returns at once. With redraw off, the bars stay still
    // until `setRedraw` turns it on.
    if (!isHandleOk() || m_updatingBars || !m_redraw) return;
    m_updatingBars = true;
    NonClientFrame& frame = system().frame();
    for (int pass = 0; pass < 2; ++pass) {
        // The top and the offset are clamped again to the current page first, since the previous
        // pass may have changed the client area.
        m_model.setTop(m_model.top(), pageSize());
        m_horizontalOffset = std::clamp(m_horizontalOffset, 0, maxHorizontalOffset());
        if (m_wantsVertical) {
            frame.setScrollRange(handle(), SB_VERT, 0, m_model.maxTop(pageSize()), true);
            frame.setScrollPos(handle(), SB_VERT, m_model.top(), true);
        }
        if (m_wantsHorizontal) {
            frame.setScrollRange(handle(), SB_HORZ, 0, maxHorizontalOffset(), true);
            frame.setScrollPos(handle(), SB_HORZ, m_horizontalOffset, true);
        }
    }
    m_updatingBars = false;
}

void ListBox::updateRectangle() {
    ControlPane::updateRectangle();
    if (snapToWholeItems()) return;
    updateScrollBars();
}

// Without LBS_NOINTEGRALHEIGHT the window's height drops to show whole items only (one item
// at least); the move comes back here as WM_SIZE with nothing left to snap.
bool ListBox::snapToWholeItems() {
    if (!isHandleOk() || !m_measured || (style() & LBS_NOINTEGRALHEIGHT)) return false;
    // For example, a height of 70 with 16-pixel items loses 6 pixels and becomes 64, which shows
    // four rows.
    int excess = rectangle().height() % m_itemHeight;
    if (excess == 0 || rectangle().height() < m_itemHeight) return false;
    Rectangle r = system().windowRect(handle());
    return system().moveWindow(handle(), Rectangle(r.left(), r.top(), r.right(), r.bottom() - excess));
}

std::optional<int> ListBox::trackedPosition(int bar, WParam w) const {
    // A full position from the scroll tracker wins. Otherwise the 16-bit high word of wParam is
    // used.
    if (auto full = system().frame().tracker().trackPosition(handle(), bar)) return full;
    return hiWord(w);
}

void ListBox::verticalScroll(int code, WParam w) {
    // The arithmetic runs in 64 bits and is clamped to int at the end. `scrollTo` then hands the
    // result to the model's `setTop`, which settles the actual top.
    std::int64_t top = m_model.top();
    int page = pageSize();
    switch (code) {
    case SB_LINEUP: top -= 1; break;
    case SB_LINEDOWN: top += 1; break;
    case SB_PAGEUP: top -= page; break;
    case SB_PAGEDOWN: top += page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: top = *trackedPosition(SB_VERT, w); break;
    case SB_TOP: top = 0; break;
    case SB_BOTTOM: top = m_model.maxTop(page); break;
    // Any other code, such as SB_ENDSCROLL, does nothing.
    default: return;
    }
    scrollTo(clampToInt(top));
}

void ListBox::horizontalScroll(int code, WParam w) {
    std::int64_t offset = m_horizontalOffset;
    auto f = font();
    // A line is the width of 'x', or 8 pixels without a font, and never less than 1.
    int line = std::max(1, f ? f->charWidth('x') : 8);
    switch (code) {
    case SB_LINEUP: offset -= line; break;
    case SB_LINEDOWN: offset += line; break;
    case SB_PAGEUP: offset -= rectangle().width(); break;
    case SB_PAGEDOWN: offset += rectangle().width(); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: offset = *trackedPosition(SB_HORZ, w); break;
    case SB_TOP: offset = 0; break;
    case SB_BOTTOM: offset = maxHorizontalOffset(); break;
    default: return;
    }
    scrollHorizontallyTo(clampToInt(offset));
}

// --- Changes of content -----------------------------------------------------------------------

void ListBox::contentChanged() {
    if (!isHandleOk()) return;
    if (!m_redraw) {
        m_changedWhileHidden = true;
        return;
    }
    updateScrollBars();
    invalidateRect();
}

LResult ListBox::insertString(WParam w, LParam text) {
    int index = asIndex(w);
    if (index == SixteenBitEnd) index = -1;
    ListBoxModel::Item item;
    if (style() & LBS_HASSTRINGS) {
        // A string pointer that does not name live external memory is refused before anything is
        // read.
        if (!ExternalMemory::isLive(text)) return LB_ERR;
        item.text = ExternalMemory::readString(text);
    } else {
        // Without LBS_HASSTRINGS, the parameter itself becomes the item's data, cut to 32 bits.
        item.data = static_cast<std::int32_t>(text);
    }
    int answer = m_model.insert(index, std::move(item));
    // A failed insert answers the model's negative code and repaints nothing.
    if (answer >= 0) contentChanged();
    return answer;
}

LResult ListBox::resetContent() {
    m_model.reset();
    contentChanged();
    return LB_OKAY;
}

LResult ListBox::setCurrentSelection(WParam w) {
    int index = asIndex(w);
    // An index of -1 clears the selection but still answers LB_ERR.
    if (index == ListBoxModel::None) {
        moveSelection(ListBoxModel::None);
        return LB_ERR;
    }
    if (!m_model.item(index)) return LB_ERR;
    moveSelection(index);
    return index;
}

LResult ListBox::setTopItem(WParam w) {
    int index = asIndex(w);
    if (index < 0) return LB_ERR;
    scrollTo(index);
    return LB_OKAY;
}

LResult ListBox::setHorizontalExtent(WParam w) {
    // The extent is clamped to 0..MaxExtent and stored even when there is no window yet.
    m_extent = static_cast<int>(std::clamp<WParam>(w, 0, MaxExtent));
    if (!isHandleOk()) return LB_OKAY;
    updateScrollBars();
    if (shows()) invalidateRect();
    return LB_OKAY;
}

// With strings: the text and a zero byte, as much as the buffer holds; answers the length
// copied. Without: the item's 4 data bytes.
LResult ListBox::getText(WParam w, LParam buffer) const {
    const ListBoxModel::Item* item = m_model.item(asIndex(w));
    if (!item || !ExternalMemory::isLive(buffer)) return LB_ERR;
    std::size_t room = ExternalMemory::sizeOf(buffer);
    if (!(style() & LBS_HASSTRINGS)) {
        if (room < 4) return LB_ERR;
        ExternalMemory::writeWords(buffer, 0, {item->data});
        return 4;
    }
    // A zero-size buffer gets nothing written, and the answer is 0.
    if (room == 0) return 0;
    // One byte is kept for the terminator. A 5-byte buffer and the text "abcdefg" get "abcd" and a
    // zero, and the answer is 4.
    std::size_t n = std::min(item->text.size(), room - 1);
    std::vector<std::uint8_t> bytes(item->text.begin(), item->text.begin() + static_cast<std::ptrdiff_t>(n));
    bytes.push_back(0);
    ExternalMemory::write(buffer, 0, bytes);
    return static_cast<LResult>(n);
}

// --- Keys, focus and mouse ------------------------------------------------------------------------

LResult ListBox::keyDown(int virtualKey) {
    // The model picks the target row for navigation keys using the page size. Keys it does not
    // handle go to the default procedure.
    int target = m_model.keyTarget(virtualKey, pageSize());
    if (target == ListBoxModel::None)
        return system().messages().defWindowProc(handle(), WM_KEYDOWN, virtualKey, 0);
    moveSelection(target);
    scrollTo(m_model.topToShow(target, pageSize()));
    notify(LBN_SELCHANGE);
    return 0;
}

// The next item after the selection (wrapping, the selection itself last) whose text begins
// with the character, in either case for the letters a to z. Items without strings have no
// text to match, so nothing happens without LBS_HASSTRINGS.
LResult ListBox::typeAhead(char32_t c) {
    if (!(style() & LBS_HASSTRINGS) || m_model.count() == 0) return 0;
    // Only ASCII characters are lower-cased. The match below lower-cases only a one-byte head, so
    // other characters must match exactly.
    char32_t folded = c < 128 ? static_cast<char32_t>(std::tolower(static_cast<int>(c))) : c;
    std::string wanted = Utf8::encode(std::u32string(1, folded));
    auto begins = [&](const std::string& text) {
        if (text.size() < wanted.size()) return false;
        std::string head = text.substr(0, wanted.size());
        if (wanted.size() == 1) head[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(head[0])));
        return head == wanted;
    };
    std::int64_t start = m_model.selected();
    for (std::int64_t k = 1; k <= m_model.count(); ++k) {
        // The search starts one past the selection and wraps around. With 5 items and item 3
        // selected, the order is 4, 0, 1, 2, 3; with no selection (-1), it starts at 0.
        int index = static_cast<int>((start + k + m_model.count()) % m_model.count());
        if (!begins(m_model.item(index)->text)) continue;
        moveSelection(index);
        notify(LBN_SELCHANGE);
        return 0;
    }
    return 0;
}

void ListBox::gettingFocus() {
    // The same focus draw serves both getting and losing the focus. `stateOf` reads whether the
    // box has the focus at that moment and adds or leaves out the frame accordingly.
    drawOne(focusItem(m_model), DrawItemRecord::ODA_FOCUS, stateOf(focusItem(m_model)));
    notify(LBN_SETFOCUS);
}

void ListBox::losingFocus() {
    drawOne(focusItem(m_model), DrawItemRecord::ODA_FOCUS, stateOf(focusItem(m_model)));
    notify(LBN_KILLFOCUS);
}

int ListBox::itemAt(Point p) const {
    if (m_model.count() == 0) return ListBoxModel::None;
    // A point above the client counts as row -1, the item just above the top row. The result is
    // clamped to the existing items.
    int row = p.y < 0 ? -1 : p.y / m_itemHeight;
    return std::clamp(m_model.top() + row, 0, m_model.count() - 1);
}

void ListBox::button1Down(Point p) {
    setFocus();
    // The focus messages run other code, after which the window may no longer exist.
    if (!isHandleOk()) return;
    captureMouseInput();
    m_pressed = true;
    int index = itemAt(p);
    if (index == ListBoxModel::None || index == m_model.selected()) return;
    moveSelection(index);
    notify(LBN_SELCHANGE);
}

// A drag follows the pointer; beyond the top or bottom edge the list scrolls a line a move.
void ListBox::button1Move(Point p) {
    if (!m_pressed || m_model.count() == 0) return;
    if (p.y < 0) scrollTo(m_model.top() - 1);
    else if (p.y >= rectangle().height()) scrollTo(m_model.top() + 1);
    // y is clamped into the last whole row on view, so a drag outside picks the edge row. With a
    // 4-row page of 16 pixels, y 200 becomes 63, which is row 3.
    int y = std::clamp(p.y, 0, std::max(0, pageSize() * m_itemHeight - 1));
    moveSelection(itemAt(Point(p.x, y)));
}

void ListBox::button1Up(Point) {
    if (!m_pressed) return;
    m_pressed = false;
    clearMouseCapture();
    // The release notifies a change whenever the list has items, even if the selection stayed the
    // same.
    if (m_model.count() > 0) notify(LBN_SELCHANGE);
}

void ListBox::button1DoubleClick(Point) {
    notify(LBN_DBLCLK);
}

void ListBox::notify(int code) {
    if (style() & LBS_NOTIFY) notifyParent(code);
}

// --- The class procedure --------------------------------------------------------------------------

LResult ListBox::listProcedure(int message, WParam w, LParam l) {
    switch (message) {
    // LB_ADDSTRING is an insert at -1, which means the end.
    case LB_ADDSTRING: return insertString(-1, l);
    case LB_INSERTSTRING: return insertString(w, l);
    case LB_DELETESTRING: {
        int left = m_model.remove(asIndex(w));
        if (left >= 0) contentChanged();
        return left;
    }
    case LB_RESETCONTENT: return resetContent();
    case LB_GETCOUNT: return m_model.count();
    case LB_SETCURSEL: return setCurrentSelection(w);
    case LB_GETCURSEL: return m_model.selected();
    case LB_SETTOPINDEX: return setTopItem(w);
    case LB_GETTOPINDEX: return m_model.top();
    case LB_SETHORIZONTALEXTENT: return setHorizontalExtent(w);
    case LB_GETHORIZONTALEXTENT: return m_extent;
    case LB_GETITEMHEIGHT: return m_itemHeight;
    case LB_GETTEXT: return getText(w, l);
    case LB_GETTEXTLEN: {
        const ListBoxModel::Item* item = m_model.item(asIndex(w));
        if (!item) return LB_ERR;
        // Without strings, an item's length is its 4 data bytes, matching `getText`.
        return (style() & LBS_HASSTRINGS) ? static_cast<LResult>(item->text.size()) : 4;
    }
    case LB_GETITEMDATA: {
        const ListBoxModel::Item* item = m_model.item(asIndex(w));
        return item ? item->data : LB_ERR;
    }
    case LB_SETITEMDATA: {
        ListBoxModel::Item* item = m_model.item(asIndex(w));
        if (!item) return LB_ERR;
        item->data = static_cast<std::int32_t>(l);
        return LB_OKAY;
    }
    case WM_SETREDRAW: setRedraw(w != 0); return 0;
    case WM_KEYDOWN: return keyDown(static_cast<int>(w));
    case WM_CHAR: return typeAhead(static_cast<char32_t>(w));
    case WM_VSCROLL: verticalScroll(loWord(w), w); return 0;
    case WM_HSCROLL: horizontalScroll(loWord(w), w); return 0;
    // The box asks dialogs to pass it the arrow keys and characters, which it uses for navigation
    // and type-ahead.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    // Losing the capture ends a drag, so later moves no longer change the selection.
    case WM_CAPTURECHANGED: m_pressed = false; return 0;
    default: break;
    }
    return system().messages().defWindowProc(handle(), message, w, l);
}

// Off: nothing is shown and the bars stand still. On again: the bars follow the content and,
// when anything changed meanwhile, the whole list is repainted.
void ListBox::setRedraw(bool on) {
    if (on == m_redraw) return;
    m_redraw = on;
    if (!on) return;
    updateScrollBars();
    // Only changes made while redraw was off force a full repaint; switching it off and on with no
    // change repaints nothing.
    if (m_changedWhileHidden) invalidateRect();
    m_changedWhileHidden = false;
}

}  // namespace quorvel::host
