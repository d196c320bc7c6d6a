/*
 * Implements the grid pane's geometry, scrolling, scroll bars, mouse selection and focus frame on
 * top of CellGeometry, which is built anew from the cell size, grid size, header extent and
 * `topCorner` whenever a question about cells is asked. Every scroll goes through
 * `scrollTopCorner`, which clamps the new `topCorner` to `scrollableRectangle`, blits the moved
 * pixels and paints the uncovered strip at once; the slider updates then read `topCorner` back
 * into thumb positions scaled by `scaleFor`. `m_shownCell`, `m_losingFocus` and `m_tempClipRect`
 * are read while the subclass paints, through `paintFocusFrame`, so they are set before any
 * repaint they should affect. `reframe` sets the ranges before correcting the scroll, because the
 * bars it shows or hides change the scroll area.
 */
#include "quorvel/grids/CPScrollingPane.h"

#include <algorithm>

#include "quorvel/foundation/RaisedWhile.h"
#include "quorvel/host/graphics/ClipScope.h"
#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/PenStateScope.h"
#include "quorvel/host/graphics/SystemColors.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/interface/UserLibrary.h"
#include "quorvel/host/objects/Arithmetic.h"
#include "quorvel/host/objects/ColorConstants.h"
#include "quorvel/host/windows/PressRepeater.h"

