/*
 * A scrolling grid editor: it paints cells with optional row and column header bands, keeps cell
 * values in storage created on first write, and floats one child entry field over the selected
 * cell to edit it. Typing flows from the entry field's textChanged into selectionChanged, which
 * writes the cell and re-raises textChanged. Selection moves by Ctrl keys, cr and the mouse, and
 * each move reframes the field and reloads it from the new cell. The header size is cached and
 * reset by every setter that changes it. A selector table exposes the members to scripts, and the
 * builder methods copy or write the settings that differ from the defaults.
 */
#include "quorvel/grids/CPTableEditor.h"

#include <algorithm>

#include "quorvel/foundation/BuilderTextWriter.h"
#include "quorvel/foundation/RaisedWhile.h"
#include "quorvel/host/graphics/ClipScope.h"
#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/PenStateScope.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/interface/Terminal.h"
#include "quorvel/host/objects/Arithmetic.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/windows/MainWindow.h"

namespace quorvel {

using namespace host;

namespace {

// Unchecked downcast used by the selector lambdas in classMethods to reach the table members.
CPTableEditor& self(Object& o) { return static_cast<CPTableEditor&>(o); }

// The widest column a table takes, in characters: wider cells would overflow the pixel
// arithmetic of the cell size for no use.
constexpr int MaxCellWidth = 10000;
// The cell a mouse selection parks the selection on while it runs: outside any grid.
constexpr Point NoCell{-100, -100};

// A selector sent with too few arguments gets a shared absent Value instead of an out-of-range
// read.
const Value& argument(const MethodTable::Arguments& a, std::size_t i) {
    // The static gives the returned reference a lifetime beyond the call.
    static const Value absent;
    return i < a.size() ? a[i] : absent;
}

// A table with no font measures every text as zero pixels wide.
int textWidth(const std::shared_ptr<Font>& f, const std::string& text) {
    return f ? f->stringWidth(text) : 0;
}

// Like textWidth: no font means a height of zero.
int heightOf(const std::shared_ptr<Font>& f) {
    return f ? f->height() : 0;
}

// `v` rounded to the nearest multiple of `unit` (halves away from zero).
std::int64_t roundToMultiple(std::int64_t v, int unit) {
    // A zero unit occurs when there is no font and the cell size is 0; the value then passes
    // through unrounded.
    if (unit <= 0) return v;
    const std::int64_t half = unit / 2;
    // Example: v=25, unit=10 gives half=5 and (25+5)/10=3, so 30; v=-25 gives -((25+5)/10)=-3, so
    // -30.
    return (v >= 0 ? (v + half) / unit : -((-v + half) / unit)) * unit;
}

}  // namespace

MethodTable& CPTableEditor::classMethods() {
    // The table is chained to the scrolling pane's own table, so unknown selectors fall back to
    // it. Getters wrap the member's result, and setters return an empty Value.
    static MethodTable table(&CPScrollingPane::classMethods(), {
        {"rows", MethodTable::reader<CPTableEditor, int>(&CPTableEditor::rows)},
        {"rows:", MethodTable::writer<CPTableEditor, void, int>(&CPTableEditor::rows)},
        {"columns", MethodTable::reader<CPTableEditor, int>(&CPTableEditor::columns)},
        {"columns:", MethodTable::writer<CPTableEditor, void, int>(&CPTableEditor::columns)},
        {"cellWidth", MethodTable::reader<CPTableEditor, int>(&CPTableEditor::cellWidth)},
        {"cellWidth:", MethodTable::writer<CPTableEditor, void, int>(&CPTableEditor::cellWidth)},
        {"cellHeight", MethodTable::reader(&CPTableEditor::cellHeight)},
        {"showGrid", MethodTable::reader<CPTableEditor, bool>(&CPTableEditor::showGrid)},
        {"showGrid:", MethodTable::writer<CPTableEditor, void, bool>(&CPTableEditor::showGrid)},
        {"showRowHeader", MethodTable::reader<CPTableEditor, bool>(&CPTableEditor::showRowHeader)},
        {"showRowHeader:", MethodTable::writer<CPTableEditor, void, bool>(&CPTableEditor::showRowHeader)},
        {"showColumnHeader", MethodTable::reader<CPTableEditor, bool>(&CPTableEditor::showColumnHeader)},
        {"showColumnHeader:",
         MethodTable::writer<CPTableEditor, void, bool>(&CPTableEditor::showColumnHeader)},
        {"sparseStorage", MethodTable::reader<CPTableEditor, bool>(&CPTableEditor::sparseStorage)},
        {"sparseStorage:", MethodTable::writer<CPTableEditor, void, bool>(&CPTableEditor::sparseStorage)},
        {"rowHeaders", [](Object& o, const MethodTable::Arguments&) { return self(o).rowHeaders(); }},
        {"rowHeaders:", [](Object& o, const MethodTable::Arguments& a) {
             self(o).rowHeaders(argument(a, 0));
             return Value();
         }},
        {"columnHeaders", [](Object& o, const MethodTable::Arguments&) { return self(o).columnHeaders(); }},
        {"columnHeaders:", [](Object& o, const MethodTable::Arguments& a) {
             self(o).columnHeaders(argument(a, 0));
             return Value();
         }},
        {"headerExtent", MethodTable::reader(&CPTableEditor::headerExtent)},
        {"headerLetterStringFor:", [](Object&, const MethodTable::Arguments& a) {
             // Class-level helper: the receiver is not used, only the integer argument.
             return Value(headerLetterStringFor(argument(a, 0).asInteger()));
         }},
        {"cellAt:", [](Object& o, const MethodTable::Arguments& a) {
             return self(o).cellAt(argument(a, 0).asPoint());
         }},
        {"cellAt:put:", [](Object& o, const MethodTable::Arguments& a) {
             self(o).cellAtPut(argument(a, 0).asPoint(), argument(a, 1));
             return Value();
         }},
        {"atRow:column:", [](Object& o, const MethodTable::Arguments& a) {
             return self(o).atRowColumn(argument(a, 0), argument(a, 1));
         }},
        {"atRow:column:put:", [](Object& o, const MethodTable::Arguments& a) {
             self(o).atRowColumnPut(argument(a, 0), argument(a, 1), argument(a, 2));
             return Value();
         }},
        {"selectedItem", [](Object& o, const MethodTable::Arguments&) { return self(o).selectedItem(); }},
        {"selection", [](Object& o, const MethodTable::Arguments&) { return Value(self(o).selection()); }},
        {"selection:", [](Object& o, const MethodTable::Arguments& a) {
             self(o).selection(argument(a, 0).asPoint());
             return Value();
         }},
        {"cr", MethodTable::action(&CPTableEditor::cr)},
        {"updateSelection", MethodTable::action(&CPTableEditor::updateSelection)},
        {"cacheCellSize", MethodTable::action(&CPTableEditor::cacheCellSize)},
    });
    return table;
}

// The cell size is cached before anything that depends on it, and columns are set before rows.
// rows() builds totalCells from the current columns() value.
CPTableEditor::CPTableEditor() {
    cacheCellSize();
    selectedCell(Point(1, 1));
    m_textEditor = std::make_shared<CPChildEntryField>();
    addSubpane(m_textEditor);
    // The field asks editorRectangle for its frame on every reframe, so it follows the selection
    // and scrolling.
    m_textEditor->framingBlock(SubPane::FramingBlock([this](const Rectangle&) { return editorRectangle(); }));
    m_textEditor->style(m_textEditor->frameStyle() & ~WS_BORDER);
    // Every edit in the field is written into the selected cell through selectionChanged.
    m_textEditor->when("textChanged", [this] { selectionChanged(); });
    m_textEditor->backColor(defaultBackColor());
    m_textEditor->foreColor(defaultForeColor());
    m_textEditor->curFont(font());
    columns(defaultColumns());
    rows(defaultRows());
}

// The editor may outlive the table for a moment (the window system holds it until its
// window is gone): it must not call back into a table that is no more.
CPTableEditor::~CPTableEditor() {
    // Without this, a late textChanged from the field would run selectionChanged on a destroyed
    // table.
    m_textEditor->handlers().remove("textChanged");
    m_textEditor->framingBlock(SubPane::Framing());
}

CPSubPane::EventNames CPTableEditor::supportedEvents() {
    // Adds textChanged to the pane's events, because selectionChanged raises it after storing
    // typed text.
    EventNames names = CPScrollingPane::supportedEvents();
    names.insert("textChanged");
    return names;
}

// --- Grid size and looks ----------------------------------------------------------------------

void CPTableEditor::rows(int count) {
    // Negative counts become 0. totalCells is {columns, rows}, so x counts columns and y counts
    // rows.
    totalCells({columns(), std::max(count, 0)});
    // The row count's number of digits can widen the row header, so the cached extent is dropped.
    m_headerExtent.reset();
}

void CPTableEditor::columns(int count) {
    // Column count does not affect the header extent, so nothing is reset here.
    totalCells({std::max(count, 0), rows()});
}

void CPTableEditor::rowHeaders(const Value& names) {
    // When namesFrom yields no list, the names are cleared and the row count is left unchanged.
    auto list = TableHeaderNames::namesFrom(names);
    m_rowHeader.names(list);
    // Named rows set the row count to the number of names, saturated into an int.
    if (list) rows(saturated(static_cast<std::int64_t>(list->size())));
    m_headerExtent.reset();
}

void CPTableEditor::columnHeaders(const Value& names) {
    auto list = TableHeaderNames::namesFrom(names);
    m_columnHeader.names(list);
    // Column names set the column count. The header extent is not reset because the column band's
    // height depends only on the font.
    if (list) columns(saturated(static_cast<std::int64_t>(list->size())));
}

void CPTableEditor::cellWidth(int characters) {
    // Example: 0 becomes 1 and 20000 becomes 10000, so the pixel width stays within MaxCellWidth
    // character widths.
    m_cellWidth = std::clamp(characters, 1, MaxCellWidth);
    cacheCellSize();
}

void CPTableEditor::cacheCellSize() {
    auto f = font();
    // Width is characters times the font's character width, and 0 without a font.
    cellSize({m_cellWidth * (f ? f->width() : 0), cellHeight()});
}

int CPTableEditor::cellHeight() const {
    // Example: a 16-pixel font with a text offset of y=2 gives 16 + 4 = 20 pixels per row.
    return heightOf(font()) + 2 * cellTextOffset().y;
}

void CPTableEditor::showRowHeader(bool show) {
    m_showRowHeader = show;
    m_headerExtent.reset();
}

void CPTableEditor::showColumnHeader(bool show) {
    m_showColumnHeader = show;
    m_headerExtent.reset();
}

void CPTableEditor::font(std::shared_ptr<Font> f) {
    // Font drives the header size, the cell size and the editor's font, so all three are updated
    // in turn.
    CPScrollingPane::font(f);
    m_headerExtent.reset();
    cacheCellSize();
    m_textEditor->font(std::move(f));
}

void CPTableEditor::backColor(Color c) {
    CPScrollingPane::backColor(c);
    m_textEditor->backColor(c);
}

void CPTableEditor::foreColor(Color c) {
    CPScrollingPane::foreColor(c);
    m_textEditor->foreColor(c);
}

Point CPTableEditor::headerExtent() const {
    // Lazily computed and cached in a mutable optional; the setters above reset it.
    if (!m_headerExtent) m_headerExtent = calcHeaderExtent();
    return *m_headerExtent;
}

// Rows beyond the names show their numbers, so those count toward the width as well.
Point CPTableEditor::calcHeaderExtent() const {
    auto f = font();
    const int fontHeight = heightOf(f);
    int width = 0;
    if (m_showRowHeader) {
        int widest = 0;
        const auto& names = m_rowHeader.names();
        if (names)
            for (const std::string& name : *names) widest = std::max(widest, textWidth(f, name));
        // Numbered rows need room for the widest row number. Its digit count is measured in zeros:
        // 120 rows are measured as "000".
        if (!names || static_cast<std::int64_t>(names->size()) < rows())
            widest = std::max(widest, textWidth(f, std::string(std::to_string(rows()).size(), '0')));
        // The band is at least one font height wide, plus a margin on each side.
        width = std::max(widest, fontHeight) + 2 * rowHeaderMargin();
    }
    const int height = m_showColumnHeader ? fontHeight + 2 * columnHeaderMargin() : 0;
    return {width, height};
}

Rectangle CPTableEditor::highlightClipRect() const {
    // The clip starts one pixel past each header band that is shown.
    const Point step{m_showRowHeader ? 1 : 0, m_showColumnHeader ? 1 : 0};
    // max keeps the corner from lying before the origin, so a tiny pane yields an empty clip
    // rather than an inverted one.
    return {headerExtent() + step, extent().max(headerExtent() + step)};
}

Point CPTableEditor::suggestedSize() const {
    const Point h = headerExtent();
    const Point s = cellSize();
    // Example: width 257, header 40, cell width 50 gives 217, rounded to 200, plus 40 = 240. The
    // cell area then holds whole cells only.
    const std::int64_t w = roundToMultiple(std::int64_t{rectangle().width()} - h.x, s.x) + h.x;
    const std::int64_t v = roundToMultiple(std::int64_t{rectangle().height()} - h.y, s.y) + h.y;
    // Never larger than the full grid; the 2 extra pixels leave room for the frame.
    return Point(saturated(w), saturated(v)).min(fullExtent()) + 2;
}

// --- Cells -----------------------------------------------------------------------------------------

std::string CPTableEditor::displayText(const Value& value) {
    // Text is shown as it is, absent values as nothing, and anything else by its print string.
    if (value.isText()) return value.asText();
    if (value.isAbsent()) return {};
    return value.printString();
}

TableCells& CPTableEditor::storage() {
    // The dense or sparse kind is chosen from m_sparseStorage when storage is first needed.
    if (!m_cells) m_cells.emplace(m_sparseStorage ? TableCells::Kind::Sparse : TableCells::Kind::Dense);
    return *m_cells;
}

Value CPTableEditor::cellAt(Point cell) const {
    // Before any write there is no storage, and every cell reads as an empty string.
    return m_cells ? m_cells->at(cell) : Value(std::string());
}

void CPTableEditor::requireInGrid(Point cell) const {
    // The pane's own grid check is named explicitly because this class's inBounds also demands
    // visibility, and cells off screen must still be readable and writable.
    if (CPScrollingPane::inBounds(cell)) return;
    throw HostError::badValue("Cell " + Value(cell).printString() + " lies outside the grid of " +
                              std::to_string(columns()) + " columns and " + std::to_string(rows()) +
                              " rows");
}

void CPTableEditor::cellAtPut(Point cell, Value value) {
    requireInGrid(cell);
    // atPut returns false when a dense table would need more than TableCells::MaxDenseCells cells.
    if (!storage().atPut(cell, std::move(value)))
        throw HostError::badValue("A dense table holds at most " + std::to_string(TableCells::MaxDenseCells) +
                                  " cells; cell " + Value(cell).printString() +
                                  " needs sparse storage");
}

Point CPTableEditor::resolve(const Value& row, const Value& column) const {
    // Header resolution yields 64-bit indices, which are saturated into the int fields of a Point.
    const std::int64_t x = m_columnHeader.resolve(column);
    const std::int64_t y = m_rowHeader.resolve(row);
    return {saturated(x), saturated(y)};
}

Value CPTableEditor::atRowColumn(const Value& row, const Value& column) const {
    return cellAt(resolve(row, column));
}

void CPTableEditor::atRowColumnPut(const Value& row, const Value& column, Value value) {
    const Point cell = resolve(row, column);
    // The text is taken before the value is moved into storage.
    const std::string shown = displayText(value);
    cellAtPut(cell, std::move(value));
    // The selected cell shows through the editor, so the editor's contents are replaced. Any other
    // cell is only invalidated when a window exists.
    if (cell == selection())
        m_textEditor->setContents(shown);
    else if (isHandleOk())
        invalidateRect(rectForCell(cell).insetBy(1));
}

// --- Selection, keys, focus ------------------------------------------------------------------------

Point CPTableEditor::selection() const {
    // With no selected cell, the selection reads as the top left cell.
    return selectedCell().value_or(Point(1, 1));
}

void CPTableEditor::selection(Point cell) {
    // If the editor has focus, focus moves to the main window during the change and returns to the
    // editor afterwards.
    const bool hadFocus = isHandleOk() && m_textEditor->haveFocus();
    MainWindow* main = hadFocus ? mainWindow() : nullptr;
    if (main) main->setFocus();
    // The old outline is removed before the stored selection changes, so unHighlightCell still
    // sees the old cell.
    unHighlightCell(selectedCell());
    selectedCell(cell);
    highlightCell(cell);
    keepSelectionVisible();
    updateSelection();
    if (main && m_textEditor->isHandleOk()) m_textEditor->setFocus();
}

void CPTableEditor::updateSelection() {
    // Without a window there is nothing to frame, load or repaint; open does both later.
    if (!isHandleOk()) return;
    frameEditor();
    loadEditor();
    repaintNow(rectForCell(selection()));
}

void CPTableEditor::frameEditor() {
    // The framing block computes the actual frame from editorRectangle.
    if (m_textEditor->isHandleOk()) m_textEditor->resize(rectangle());
}

void CPTableEditor::loadEditor() {
    m_textEditor->setContents(displayText(cellAt(selection())));
    // Selecting all lets the next typed key replace the cell's text.
    m_textEditor->selectAll();
}

Value CPTableEditor::paneKeyInputWithKeys(int virtualKey, int keys) {
    // Only Ctrl combinations are handled. An absent Value means the key was not taken.
    if (!(keys & ControlKey)) return {};
    const Point at = selection();
    Point target;
    switch (virtualKey) {
    // A target outside the grid, such as row 0 from row 1, is dropped by moveSelectionByKey.
    case VK_UP: target = at - Point(0, 1); break;
    case VK_DOWN: target = at + Point(0, 1); break;
    case VK_LEFT: target = at - Point(1, 0); break;
    case VK_RIGHT: target = at + Point(1, 0); break;
    case VK_HOME: target = Point(1, 1); break;
    // End goes to the last cell: last column, last row.
    case VK_END: target = totalCells(); break;
    default: return {};
    }
    moveSelectionByKey(target);
    // The key counts as handled even when the move is refused.
    return Value(true);
}

void CPTableEditor::moveSelectionByKey(Point target) {
    // A target outside the grid leaves the selection where it is.
    if (!CPScrollingPane::inBounds(target)) return;
    // If the pending edit is refused, the selection stays and no select event is raised.
    if (!commitAccepted()) return;
    selection(target);
    event("select");
}

void CPTableEditor::cr() {
    const Point last = totalCells();
    // An empty grid has no cell to move to.
    if (last.x < 1 || last.y < 1) return;
    const Point at = selection();
    Point target;
    // Enter walks down the column and wraps to the top of the next one. In a 3x4 grid, (2,4) goes
    // to (3,1), and (3,4) stays.
    if (!Notifier::isKeyDown(VK_SHIFT)) {
        if (at == last) return;
        target = at + Point(0, 1);
        if (target.y > last.y) target = Point(at.x + 1, 1);
        // The clamp keeps the target in the grid even when the selection lies beyond it, as after
        // rows: shrank.
        target = target.min(last);
    } else {
        // Shift+Enter walks upward and wraps to the bottom of the previous column. (2,1) goes to
        // (1,4), and (1,1) stays.
        if (at == Point(1, 1)) return;
        target = at - Point(0, 1);
        if (target.y < 1) target = Point(at.x - 1, last.y);
        target = target.max(Point(1, 1));
    }
    selection(target);
}

// The editor shows what the cell will hold: a paste stops at its first line break and
// malformed bytes arrive as U+FFFD, so the cell gets one line of valid text. A cell that a
// dense table cannot hold refuses the typing where the user sees it: a bell, and the editor
// shows the cell's text again, so it never shows text the table did not keep.
void CPTableEditor::selectionChanged() {
    const Point at = selection();
    // Text typed while the selection is outside the grid is not stored.
    if (!CPScrollingPane::inBounds(at)) return;
    if (!storage().atPut(at, Value(m_textEditor->contents()))) {
        Terminal::bell();
        loadEditor();
        return;
    }
    event("textChanged");
}

void CPTableEditor::doSetFocus() {
    // With no editor window yet, the table itself takes focus.
    if (!m_textEditor->isHandleOk()) {
        if (!haveFocus()) setFocus();
        return;
    }
    if (!m_textEditor->haveFocus()) m_textEditor->setFocus();
}

void CPTableEditor::gettingFocus() {
    // Focus given to the table is passed on to the editor so typing goes into the cell.
    if (m_textEditor->isHandleOk() && !m_textEditor->haveFocus()) m_textEditor->setFocus();
}

bool CPTableEditor::inVisibleBounds(Point cell) const {
    const Point p = pointForCell(cell);
    const Point s = cellSize();
    const Rectangle area = scrollAreaRectangle();
    // A cell is visible only when it lies wholly inside the scroll area. The sums use 64 bits so a
    // far cell cannot overflow.
    return p.x >= area.left() && p.y >= area.top() && std::int64_t{p.x} + s.x <= area.right() &&
           std::int64_t{p.y} + s.y <= area.bottom();
}

bool CPTableEditor::inBounds(Point cell) const {
    // A cell counts as in bounds only when it is in the grid and fully visible.
    return CPScrollingPane::inBounds(cell) && inVisibleBounds(cell);
}

// The entry field draws its text `EntryField::Margin` pixels in from its left edge, so the
// field starts that much left of the cell's text to show the text exactly where the cell
// draws it.
Rectangle CPTableEditor::editorRectangle() const {
    const Point at = selection();
    // With no window or a hidden cell, the editor is parked out of sight as a small 10x10 field.
    if (!isHandleOk() || !inVisibleBounds(at))
        return Rectangle::originExtent({ParkedAt, ParkedAt}, {10, 10});
    const Point offset = cellTextOffset() - Point(EntryField::Margin, 0);
    // Example: text offset (3,2), Margin 2 and cell 80x20 give offset (1,2) and size (77,16). A
    // tiny cell yields size 0, not a negative one.
    const Point size = (cellSize() - offset - 2).max({0, 0});
    return Rectangle::originExtent(pointForCell(at) + offset, size);
}

// --- Mouse and scrolling -----------------------------------------------------------------------------

// While the button is held the outline follows the pointer (the highlighted cell); after
// the click, accepted or vetoed, it is on the selection again, and so is the editor.
void CPTableEditor::button1Down(Point p) {
    {
        // m_mouseSelecting is raised only inside this block, so drawOutline follows the pointer
        // only during the base class's mouse handling.
        RaisedWhile selecting(m_mouseSelecting);
        const std::optional<Point> saved = selectedCell();
        // Parking the selection at NoCell makes editorRectangle see a cell that is not visible, so
        // frameEditor hides the editor during the press.
        selectedCell(NoCell);
        frameEditor();
        unHighlightCell(saved);
        // The real selection is restored before the base class runs, so its selection logic starts
        // from the actual cell.
        selectedCell(saved);
        CPScrollingPane::button1Down(p);
    }
    if (!isHandleOk()) return;
    // The editor returns to the selection, whether the click moved it or not.
    frameEditor();
    repaintNow(rectForCell(selection()));
}

void CPTableEditor::scrollTopCorner(Point d) {
    // Scrolling moves the cell under the editor, so the editor is reframed and redrawn.
    CPScrollingPane::scrollTopCorner(d);
    if (!isHandleOk()) return;
    frameEditor();
    m_textEditor->invalidateRect();
}

void CPTableEditor::reframe() {
    CPScrollingPane::reframe();
    frameEditor();
}

// Nothing is painted here: the window around the table paints after it opens and would
// cover a picture (and a frame) painted now; the table's own paint follows its window's.
void CPTableEditor::open() {
    // The owner is only set when the table is held by a shared_ptr, so the lock succeeds.
    if (auto self = weak_from_this().lock()) m_textEditor->owner(self);
    CPScrollingPane::open();
    if (!isHandleOk()) return;
    frameEditor();
    loadEditor();
}

// --- Painting -------------------------------------------------------------------------------------------

void CPTableEditor::paintOn(Pen& pen, const Rectangle& exposed) {
    PenStateScope state(pen);
    const Point h = headerExtent();
    // Cell origin on screen: the header size minus how far the pane is scrolled.
    const Point origin = h - topCorner();
    const Point s = cellSize();
    const Point n = totalCells();
    // The grid spans all cells plus one pixel for the closing grid line. It is computed in 64 bits
    // and saturated.
    const Rectangle grid(origin, Point(saturated(origin.x + std::int64_t{n.x} * s.x + 1),
                                       saturated(origin.y + std::int64_t{n.y} * s.y + 1)));
    pen.fillColor(grid.intersect(exposed), backColor());
    // Every text (labels and cells) is drawn in the pane's font and colour over what is there.
    pen.font(font());
    pen.foreColor(foreColor());
    pen.setTextAlign(TA_LEFT | TA_TOP);
    pen.setBackMode(TRANSPARENT);
    // Drawing order matters: headers, grid lines, the outer bands, cell texts, and the outline
    // last so it lies on top.
    const CellRange a = exposedCells(exposed);
    drawRowHeaderIn(pen, exposed, a);
    drawColumnHeaderIn(pen, exposed, a);
    drawGridIn(pen, exposed, a);
    drawExtraAreas(pen, exposed);
    for (int x = a.firstColumn; x <= a.lastColumn; ++x)
        for (int y = a.firstRow; y <= a.lastRow; ++y) drawCell(pen, {x, y}, exposed);
    drawOutline(pen);
}

CellRange CPTableEditor::exposedCells(const Rectangle& exposed) const {
    const Point h = headerExtent();
    const Point n = totalCells();
    const CellGeometry g = geometry();
    // Points inside the header bands are moved to the header corner, so they map to the first
    // cells rather than to cell 0.
    const Point first = g.cellForPoint(exposed.origin.max(h));
    const Point last = g.cellForPoint((exposed.corner - 1).max(h));
    CellRange range;
    range.firstColumn = std::max(first.x, 1);
    // An exposed area entirely inside the row header gives lastColumn 0, so no cells are drawn.
    // The same applies to rows below.
    range.lastColumn = exposed.right() <= h.x ? 0 : std::min(last.x, n.x);
    range.firstRow = std::max(first.y, 1);
    range.lastRow = exposed.bottom() <= h.y ? 0 : std::min(last.y, n.y);
    return range;
}

void CPTableEditor::drawRowHeaderIn(Pen& pen, const Rectangle& exposed, const CellRange& a) const {
    if (!m_showRowHeader) return;
    const Point h = headerExtent();
    // The band is filled at full height even when no row label is exposed.
    pen.fillColor(Rectangle(0, 0, h.x, fullExtent().y).intersect(exposed), headerColor());
    if (a.firstRow > a.lastRow || exposed.left() >= h.x) return;
    auto f = font();
    const int fontHeight = heightOf(f);
    // Clips the labels below the column header, so rows scrolled up do not draw over it.
    ClipScope band(pen, Rectangle(0, h.y, h.x, extent().y));
    int y = pointForCell({1, a.firstRow}).y + (cellSize().y - fontHeight) / 2;
    for (int r = a.firstRow; r <= a.lastRow; ++r, y += cellSize().y) {
        const std::string label = m_rowHeader.label(r);
        // Named rows are left-aligned at the margin; numbered rows are centred in the band.
        const int x = m_rowHeader.isNamed(r) ? rowHeaderMargin() : (h.x - textWidth(f, label)) / 2;
        pen.displayTextAt(label, {x, y});
    }
}

void CPTableEditor::drawColumnHeaderIn(Pen& pen, const Rectangle& exposed, const CellRange& a) const {
    if (!m_showColumnHeader) return;
    const Point h = headerExtent();
    pen.fillColor(Rectangle(0, 0, fullExtent().x, h.y).intersect(exposed), headerColor());
    if (a.firstColumn > a.lastColumn || exposed.top() >= h.y) return;
    auto f = font();
    const int width = cellSize().x;
    const int y = (h.y - heightOf(f)) / 2;
    for (int c = a.firstColumn; c <= a.lastColumn; ++c) {
        const int x = pointForCell({c, 1}).x;
        // Each label is clipped to its own column and kept out of the row header band.
        ClipScope column(pen, Rectangle(std::max(x, h.x), 0, x + width, h.y));
        const std::string label = m_columnHeader.label(c);
        pen.displayTextAt(label, {x + (width - textWidth(f, label)) / 2, y});
    }
}

// Lines cross the header bands too, dividing their labels; each is drawn only across the
// exposed area. A line one pixel wide along an axis is the one-pixel strip it covers, so
// the lines are filled as strips (the same pixels, at the cost of a fill).
void CPTableEditor::drawGridIn(Pen& pen, const Rectangle& exposed, const CellRange& a) const {
    if (!m_showGrid) return;
    // One past the full extent, so the closing line after the last cell is included.
    const Point f = fullExtent() + 1;
    const Point n = totalCells();
    const Color color = gridColor();
    const int top = std::max(0, exposed.top());
    const int bottom = std::min(f.y, exposed.bottom());
    // lastColumn+1 draws the line right of the last exposed column. The n.x+1 cap stops at the
    // line closing the final column.
    for (int c = a.firstColumn; c <= std::min(a.lastColumn + 1, n.x + 1); ++c) {
        const int x = pointForCell({c, 1}).x;
        if (top < bottom) pen.fillColor(Rectangle(x, top, x + 1, bottom), color);
    }
    const int left = std::max(0, exposed.left());
    const int right = std::min(f.x, exposed.right());
    for (int r = a.firstRow; r <= std::min(a.lastRow + 1, n.y + 1); ++r) {
        const int y = pointForCell({1, r}).y;
        if (left < right) pen.fillColor(Rectangle(left, y, right, y + 1), color);
    }
}

// Below the last row and right of the last column (past its closing grid line), in the
// header colour.
void CPTableEditor::drawExtraAreas(Pen& pen, const Rectangle& exposed) const {
    const Rectangle v = visibleRectangle();
    // q is the first pixel right of and below the closing grid lines of the last cell.
    const Point q = pointForCell(totalCells() + 1) + 1;
    if (v.height() >= q.y)
        pen.fillColor(Rectangle(0, q.y, v.right(), v.bottom()).intersect(exposed), headerColor());
    if (v.width() >= q.x)
        pen.fillColor(Rectangle(q.x, 0, v.right(), std::min(q.y, v.height())).intersect(exposed),
                      headerColor());
}

// The text is cut to the cell inside its grid lines, so that a long text never runs into
// the next cell.
void CPTableEditor::drawCell(Pen& pen, Point cell, const Rectangle& exposed) const {
    const std::string text = displayText(cellAt(cell));
    // Empty cells need no drawing because paintOn already filled the background.
    if (text.empty()) return;
    const Rectangle r = rectForCell(cell);
    // Insetting by 1 keeps the grid lines out of the clip.
    const Rectangle inside = r.insetBy(1).intersect(exposed);
    if (inside.isEmpty()) return;
    ClipScope clip(pen, inside);
    pen.displayTextAt(text, {r.left() + cellTextOffset().x, r.top() + (r.height() - heightOf(font())) / 2});
}

// The outline marks the selection, or while the mouse selects the cell under the pointer.
void CPTableEditor::drawOutline(Pen& pen) const {
    // shownCell may be empty during a press, and then no outline is drawn.
    const std::optional<Point> cell = m_mouseSelecting ? shownCell() : std::optional<Point>(selection());
    if (!cell) return;
    ClipScope clip(pen, highlightClipRect());
    pen.foreColor(foreColor());
    pen.drawRectangle(rectForCell(*cell).insetBy(1));
}

// --- Builder ------------------------------------------------------------------------------------------------

std::optional<std::string> CPTableEditor::attributeEditorName() const {
    // The builder uses this attribute editor for tables.
    return "DXTableEditorEditor";
}

void CPTableEditor::copySpecificsTo(CPSubPane& other) const {
    auto* table = dynamic_cast<CPTableEditor*>(&other);
    if (!table) return;
    // Headers are copied before the counts, because setting names changes the counts; the explicit
    // counts then restore the source's values. Only settings are copied, not cell contents.
    table->rowHeaders(rowHeaders());
    table->columnHeaders(columnHeaders());
    table->rows(rows());
    table->columns(columns());
    table->cellWidth(m_cellWidth);
    table->headerColor(headerColor());
    table->showRowHeader(m_showRowHeader);
    table->showColumnHeader(m_showColumnHeader);
    table->showGrid(m_showGrid);
    table->sparseStorage(m_sparseStorage);
}

void CPTableEditor::storeSpecificsOnIndentString(std::ostream& stream, const std::string& indent) const {
    BuilderTextWriter writer(stream, indent);
    auto names = [&writer](const char* keyword, const TableHeaderNames& side) {
        // Sides without names write nothing.
        if (!side.names()) return;
        std::vector<std::string> literals;
        for (const std::string& name : *side.names()) literals.push_back(BuilderTextWriter::quotedText(name));
        writer.literalCollection(keyword, "add: ", literals);
    };
    // A count is written when reading the names back would not give it already.
    auto countDiffers = [](int count, int defaultCount, const TableHeaderNames& side) {
        // Without names, only a count other than the default needs writing.
        if (!side.names()) return count != defaultCount;
        // Example: 5 row names with 8 rows writes rows: 8 after rowHeaders:, because reading the
        // names back gives 5.
        return static_cast<std::int64_t>(side.names()->size()) != count;
    };
    // Names are written before counts, so on reading, a count overrides what the names set.
    names("rowHeaders: ", m_rowHeader);
    names("columnHeaders: ", m_columnHeader);
    if (countDiffers(rows(), defaultRows(), m_rowHeader)) writer.message("rows: " + std::to_string(rows()));
    if (countDiffers(columns(), defaultColumns(), m_columnHeader))
        writer.message("columns: " + std::to_string(columns()));
    // Only settings that differ from their defaults are written.
    if (m_cellWidth != defaultCellWidth()) writer.message("cellWidth: " + std::to_string(m_cellWidth));
    if (headerColor() != defaultHeaderColor()) writer.colorMessage("headerColor: ", headerColor());
    if (m_showRowHeader != defaultShowRowHeader())
        writer.message("showRowHeader: " + BuilderTextWriter::literal(m_showRowHeader));
    if (m_showColumnHeader != defaultShowColumnHeader())
        writer.message("showColumnHeader: " + BuilderTextWriter::literal(m_showColumnHeader));
    if (m_showGrid != defaultShowGrid()) writer.message("showGrid: " + BuilderTextWriter::literal(m_showGrid));
    if (m_sparseStorage != defaultSparseStorage())
        writer.message("sparseStorage: " + BuilderTextWriter::literal(m_sparseStorage));
}

}  // namespace quorvel
