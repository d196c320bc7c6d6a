/*
 * A grid of items addressed by 1-based (column, row) points and stored column by column. A bitmap
 * item draws as a picture, an integer that fits a colour fills the cell, and any other non-integer
 * draws as text. `rowsColumns` clears the grid and `columnsRows` keeps the overlapping corner;
 * both validate the size first and reset the selection to (1, 1). Painting fills the parent's
 * colour, draws each frame and item only in the cells the clip meets, then marks the selected cell
 * through the pane's own pen. The mouse moves a tracking highlight and selects on release, while
 * arrow keys, Home and End select directly; both fire `select`.
 */
#include "quorvel/pictures/CPValueSet.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "quorvel/foundation/BuilderTextWriter.h"
#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/ClipScope.h"
#include "quorvel/host/graphics/PenStateScope.h"
#include "quorvel/foundation/RaisedWhile.h"

namespace quorvel {

using namespace host;

namespace {

// Cells are 1-based, so (0, 0) is outside every grid; it means no cell under the pointer or
// off-grid.
constexpr Point NoCell{0, 0};
// Depth of the raised 3D frame drawn round each cell.
constexpr int CellDepth = 2;
// Inset of a cell's face inside its frame; items draw and clip to this face.
constexpr int FaceInset = 3;
// A colour cell's highlight outline and every cell's focus mark.
constexpr int MarkInset = 4;
// Inset of the inverted area that marks a selected non-colour cell.
constexpr int InvertInset = 1;

// More cells than a screen can show one pixel each; a grid beyond it would only exhaust
// memory (it holds an item per cell).
constexpr std::int64_t MaxCells = 1 << 20;

void requireSize(Point size) {
    // The product is taken in 64 bits so it cannot overflow: 1024 by 1024 is exactly `MaxCells`
    // and passes, 1025 by 1024 throws, and any zero or negative side throws.
    if (size.x < 1 || size.y < 1 || std::int64_t{size.x} * size.y > MaxCells)
        throw HostError("Invalid value set size");
}

// The item's colour, when it is an integer a colour value can hold.
std::optional<Color> colorOf(const Value& item) {
    if (!item.isInteger()) return std::nullopt;
    const std::int64_t v = item.asInteger();
    // An integer outside the colour type's range is not a colour; drawing then skips it, since it
    // is still an integer.
    if (v < std::numeric_limits<Color>::min() || v > std::numeric_limits<Color>::max())
        return std::nullopt;
    return static_cast<Color>(v);
}

}  // namespace

MethodTable& CPValueSet::classMethods() {
    static MethodTable table(&CPSubPane::classMethods(), {
        {"rows:columns:", MethodTable::operation(&CPValueSet::rowsColumns)},
        {"columnsRows", MethodTable::reader(&CPValueSet::columnsRows)},
        {"columnsRows:", MethodTable::writer(&CPValueSet::columnsRows)},
        {"selection", MethodTable::reader(&CPValueSet::selection)},
        {"selection:", MethodTable::writer(&CPValueSet::selection)},
        {"selectedItem", MethodTable::reader(&CPValueSet::selectedItem)},
        {"cellAt:", MethodTable::operation(&CPValueSet::cellAt)},
        {"cellAt:put:", MethodTable::operation(&CPValueSet::cellAtPut)},
        {"textItem:row:column:", MethodTable::operation(&CPValueSet::textItemRowColumn)},
        {"bitmapItem:row:column:", MethodTable::operation(&CPValueSet::bitmapItemRowColumn)},
        {"colorItem:row:column:", MethodTable::operation(&CPValueSet::colorItemRowColumn)},
        {"rgbItem:row:column:", MethodTable::operation(&CPValueSet::rgbItemRowColumn)},
    });
    return table;
}

CPValueSet::CPValueSet() {
    // A new value set starts as an empty 2 by 2 grid with (1, 1) selected.
    rowsColumns(2, 2);
}

CPSubPane::EventNames CPValueSet::supportedEvents() {
    EventNames names = CPSubPane::supportedEvents();
    names.insert({"select", "doubleClickSelect"});
    return names;
}

// --- Grid and items ---------------------------------------------------------------------------

CPValueSet::Cells CPValueSet::emptyCells(Point size) {
    // The outer vector holds columns and each column holds rows, so item (c, r) lives at [c - 1][r
    // - 1].
    return Cells(static_cast<std::size_t>(size.x), Column(static_cast<std::size_t>(size.y)));
}

void CPValueSet::rowsColumns(int rows, int columns) {
    // Rows come first in the arguments but the size is stored as (columns, rows): rowsColumns(3,
    // 5) stores (5, 3).
    requireSize({columns, rows});
    m_columnsRows = {columns, rows};
    m_selection = {1, 1};
    // Every item is dropped; only `columnsRows` keeps items.
    m_cells = emptyCells(m_columnsRows);
}

void CPValueSet::columnsRows(Point size) {
    // The size is checked before anything changes, so a rejected size leaves grid, items and
    // selection as they were.
    requireSize(size);
    Cells kept = emptyCells(size);
    const Point common = size.min(m_columnsRows);
    for (int c = 0; c < common.x; ++c)
        std::copy_n(m_cells[c].begin(), common.y, kept[c].begin());
    m_columnsRows = size;
    m_selection = {1, 1};
    m_cells = std::move(kept);
}

void CPValueSet::cells(Cells items) {
    const bool fits = items.size() == static_cast<std::size_t>(m_columnsRows.x) &&
        std::all_of(items.begin(), items.end(), [this](const Column& column) {
            return column.size() == static_cast<std::size_t>(m_columnsRows.y);
        });
    // Items must match the current size exactly, in column count and in every column's length;
    // otherwise the old items stay.
    if (!fits) throw HostError("Cells do not match the value set size");
    m_cells = std::move(items);
}

const Value& CPValueSet::cellAt(Point cell) const {
    // Unlike `itemAt`, which answers an absent item, outside cells throw here.
    if (!inBounds(cell)) throw HostError("Cell outside the value set");
    return m_cells[cell.x - 1][cell.y - 1];
}

void CPValueSet::cellAtPut(Point cell, Value item) {
    if (!inBounds(cell)) throw HostError("Cell outside the value set");
    m_cells[cell.x - 1][cell.y - 1] = std::move(item);
}

const Value& CPValueSet::itemAt(Point cell) const {
    // A static absent value lets an out-of-grid lookup still return a reference that outlives the
    // call.
    static const Value absent;
    return inBounds(cell) ? m_cells[cell.x - 1][cell.y - 1] : absent;
}

void CPValueSet::textItemRowColumn(Value item, int row, int column) {
    // The four item setters store their value the same way; drawing and builder text decide the
    // kind from the value itself, not from which setter stored it.
    cellAtPut({column, row}, std::move(item));
}

void CPValueSet::bitmapItemRowColumn(Value item, int row, int column) {
    cellAtPut({column, row}, std::move(item));
}

void CPValueSet::colorItemRowColumn(Value item, int row, int column) {
    cellAtPut({column, row}, std::move(item));
}

void CPValueSet::rgbItemRowColumn(Value item, int row, int column) {
    cellAtPut({column, row}, std::move(item));
}

// --- Selection and geometry ----------------------------------------------------------------

void CPValueSet::selection(Point cell) {
    // The old mark is removed before the new one is drawn; no bounds check or event here, and the
    // highlight calls skip cells outside the grid.
    unHighlightCell(m_selection);
    m_selection = cell;
    highlightCell(m_selection);
}

Value CPValueSet::selectedItem() const {
    return itemAt(m_selection);
}

Point CPValueSet::cellExtent() const {
    // Floor division leaves unused strips: a 100 by 50 pane with 3 by 2 cells gives 33 by 25 cells
    // and a 1-pixel strip at the right.
    return extent().floorDivBy(m_columnsRows);
}

Point CPValueSet::cellForPoint(Point p) const {
    const Point cell = cellExtent();
    // A pane narrower or shorter than its column or row count gives zero-sized cells; the early
    // return avoids dividing by zero.
    if (cell.x <= 0 || cell.y <= 0) return NoCell;
    // With 33 by 25 cells, point (40, 30) gives (1, 1) + 1 = (2, 2); points past the grid give
    // cells beyond it, which callers check with `inBounds`.
    return p.floorDivBy(cell) + 1;
}

Rectangle CPValueSet::rectForCell(Point cell) const {
    return geometry().rectForCell(cell);
}

CellGeometry CPValueSet::geometry() const {
    return CellGeometry(cellExtent(), m_columnsRows);
}

bool CPValueSet::inBounds(Point cell) const {
    return 1 <= cell.x && cell.x <= m_columnsRows.x && 1 <= cell.y && cell.y <= m_columnsRows.y;
}

// --- Drawing -------------------------------------------------------------------------------

template <typename Visit>
void CPValueSet::forEachCell(Visit visit) const {
    forEachCellIn(CellRange{1, m_columnsRows.x, 1, m_columnsRows.y}, visit);
}

template <typename Visit>
void CPValueSet::forEachCellIn(const CellRange& range, Visit visit) const {
    const CellGeometry cells = geometry();
    for (int c = range.firstColumn; c <= range.lastColumn; ++c) {
        for (int r = range.firstRow; r <= range.lastRow; ++r) {
            const Point cell{c, r};
            // Each visit gets the cell, its rectangle in pane coordinates and its stored item.
            visit(cell, cells.rectForCell(cell), m_cells[c - 1][r - 1]);
        }
    }
}

// Every cell draws only inside its own rectangle, so the cells that meet `area` are all that
// a paint clipped to it must visit: the cell geometry finds the first and last column and
// row in constant time whatever the size of the grid.
CellRange CPValueSet::cellsMeeting(const Rectangle& area) const {
    const Point size = cellExtent();
    // Zero-sized cells give an empty range, so nothing is visited.
    if (size.x <= 0 || size.y <= 0) return {};
    return geometry().cellsToDraw(area);
}

// The strips that belong to no cell show the parent's colour; the selected cell is
// highlighted on the pane's own tool.
void CPValueSet::displayWithInRect(Pen& pen, const Rectangle& box) {
    // The parent's colour fills the whole pane first, leaving it in the strips no cell covers; the
    // highlight then uses the pane's own pen, not the one passed in, and only when the pane has
    // one.
    if (Window* owner = parent()) pen.fillColor(rect().moveBy(box.origin), owner->backColor());
    drawOnAt(pen, box.origin);
    if (m_selection != NoCell && this->pen()) highlightCell(m_selection);
}

void CPValueSet::displayWithInRectClipRect(Pen& pen, const Rectangle& box, const Rectangle& clip) {
    if (Window* owner = parent()) pen.fillColor(rect().moveBy(box.origin), owner->backColor());
    drawOnAtClipRect(pen, box.origin, clip);
    if (m_selection != NoCell && this->pen()) highlightCell(m_selection);
}

// Outline, then face in the background colour, then the raised frame; the colours are set again
// afterwards so the item drawn next starts from the pane's colours.
void CPValueSet::drawCellFrame(Pen& pen, const Rectangle& cell) {
    pen.foreColor(foreColor());
    pen.backColor(backColor());
    pen.drawRectangle(cell);
    pen.fillColor(cell.insetBy(FaceInset), backColor());
    pen.drawRect3DDepthStyle(cell, CellDepth, "out");
    pen.foreColor(foreColor());
    pen.backColor(backColor());
}

// Bitmaps and texts are centred on the cell; a colour fills the face. A bitmap the
// application has released draws nothing.
void CPValueSet::drawItem(Pen& pen, const Value& item, const Rectangle& cell) {
    if (item.isAbsent()) return;
    if (item.isBitmap()) {
        const auto picture = Bitmap::drawable(item.asBitmap());
        if (!picture) return;
        // The picture is centred with floor division: a 16 by 16 picture in a 33 by 25 cell goes
        // at the cell's origin plus (8, 4).
        picture->displayAtWith(cell.origin + (cell.extent() - picture->extent()).floorDivBy(2), pen);
    } else if (auto color = colorOf(item)) {
        pen.fillColor(cell.insetBy(FaceInset), *color);
    } else if (!item.isInteger()) {
        const std::string text = item.asString();
        pen.setTextAlign(TA_LEFT | TA_TOP);
        pen.font(font());
        pen.displayTextAt(text,
                          cell.origin + (cell.extent() - font()->stringExtent(text)).floorDivBy(2));
    }
}

// What the pen may draw on limits the cells visited.
void CPValueSet::drawOnAt(Pen& pen, Point origin) {
    // A pen bound to no surface draws nothing.
    if (!pen.isBound()) return;
    PenStateScope paneCoordinates(pen, origin);
    // After the scope moves the pen, its clip box is in pane coordinates, matching the cell
    // rectangles.
    const CellRange shown = cellsMeeting(pen.clipBox());
    forEachCellIn(shown, [this, &pen](Point, const Rectangle& r, const Value& item) {
        drawCellFrame(pen, r);
        // Each item is clipped to its face, so a large picture or long text cannot cover its frame
        // or a neighbouring cell.
        ClipScope clip(pen, r.insetBy(FaceInset));
        drawItem(pen, item, r);
    });
}

void CPValueSet::drawOnAtClipRect(Pen& pen, Point origin, const Rectangle& canvasClip) {
    if (!pen.isBound()) return;
    PenStateScope paneCoordinates(pen, origin);
    // The clip arrives in the canvas's coordinates and is moved by the pane origin into the
    // pane's.
    const Rectangle clip = canvasClip.moveBy(-origin);
    const CellRange shown = cellsMeeting(clip.intersect(pen.clipBox()));
    forEachCellIn(shown, [this, &pen, &clip](Point, const Rectangle& r, const Value& item) {
        {
            ClipScope frameClip(pen, clip);
            drawCellFrame(pen, r);
        }
        // Absent items have nothing to draw, and bitmaps wait for the second pass, after every
        // frame and non-bitmap item in the range.
        if (item.isAbsent() || item.isBitmap()) return;
        ClipScope faceClip(pen, r.insetBy(FaceInset).intersect(clip));
        drawItem(pen, item, r);
    });
    forEachCellIn(shown, [this, &pen, &clip](Point, const Rectangle& r, const Value& item) {
        if (!item.isBitmap()) return;
        ClipScope faceClip(pen, r.insetBy(FaceInset).intersect(clip));
        drawItem(pen, item, r);
    });
}

// A colour cell gets an outline at `MarkInset` in the foreground colour so its colour stays
// visible; any other cell is inverted. It is drawn at once on the pane's pen, then the focus mark
// is added only when the pane has focus.
void CPValueSet::highlightCell(Point cell) {
    if (!inBounds(cell)) return;
    const Rectangle r = rectForCell(cell);
    const Value& item = itemAt(cell);
    doGraphics([this, &r, &item] {
        if (colorOf(item)) {
            pen()->foreColor(foreColor());
            pen()->drawRectangle(r.insetBy(MarkInset));
        } else {
            pen()->reverse(r.insetBy(InvertInset));
        }
    });
    drawFocusOnCheckFocus(cell, true);
}

void CPValueSet::unHighlightCell(Point cell) {
    if (!inBounds(cell)) return;
    // The steps run in reverse of `highlightCell`: focus mark first, then the cell mark. Refilling
    // a colour face at `FaceInset` covers the outline drawn at `MarkInset`, which lies inside it,
    // and a second inversion restores other cells.
    drawFocusOnCheckFocus(cell, true);
    const Rectangle r = rectForCell(cell);
    const Value& item = itemAt(cell);
    doGraphics([this, &r, &item] {
        if (auto color = colorOf(item))
            pen()->fillColor(r.insetBy(FaceInset), *color);
        else
            pen()->reverse(r.insetBy(InvertInset));
    });
}

void CPValueSet::drawFocusOnCheckFocus(Point cell, bool checkFocus) {
    // Focus handlers pass false because they call this while focus is changing, when `haveFocus`
    // cannot decide it.
    if (checkFocus && !haveFocus()) return;
    if (!inBounds(cell)) return;
    drawFocusRect(rectForCell(cell).insetBy(MarkInset));
}

void CPValueSet::gettingFocus() {
    drawFocusOnCheckFocus(m_selection, false);
}

void CPValueSet::losingFocus() {
    drawFocusOnCheckFocus(m_selection, false);
    CPSubPane::losingFocus();
}

void CPValueSet::reframe() {
    // The cache is rebuilt when there is none or when its size no longer equals the area the cells
    // cover: 33 by 25 cells in a 3 by 2 grid need 99 by 50.
    if (!m_bitmap || m_bitmap->extent() != cellExtent() * m_columnsRows) cacheBitmap();
}

void CPValueSet::foreColor(Color c) {
    CPSubPane::foreColor(c);
    // Colour changes rebuild only a cache that already exists.
    if (m_bitmap) cacheBitmap();
}

void CPValueSet::backColor(Color c) {
    CPSubPane::backColor(c);
    if (m_bitmap) cacheBitmap();
}

// --- Input -------------------------------------------------------------------------------

// The highlight follows the pointer apart from the selection, which changes on release.
void CPValueSet::button1Down(Point) {
    // The pane takes focus before tracking, so the focus mark follows the highlighted cells.
    setFocus();
    const Point released = trackPointer();
    if (released == NoCell) {
        // Tracking removed the mark when the pointer left the grid, so the selection is marked
        // again.
        highlightCell(m_selection);   // released off the grid: the selection stays
        return;
    }
    // Assigned directly, not through `selection`, because tracking already left the highlight on
    // this cell; `select` fires even when it is the old selection.
    m_selection = released;
    event("select");
}

Point CPValueSet::trackPointer() {
    // The flag is raised only for the drag, and keys are ignored while it is set.
    const RaisedWhile tracking(m_trackingMouse);
    Point current = m_selection;
    whileMouseStillDown([this, &current] {
        const Point cell = cellForPoint(mouseLocation());
        if (!inBounds(cell)) {
            // Leaving the grid removes the current mark and records `NoCell`, which `button1Down`
            // treats as a cancelled choice.
            if (current != NoCell) unHighlightCell(current);
            current = NoCell;
            return;
        }
        if (cell == current) return;
        if (current != NoCell) unHighlightCell(current);
        highlightCell(cell);
        current = cell;
    });
    return current;
}

void CPValueSet::button1DoubleClick(Point p) {
    setFocus();
    const Point cell = cellForPoint(p);
    // A double click outside the grid selects nothing and fires no event.
    if (!inBounds(cell)) return;
    selection(cell);
    event("doubleClickSelect");
}

// The arrows step from the selection in 64 bits: a selection stored far outside the grid
// (up to the ends of the integers) names a cell outside it, (0, 0), never one that wrapped
// round. Absent for a key that names no cell.
std::optional<Point> CPValueSet::keyTarget(int virtualKey) const {
    auto step = [this](int dx, int dy) -> std::optional<Point> {
        const std::int64_t x = std::int64_t(m_selection.x) + dx;
        const std::int64_t y = std::int64_t(m_selection.y) + dy;
        // An off-grid step answers (0, 0): from (1, 3), Left gives x = 0 and so `NoCell`.
        if (x < 1 || x > m_columnsRows.x || y < 1 || y > m_columnsRows.y) return Point();
        return Point(static_cast<int>(x), static_cast<int>(y));
    };
    switch (virtualKey) {
    case VK_UP: return step(0, -1);
    case VK_DOWN: return step(0, 1);
    case VK_LEFT: return step(-1, 0);
    case VK_RIGHT: return step(1, 0);
    case VK_HOME: return Point(1, 1);
    // End selects the last cell, (columns, rows).
    case VK_END: return m_columnsRows;
    default: return std::nullopt;
    }
}

// Arrows, Home and End select a cell of the grid (no wrap-around) and fire `select`, also
// when the cell is the selected one; an arrow off the grid is taken and does nothing. Tab is
// the base's. While the mouse is held the pointer alone moves the highlight, so every key is
// taken and ignored.
Value CPValueSet::paneKeyInputWithKeys(int virtualKey, int) {
    if (m_trackingMouse) return Value(true);
    const auto target = keyTarget(virtualKey);
    // No target means the key is not handled here, so Tab and other keys go to the base.
    if (!target) return {};
    // An off-grid target is reported as handled, so the key does nothing else.
    if (!inBounds(*target)) return Value(true);
    selection(*target);
    event("select");
    return Value(true);
}

// --- Builder protocol -----------------------------------------------------------------------

void CPValueSet::copySpecificsTo(CPSubPane& other) const {
    auto* target = dynamic_cast<CPValueSet*>(&other);
    // Only another value set receives these settings.
    if (!target) return;
    // The size is copied first because `cells` throws unless the items match the target's size.
    target->columnsRows(m_columnsRows);
    target->cells(m_cells);
}

void CPValueSet::storeSpecificsOnIndentString(std::ostream& stream,
                                              const std::string& indent) const {
    BuilderTextWriter writer(stream, indent);
    // The size is written as rows then columns, the same order `rows:columns:` takes.
    writer.message("rows: " + std::to_string(m_columnsRows.y) +
                   " columns: " + std::to_string(m_columnsRows.x));
    // Cells are visited column by column, every row of column 1 first; absent items are not
    // written.
    forEachCell([&writer](Point cell, const Rectangle&, const Value& item) {
        if (item.isAbsent()) return;
        const std::string place = " row: " + std::to_string(cell.y) +
                                  " column: " + std::to_string(cell.x);
        if (item.isBitmap()) {
            writer.bitmapMessage("bitmapItem: ", item.asBitmap(), place);
        } else if (item.isInteger()) {
            // An integer outside the colour range writes nothing, so it is lost from the builder
            // text.
            if (auto color = colorOf(item)) writer.colorMessage("colorItem: ", *color, place);
        } else {
            // Any other item is written quoted, as text.
            writer.message("textItem: " + item.asQuotedString() + place);
        }
    });
}

}  // namespace quorvel