namespace quorvel {

using namespace host;

namespace {

// The two scroll-bar style bits, read from the window by `barStyle` and tested by
// `setScrollRanges`.
constexpr int BarBits = WS_HSCROLL | WS_VSCROLL;

// A page: the area less one cell, in whole cells, never less than one cell (a tiny pane
// would otherwise page backwards).
int pageAmount(int area, int cell) {
    // For example, an area of 95 with cells of 20 pages (75 / 20 = 3) * 20 = 60 pixels, and an
    // area of 30 gives 0 whole cells, raised to one cell of 20.
    return std::max((area - cell) / cell, 1) * cell;
}

// The width and height that the scroll bars take: a vertical bar's width when `down` is
// shown, a horizontal bar's height when `across` is.
Point barsExtent(bool across, bool down) {
    return {down ? CPScrollingPane::scrollBarWidth() : 0, across ? CPScrollingPane::scrollBarHeight() : 0};
}

}  // namespace

MethodTable& CPScrollingPane::classMethods() {
    // The function-local table is built once on first use and chains to the base pane's table. The
    // setter of `headerColor` names its template arguments because the name is overloaded with the
    // getter.
    static MethodTable table(&CPSubPane::classMethods(), {
        {"wmHScroll:with:", MethodTable::messageHandler(&CPScrollingPane::wmHScrollWith)},
        {"wmVScroll:with:", MethodTable::messageHandler(&CPScrollingPane::wmVScrollWith)},
        {"wmMousewheel:with:", MethodTable::messageHandler(&CPScrollingPane::wmMousewheelWith)},
        {"getTopCell", MethodTable::reader(&CPScrollingPane::getTopCell)},
        {"setTopCell:", MethodTable::writer(&CPScrollingPane::setTopCell)},
        {"cellSize", MethodTable::reader(&CPScrollingPane::cellSize)},
        {"totalCells", MethodTable::reader(&CPScrollingPane::totalCells)},
        {"headerColor", MethodTable::reader(&CPScrollingPane::headerColor)},
        {"headerColor:", MethodTable::writer<CPScrollingPane, void, Color>(
                             &CPScrollingPane::headerColor)},
    });
    return table;
}

CPScrollingPane::CPScrollingPane() {
    // A virtual call in a constructor runs this class's `defaultHeaderColor`, not a subclass's.
    m_headerColor = defaultHeaderColor();
    topCorner({0, 0});
}

CPSubPane::EventNames CPScrollingPane::supportedEvents() {
    EventNames names = CPSubPane::supportedEvents();
    names.insert({"doubleClickSelect", "select", "commitSelection"});
    return names;
}

// --- Geometry ---------------------------------------------------------------------------------

CellGeometry CPScrollingPane::geometry() const {
    // Built fresh on every call, so a change of cell size, grid size or scroll position is never
    // missed; callers that ask several questions keep one copy.
    return CellGeometry(m_cellSize, m_totalCells, headerExtent(), topCorner());
}

Point CPScrollingPane::fullExtent() const {
    const CellGeometry g = geometry();
    const Point h = headerExtent();
    // The content size is 64-bit in CellGeometry, so the sum with the header is clamped back into
    // an int.
    return {saturated(g.contentWidth() + h.x), saturated(g.contentHeight() + h.y)};
}

Rectangle CPScrollingPane::scrollAreaRectangle() const {
    return {headerExtent(), extent()};
}

Rectangle CPScrollingPane::horizontalScrollAreaRectangle() const {
    return {{0, headerExtent().y}, extent()};
}

Rectangle CPScrollingPane::verticalScrollAreaRectangle() const {
    return {{headerExtent().x, 0}, extent()};
}

Point CPScrollingPane::cellForPoint(Point p) const {
    return geometry().cellForPoint(p);
}

Point CPScrollingPane::pointForCell(Point cell) const {
    return geometry().pointForCell(cell);
}

Rectangle CPScrollingPane::rectForCell(Point cell) const {
    // The extra pixel on each axis makes the repaint cover the cell's right and bottom grid lines.
    return Rectangle::originExtent(pointForCell(cell), m_cellSize + 1);
}

Point CPScrollingPane::getTopCell() const {
    return geometry().topCell();
}

Point CPScrollingPane::fullyVisibleCells() const {
    return geometry().fullyVisibleCells(scrollAreaRectangle().extent());
}

Point CPScrollingPane::visibleCells() const {
    return geometry().visibleCells(scrollAreaRectangle().extent());
}

bool CPScrollingPane::inBounds(Point cell) const {
    return geometry().inBounds(cell);
}

Point CPScrollingPane::boundedCellForPoint(Point p) const {
    const Point top = getTopCell();
    const Point lo = top - 1;
    const Point hi = top + fullyVisibleCells();
    // For example, with row 5 at the top and 10 whole rows shown, the row is held to 4..15. Those
    // one-beyond values let `beyondEdge` and `keepCellVisible` step exactly one row during a drag.
    return cellForPoint(p).max(lo).min(hi);
}

Point CPScrollingPane::scrollLimitFor(Point areaExtent) const {
    return geometry().scrollLimit(areaExtent);
}

Rectangle CPScrollingPane::scrollableRectangle() const {
    return {{0, 0}, scrollLimitFor(scrollAreaRectangle().extent())};
}

Rectangle CPScrollingPane::visibleRectangle() const {
    return {{0, 0}, extent()};
}

Rectangle CPScrollingPane::exposedRectangle() const {
    const Rectangle clip = currentClipRect();
    // The clip box is empty outside painting, and then the whole pane counts as exposed.
    return clip.isEmpty() ? visibleRectangle() : clip;
}

CellRange CPScrollingPane::cellsToDraw(const Rectangle& exposed) const {
    return geometry().cellsToDraw(exposed);
}

Rectangle CPScrollingPane::realRectangle() const {
    return visibleRectangle();
}

int CPScrollingPane::scrollBarWidth() {
    return UserLibrary::getSystemMetrics(SM_CXVSCROLL);
}

int CPScrollingPane::scrollBarHeight() {
    return UserLibrary::getSystemMetrics(SM_CYHSCROLL);
}

// --- Defaults and builder ------------------------------------------------------------------------

int CPScrollingPane::defaultStyle() const {
    return WS_CHILD | WS_VISIBLE | WS_BORDER | WS_HSCROLL | WS_VSCROLL;
}

Color CPScrollingPane::defaultBackColor() const {
    return UserLibrary::getSysColor(SystemColors::Window);
}

std::shared_ptr<Font> CPScrollingPane::defaultFont() const {
    return Font::fromFont("ListFont");
}

Color CPScrollingPane::defaultHeaderColor() const {
    return middleColor();
}

CPSubPane::Names CPScrollingPane::mutationTypes() const {
    return {"ListBox", "CPScrollingPane"};
}

CPSubPane::Names CPScrollingPane::mutationExceptions() const {
    return {"CPScrollingPane"};
}

bool CPScrollingPane::cellDiffersFrom(const std::optional<Point>& a,
                                      const std::optional<Point>& b) const {
    // Two nullopt cells are equal, and nullopt differs from every point.
    return a != b;
}

// --- Highlight and focus ---------------------------------------------------------------------------

void CPScrollingPane::highlightCell(const std::optional<Point>& cell) {
    if (!cell) return;
    // Stored before the repaint, so the painting code sees the cell as the shown one.
    m_shownCell = cell;
    showFocusInCell(cell);
}

// The cell is copied first: callers pass `shownCell()` itself, which the reset clears.
void CPScrollingPane::unHighlightCell(const std::optional<Point>& cell) {
    const std::optional<Point> plain = cell;
    if (!plain) return;
    // Only the shown cell stops being highlighted; any other cell is still repainted as it is.
    if (m_shownCell == plain) m_shownCell.reset();
    showFocusInCell(plain);
}

void CPScrollingPane::showFocusInCell(const std::optional<Point>& cell) {
    if (!cell) return;
    // The merge covers both the cell and its whole-row frame, so no stale frame pixels remain.
    repaintNow(rectForCell(*cell).merge(focusRectForCell(*cell)));
}

void CPScrollingPane::showFocus() {
    showFocusInCell(m_shownCell);
}

void CPScrollingPane::hideFocus() {
    // Only repaints: whether the frame goes is decided while painting, from `m_losingFocus` and
    // `haveFocus`.
    showFocusInCell(m_shownCell);
}

void CPScrollingPane::gettingFocus() {
    showFocus();
    CPSubPane::gettingFocus();
}

void CPScrollingPane::losingFocus() {
    {
        // While the flag is raised, `paintFocusFrame` draws nothing, so this repaint drops the
        // frame even though the pane may still report the focus. The flag is lowered before the
        // base class runs.
        RaisedWhile losing(m_losingFocus);
        hideFocus();
    }
    CPSubPane::losingFocus();
}

Rectangle CPScrollingPane::focusRectForCell(Point cell) const {
    const Point p = pointForCell(cell);
    const std::int64_t content = geometry().contentWidth();
    // The frame reaches the right edge of the content or of the pane, whichever lies farther
    // right.
    const int w = saturated(std::max<std::int64_t>(content, extent().x));
    return {p, {w, saturated(std::int64_t{p.y} + m_cellSize.y)}};
}

void CPScrollingPane::paintFocusFrame(Pen& pen) {
    // The builder's canvas shows the design, never the focus.
    if (!m_shownCell || m_losingFocus || m_tempClipRect || !haveFocus()) return;
    // Drawn after the cells, as part of the same paint, so a scroll or repaint never leaves a
    // second frame.
    pen.drawFocusRect(focusRectForCell(*m_shownCell));
}

void CPScrollingPane::repaintNow(const Rectangle& r) {
    if (!isHandleOk()) return;
    // Only the visible part is invalidated; `updateWindow` then paints it synchronously instead of
    // waiting for the message queue.
    const Rectangle area = r.intersect(visibleRectangle());
    if (area.isEmpty()) return;
    invalidateRect(area);
    updateWindow();
}

// --- Painting ------------------------------------------------------------------------------------

void CPScrollingPane::display() {
    doGraphics([this] { paintOn(*pen(), exposedRectangle()); });
}

void CPScrollingPane::displayWithInRectClipRect(Pen& pen, const Rectangle& r,
                                                const Rectangle& clip) {
    // Raised so that `paintFocusFrame` skips the focus frame on the canvas; it is lowered on both
    // the normal and the exception path.
    m_tempClipRect = clip;
    try {
        PenStateScope paneCoordinates(pen, r.origin);
        // The canvas clip is moved into pane coordinates and limited to r's size, so painting sees
        // the same coordinates as the live pane.
        const Rectangle exposed = clip.moveBy(-r.origin).intersect({{0, 0}, r.extent()});
        if (!exposed.isEmpty()) {
            ClipScope clipped(pen, exposed);
            paintOn(pen, exposed);
        }
    } catch (...) {
        m_tempClipRect.reset();
        throw;
    }
    m_tempClipRect.reset();
    // The pen's translation was undone when the try block's scope ended, so the black frame is
    // drawn in canvas coordinates around r.
    PenStateScope frame(pen);
    ClipScope clipped(pen, clip.intersect(r));
    pen.foreColor(ColorConstants::pool().at("ClrBlack"));
    pen.drawRectangle(r);
}

// --- Scrolling ----------------------------------------------------------------------------------

void CPScrollingPane::scrollTopCorner(Point d) {
    const Point old = topCorner();
    const Point limit = scrollableRectangle().extent();
    auto axis = [](int from, int by, int max) {
        // The new corner is the old one less d, held to 0..limit on each axis; for example y 100
        // moved by 40 becomes 60, and moved by 150 becomes 0.
        return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{from} - by, 0, max));
    };
    const Point now{axis(old.x, d.x, limit.x), axis(old.y, d.y, limit.y)};
    if (now == old) return;
    topCorner(now);
    // Without a window only the position changes; the first paint shows it.
    if (!isHandleOk()) return;
    if (now.x != old.x && now.y != old.y) {
        // A diagonal move cannot be blitted as one strip, so the whole pane is repainted.
        invalidateRect();
        updateWindow();
        return;
    }
    // Only the part beside the header moves, so the header bands stay put.
    const Rectangle area = now.y == old.y ? verticalScrollAreaRectangle()
                                          : horizontalScrollAreaRectangle();
    // A move farther than the area shows uncovers all of it; the scroll is capped there.
    const Point delta = (old - now).max(-area.extent()).min(area.extent());
    // The host invalidates the strip the blit uncovered, and `updateWindow` paints it now.
    UserLibrary::scrollWindowXAmountYAmountLpRectClipRect(handle(), delta.x, delta.y, area, area);
    updateWindow();
}

int CPScrollingPane::amountToPageLeft() const {
    return pageAmount(scrollAreaRectangle().width(), m_cellSize.x);
}

int CPScrollingPane::amountToPageUp() const {
    return pageAmount(scrollAreaRectangle().height(), m_cellSize.y);
}

void CPScrollingPane::setTopCell(Point cell) {
    // Cells count from 1, so cell (3, 3) with cells of 20 x 20 targets the corner (40, 40).
    // Passing the difference as d makes `scrollTopCorner` land there, clamped to the limit.
    const Point target = Point(saturated((std::int64_t{cell.x} - 1) * m_cellSize.x),
                               saturated((std::int64_t{cell.y} - 1) * m_cellSize.y))
                             .max({0, 0});
    scrollTopCorner(topCorner() - target);
    updateVerticalSlider();
    updateHorizontalSlider();
}

int CPScrollingPane::getClosestScrollPosWithin(int v, int lo, int hi) {
    // v already shown: the first cell stays. One above the first: v becomes the first. One below
    // the last: the view moves by one. Otherwise v is centred; for example lo 10, hi 19 and v 30
    // give 30 - 4 = 26.
    if (lo <= v && v <= hi) return lo;
    if (v == lo - 1) return v;
    if (v == hi + 1) return lo + 1;
    return saturated(std::int64_t{v} - (std::int64_t{hi} - lo) / 2);
}

// With no whole cell visible on an axis, a cell already at the top stays there and any other
// comes to the top: the usual rule would step past the cell on every call.
void CPScrollingPane::keepCellVisible(const std::optional<Point>& cell) {
    if (!cell) return;
    const Point first = getTopCell();
    const Point fully = fullyVisibleCells();
    const Point last = first + fully - 1;
    auto axis = [](int v, int lo, int hi, int shown) {
        return shown <= 0 ? v : getClosestScrollPosWithin(v, lo, hi);
    };
    const Point top{axis(cell->x, first.x, last.x, fully.x), axis(cell->y, first.y, last.y, fully.y)};
    // Nothing moves, so nothing is repainted and the thumbs stay.
    if (top == first) return;
    setTopCell(top);
}

void CPScrollingPane::keepSelectionVisible() {
    if (isHandleOk()) keepCellVisible(m_selectedCell);
}

void CPScrollingPane::scrollIfNecessary() {
    if (!isHandleOk()) return;
    // After a resize the limit can shrink below the current corner. Passing the difference scrolls
    // back to the clamped corner.
    const Point now = topCorner().min(scrollableRectangle().extent()).max({0, 0});
    if (now != topCorner()) scrollTopCorner(topCorner() - now);
}

int CPScrollingPane::scaleFor(std::int64_t units) {
    // ceil(units / 32767), at least 1; for example 100000 rows give 4 rows per position (25000
    // positions), and 0 units give 1.
    return static_cast<int>(std::max<std::int64_t>((units + MaxScrollRange - 1) / MaxScrollRange, 1));
}

// The window's own bits are read the first time the pane sets ranges on it, before any bar
// was hidden.
int CPScrollingPane::barStyle() const {
    if (!isHandleOk()) return style() & BarBits;
    if (!m_barsAtOpen) m_barsAtOpen = style() & BarBits;
    return *m_barsAtOpen;
}

Point CPScrollingPane::outerExtent() const {
    const Point ranges = getScrollRanges();
    // Adds the thickness of each bar whose range is above 0, which gives the size before any bar
    // is taken off.
    return extent() + barsExtent(ranges.x > 0, ranges.y > 0);
}

Point CPScrollingPane::getScrollRanges() const {
    // The maxima of the host's ranges; (0, 0) without a window.
    if (!isHandleOk()) return {};
    return {UserLibrary::getScrollRange(handle(), SB_HORZ).second,
            UserLibrary::getScrollRange(handle(), SB_VERT).second};
}

// Which bars the content needs depends on the bars: a horizontal bar takes height that may
// make a vertical one necessary, and the other way round. Starting from no bars and adding
// what the remaining area needs settles in at most three rounds; the answer depends on the
// size and the content only, never on the bars shown before.
void CPScrollingPane::setScrollRanges() {
    if (!isHandleOk() || m_settingRanges) return;
    // Setting a range can change the client area; the flag keeps a nested call from starting a
    // second computation.
    RaisedWhile setting(m_settingRanges);
    const Point before = extent();
    const Point outer = outerExtent();
    const Point full = fullExtent();
    const int bars = barStyle();
    bool across = false;
    bool down = false;
    // For example, outer 300 x 200, content 290 x 250, bars of 17: round one asks for the vertical
    // bar only, round two (283 x 200) adds the horizontal one, and round three (283 x 183) keeps
    // both.
    for (int round = 0; round < 3; ++round) {
        const Point area = outer - barsExtent(across, down);
        across = (bars & WS_HSCROLL) && full.x > area.x;
        down = (bars & WS_VSCROLL) && full.y > area.y;
    }
    const Point limit = scrollLimitFor(outer - barsExtent(across, down) - headerExtent());
    const std::int64_t columns = across ? limit.x : 0;
    // The vertical range counts rows and the horizontal range counts pixels; both are then divided
    // by their scale.
    const std::int64_t rows = down ? limit.y / m_cellSize.y : 0;
    // The ranges are set without redraw; the two slider updates that follow redraw the bars with
    // their thumbs in place.
    UserLibrary::setScrollRangeBarMinMaxRedraw(handle(), SB_HORZ, 0,
                                               static_cast<int>(columns / scaleFor(columns)), false);
    UserLibrary::setScrollRangeBarMinMaxRedraw(handle(), SB_VERT, 0,
                                               static_cast<int>(rows / scaleFor(rows)), false);
    // A bar that came or went changed the client area: what the pane showed there is stale.
    if (extent() != before) invalidateRect();
    updateHorizontalSlider();
    updateVerticalSlider();
}

void CPScrollingPane::updateHorizontalSlider() {
    if (!isHandleOk()) return;
    const int width = scrollableRectangle().width();
    updateHorizontalSliderTo(topCorner().x / scaleFor(width));
}

void CPScrollingPane::updateVerticalSlider() {
    if (!isHandleOk()) return;
    const int rows = scrollableRectangle().height() / m_cellSize.y;
    // With no rows to scroll the thumb sits at 0.
    const int position = rows == 0 ? 0 : topCorner().y / m_cellSize.y / scaleFor(rows);
    UserLibrary::setScrollPosBarPositionRedraw(handle(), SB_VERT, position, true);
}

void CPScrollingPane::updateHorizontalSliderTo(int position) {
    if (isHandleOk()) UserLibrary::setScrollPosBarPositionRedraw(handle(), SB_HORZ, position, true);
}

void CPScrollingPane::reframe() {
    // The ranges come first: the bars they show or hide change the scroll area, which
    // `scrollIfNecessary` limits against.
    setScrollRanges();
    scrollIfNecessary();
    updateSliders();
}

// A thumb position of a bar scaled by k units per position: p * k, and in the upper half of
// the range k - 1 more, so that the last position reaches the last unit.
namespace {
std::int64_t unitsForThumb(int position, std::int64_t units, int k) {
    std::int64_t r = std::int64_t{position} * k;
    // With 100000 units and k 4, the last position 25000 gives 100000 + 3, clamped to 100000;
    // position 12500 gives 50000, which is not above half and stays.
    if (r > units / 2) r += k - 1;
    return std::clamp<std::int64_t>(r, 0, units);
}
}  // namespace

void CPScrollingPane::vScrollThumb(int position) {
    const std::int64_t rows = scrollableRectangle().height() / m_cellSize.y;
    const std::int64_t row = unitsForThumb(position, rows, scaleFor(rows));
    // The thumb gives a row index; the difference from the current corner is passed so the pane
    // moves to that row's pixel position.
    scrollVertical(saturated(std::int64_t{topCorner().y} - row * m_cellSize.y));
    // The host's bars never move their own thumb: it shows the new place.
    updateVerticalSlider();
}

void CPScrollingPane::hScrollThumb(int position) {
    const std::int64_t width = scrollableRectangle().width();
    const int step = thumbStepAcross();
    std::int64_t x = unitsForThumb(position, width, scaleFor(width));
    // Rounded to the nearest step, for example a step of 20 turns 37 into 40. The `min` keeps the
    // rounding from passing the limit.
    x = (x + step / 2) / step * step;
    scrollHorizontal(saturated(std::int64_t{topCorner().x} - std::min(x, width)));
    updateHorizontalSlider();
}

Value CPScrollingPane::wmHScrollWith(WParam w, LParam) {
    switch (loWord(w)) {
    // A positive amount brings earlier content into view, so line left scrolls by plus one cell
    // width.
    case SB_LINEUP: scrollHorizontal(amountToScrollLeft()); break;
    case SB_LINEDOWN: scrollHorizontal(amountToScrollRight()); break;
    case SB_PAGEUP: scrollHorizontal(amountToPageLeft()); break;
    case SB_PAGEDOWN: scrollHorizontal(amountToPageRight()); break;
    case SB_THUMBPOSITION:
    // The thumb routines place the thumb themselves, so these codes skip the update below. Codes
    // not listed here only place the thumb.
    case SB_THUMBTRACK: hScrollThumb(hiWord(w)); return {};
    default: break;
    }
    updateHorizontalSlider();
    return {};
}

Value CPScrollingPane::wmVScrollWith(WParam w, LParam) {
    switch (loWord(w)) {
    case SB_LINEUP: scrollVertical(amountToScrollUp()); break;
    case SB_LINEDOWN: scrollVertical(amountToScrollDown()); break;
    case SB_PAGEUP: scrollVertical(amountToPageUp()); break;
    case SB_PAGEDOWN: scrollVertical(amountToPageDown()); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: vScrollThumb(hiWord(w)); return {};
    default: break;
    }
    updateVerticalSlider();
    return {};
}

// Deltas below a notch add up until they make one.
Value CPScrollingPane::wmMousewheelWith(WParam w, LParam) {
    // The high word carries a signed delta, so it is read as 16-bit signed.
    const auto delta = static_cast<std::int16_t>(hiWord(w));
    m_wheelRest += delta;
    // Integer division truncates toward zero, so the rest keeps its sign. For example two deltas
    // of 60 make one notch: 3 rows scrolled up, leaving 0; a delta of -120 scrolls 3 rows down.
    const int notches = m_wheelRest / WHEEL_DELTA;
    m_wheelRest -= notches * WHEEL_DELTA;
    if (notches != 0) {
        scrollVertical(saturated(std::int64_t{notches} * WheelLines * m_cellSize.y));
        updateVerticalSlider();
    }
    return Value(0);
}

// --- Mouse ---------------------------------------------------------------------------------------

bool CPScrollingPane::beyondEdge(Point p) const {
    const int row = boundedCellForPoint(p).y;
    const int top = getTopCell().y;
    // Rows come from `boundedCellForPoint`, so past an edge they are exactly one row before the
    // top or one after the last whole row.
    return row < top || row > top + fullyVisibleCells().y - 1;
}

bool CPScrollingPane::commitAccepted() {
    const Value answer = event("commitSelection");
    // Only an explicit boolean false vetoes; an absent or any other answer accepts.
    return !(answer.kind() == Value::Kind::Boolean && !answer.asBoolean());
}

// The highlight follows the pointer over the shown cells; past the top or bottom edge of a
// pane that drag-scrolls, the press-and-repeat rule steps one row at a time (one at once,
// then one on every pass after the repeat delay), for as long as the pointer stays there.
void CPScrollingPane::button1Down(Point) {
    doSetFocus();
    // Tracking starts from the selection; `current` holds the highlighted cell until release.
    std::optional<Point> current = m_selectedCell;
    auto follow = [this, &current] {
        const Point c = boundedCellForPoint(mouseLocation());
        const bool differs = cellDiffersFrom(current, c);
        const bool inside = inBounds(c);
        // The same cell, or one outside the grid, leaves the highlight where it is.
        if (!differs || !inside) return;
        unHighlightCell(current);
        // Past an edge the cell is one beyond the shown rows, so `keepCellVisible` moves the view
        // by exactly one row.
        if (dragScrolls()) keepCellVisible(c);
        highlightCell(c);
        current = c;
    };
    auto pastEdge = [this] { return dragScrolls() && beyondEdge(mouseLocation()); };
    PressRepeater repeater(pastEdge, follow);
    // Inside the shown rows the highlight follows at once; past an edge, stepping is left to the
    // repeater.
    if (!pastEdge()) follow();
    repeater.press(Notifier::millisecondClockValue());
    whileMouseStillDown([&] {
        if (!pastEdge()) follow();
        repeater.pass(Notifier::millisecondClockValue());
    });
    repeater.release();
    if (!commitAccepted()) {
        // On a veto, the tracked cell goes plain again and the old selection is highlighted;
        // `m_selectedCell` is not changed.
        unHighlightCell(current);
        highlightCell(m_selectedCell);
        return;
    }
    // The selection is stored before `updateSelection` and `select`, so both see the new cell.
    m_selectedCell = current;
    updateSelection();
    event("select");
}

void CPScrollingPane::button1DoubleClick(Point) {
    // The focus comes first; the selection is not changed here.
    doSetFocus();
    event("doubleClickSelect");
}

}  // namespace quorvel
