/*
 * Shows rows as columns described by CPCLBField objects, on the scrolling pane's cell grid: every
 * row is one cell in column 1, and the horizontal cells of ScrollColumnWidth pixels serve only to
 * scroll across the total field width. Rows come from a CPRowSource, by default CPObjectRows over
 * the contents list. Each change of rows or fields resolves one reader per field, remeasures the
 * fields and, when a window exists, repaints. The selection is the selected cell's row, 1-based,
 * where 0 is a selection with no row highlighted; keys, type-ahead and clicks all end in
 * `selection`.
 */
#include "quorvel/grids/CPColumnarListBox.h"

#include <algorithm>
#include <array>
#include <exception>

#include "quorvel/foundation/BuilderTextWriter.h"
#include "quorvel/grids/CPObjectRows.h"
#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/graphics/ClipScope.h"
#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/SystemColors.h"
#include "quorvel/host/interface/UserLibrary.h"
#include "quorvel/host/objects/Arithmetic.h"
#include "quorvel/host/objects/CaseFolding.h"
#include "quorvel/host/objects/ColorConstants.h"
#include "quorvel/host/objects/Utf8.h"

namespace quorvel {

using namespace host;

namespace {

// A value that is not a list gives no fields; items that are not CPCLBField objects are skipped.
std::vector<std::shared_ptr<CPCLBField>> fieldsOf(const Value& list) {
    std::vector<std::shared_ptr<CPCLBField>> fields;
    if (!list.isList()) return fields;
    for (const Value& item : list.items()) {
        if (!item.isObject()) continue;
        if (auto field = std::dynamic_pointer_cast<CPCLBField>(item.asObject())) fields.push_back(field);
    }
    return fields;
}

// The first character of a text, or nullopt for the empty text.
std::optional<char32_t> firstCharacter(const std::string& text) {
    if (text.empty()) return std::nullopt;
    // Decodes at most four bytes, enough for one UTF-8 character; an empty decode counts as no
    // first character.
    const std::u32string head = Utf8::decode(std::string_view(text).substr(0, 4));
    if (head.empty()) return std::nullopt;
    return head.front();
}

// Text widths for measuring a million cells: the ASCII advances are read from the font once,
// so an ASCII text costs one table lookup per byte; any other text is measured by the font.
class TextMeasure {
public:
    explicit TextMeasure(const Font& font) : m_font(font) {
        // Reads the widths of codes 0 to 127 once, when the measure is made.
        for (char32_t c = 0; c < m_ascii.size(); ++c) m_ascii[c] = font.charWidth(c);
    }
    int width(std::string_view text) const {
        int sum = 0;
        for (unsigned char c : text) {
            // One byte of 128 or more sends the whole text to the font and drops the partial sum.
            if (c >= m_ascii.size()) return m_font.stringWidth(std::string(text));
            sum += m_ascii[c];
        }
        return sum;
    }

private:
    const Font& m_font;
    std::array<int, 128> m_ascii{};
};

}  // namespace

MethodTable& CPColumnarListBox::classMethods() {
    // Chained to the scrolling pane's table.
    static MethodTable table(&CPScrollingPane::classMethods(), {
        {"contents", MethodTable::reader<CPColumnarListBox, const Value&>(&CPColumnarListBox::contents)},
        {"contents:", MethodTable::writer<CPColumnarListBox, void, const Value&>(
                          &CPColumnarListBox::contents)},
        {"fields", [](Object& self, const Arguments&) {
             std::vector<Value> items;
             for (const auto& f : static_cast<CPColumnarListBox&>(self).fields()) items.emplace_back(f);
             return Value::orderedCollection(std::move(items));
         }},
        {"fields:", [](Object& self, const Arguments& args) {
             // Only the CPCLBField items of the argument become fields.
             static_cast<CPColumnarListBox&>(self).fields(fieldsOf(args.at(0)));
             return Value();
         }},
        {"showHeader", MethodTable::reader(&CPColumnarListBox::showHeader)},
        {"showHeader:", MethodTable::writer<CPColumnarListBox, void, bool>(
                            &CPColumnarListBox::showHeader)},
        {"selection", MethodTable::reader<CPColumnarListBox, std::optional<int>>(
                          &CPColumnarListBox::selection)},
        {"selection:", MethodTable::writer<CPColumnarListBox, void, const Value&>(
                           &CPColumnarListBox::selection)},
        {"selectedItem", MethodTable::reader(&CPColumnarListBox::selectedItem)},
        {"getTopIndex", MethodTable::reader(&CPColumnarListBox::getTopIndex)},
        {"setTopIndex:", MethodTable::writer(&CPColumnarListBox::setTopIndex)},
        {"restore", MethodTable::action(&CPColumnarListBox::restore)},
    });
    return table;
}

CPColumnarListBox::CPColumnarListBox() {
    // Order matters: the cell size needs the font, and the default fields are set before
    // `contents`, whose `rowsChanged` resolves their readers and measures them.
    headerColor(defaultHeaderColor());
    cellSize({ScrollColumnWidth, font()->height()});
    m_fields = defaultFields();
    contents(Value::orderedCollection());
}

CPSubPane::EventNames CPColumnarListBox::supportedEvents() {
    // Adds getFields, which `open` raises.
    EventNames names = CPScrollingPane::supportedEvents();
    names.insert("getFields");
    return names;
}

// --- Contents and columns ----------------------------------------------------------------------

void CPColumnarListBox::contents(const Value& list) {
    // Contents that are not a list are taken as an empty collection.
    const Value rows = list.isList() ? list : Value::orderedCollection();
    rowSource(std::make_shared<CPObjectRows>(rows), rows);
}

void CPColumnarListBox::contentsFields(const Value& list,
                                       std::vector<std::shared_ptr<CPCLBField>> fields) {
    // Null fields are dropped, and the fields are set before `contents` so that the readers are
    // resolved and measured once, for the new fields.
    std::erase(fields, nullptr);
    m_fields = std::move(fields);
    contents(list);
}

void CPColumnarListBox::rowSource(std::shared_ptr<CPRowSource> source, Value objects) {
    // A null source becomes an empty CPObjectRows, so `m_rows` is never null; the other methods
    // use it without checking.
    m_rows = source ? std::move(source) : std::make_shared<CPObjectRows>(Value::orderedCollection());
    m_objects = std::move(objects);
    rowsChanged();
}

void CPColumnarListBox::rowsChanged() {
    // Readers come first because measuring automatic fields reads through them. The selection is
    // cleared because the old row numbers may not fit the new rows.
    resolveReaders();
    calcFieldSizes();
    unHighlightCell(shownCell());
    selectedCell(std::nullopt);
    if (!isHandleOk()) return;
    invalidateRect();
    updateRectangle();
}

int CPColumnarListBox::rowCount() const {
    // A source larger than int reports the largest int.
    return static_cast<int>(std::min<std::size_t>(m_rows->size(), std::numeric_limits<int>::max()));
}

void CPColumnarListBox::fields(std::vector<std::shared_ptr<CPCLBField>> fields) {
    // Unlike a change of rows, a change of fields keeps the selection.
    std::erase(fields, nullptr);
    m_fields = std::move(fields);
    resolveReaders();
    calcFieldSizes();
    if (!isHandleOk()) return;
    invalidateRect();
    updateRectangle();
}

void CPColumnarListBox::font(std::shared_ptr<Font> font) {
    // A null font is ignored. The row height follows the new font's height, which also drops any
    // extra height that bitmaps had added.
    if (!font) return;
    CPScrollingPane::font(font);
    cellSize({ScrollColumnWidth, font->height()});
    calcFieldSizes();
    if (isHandleOk()) reframe();
}

std::vector<std::shared_ptr<CPCLBField>> CPColumnarListBox::defaultFields() {
    return {CPCLBField::make("Field 1"), CPCLBField::make("Field 2"), CPCLBField::make("Field 3")};
}

void CPColumnarListBox::resolveReaders() {
    m_readers.clear();
    // One reader per field in field order, so column k reads through `m_readers[k]`; a field
    // without a selector gets an empty reader and shows nothing.
    for (const auto& field : m_fields)
        m_readers.push_back(field->selector() ? m_rows->reader(*field->selector())
                                              : CPRowSource::Reader());
}

int CPColumnarListBox::leftMargin() const {
    // One average character width before the first column.
    return font()->width();
}

int CPColumnarListBox::fieldMargin() const {
    // Three average character widths between columns and after the last one.
    return 3 * font()->width();
}

// A value that cannot be read (the row does not answer the operation, or the accessor
// throws) shows as nothing: the list keeps its rows and paints the rest.
Value CPColumnarListBox::valueAt(std::size_t column, int row) const {
    // Rows are 1-based here; the reader takes a 0-based index, so row 1 reads index 0.
    if (column >= m_readers.size() || !m_readers[column] || row < 1 || row > rowCount()) return {};
    try {
        return m_readers[column](static_cast<std::size_t>(row - 1));
    } catch (const std::exception&) {
        return {};
    }
}

// With a margin of 24 and two fields of 80 and 120 pixels the total is 24+80+24+120+24 = 272, and
// the grid gets floorDiv(271, ScrollColumnWidth)+1 columns, that is 272 / ScrollColumnWidth
// rounded up.
void CPColumnarListBox::calcFieldSizes() {
    const std::shared_ptr<Font> paneFont = font();
    std::int64_t total = 0;
    int tallest = 0;
    for (std::size_t k = 0; k < m_fields.size(); ++k) {
        CPCLBField& field = *m_fields[k];
        field.font(paneFont);
        tallest = std::max(tallest, field.headerHeight());
        if (field.autoFieldWidth()) measureAutoField(k, field);
        total += fieldMargin() + std::int64_t{field.fieldPixelWidth()};
    }
    total += fieldMargin();
    // Summed in 64 bits and capped at half the int range.
    m_totalFieldWidth = static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max() / 2));
    totalCells({floorDiv(m_totalFieldWidth - 1, ScrollColumnWidth) + 1, rowCount()});
    // The header is as tall as the tallest field header plus HeaderMargin; `displayHeader` puts
    // half of the margin above the text.
    m_headerHeight = tallest + HeaderMargin;
}

// The widest header line and every row's value: a bitmap by its width (and its height makes
// the rows taller), an absent value as nothing, anything else by its text.
void CPColumnarListBox::measureAutoField(std::size_t column, CPCLBField& field) {
    const TextMeasure measure(*font());
    // A row source that can find the widest text quickly answers it directly; when it answers
    // nullopt, every row is read and measured one by one.
    int widest = field.headerWidth();
    int rowHeightNow = rowHeight();
    const auto quick = field.selector()
        ? m_rows->widestText(*field.selector(), [&measure](std::string_view text) { return measure.width(text); })
        : std::nullopt;
    if (quick) {
        widest = std::max(widest, *quick);
    } else if (column < m_readers.size() && m_readers[column]) {
        const CPRowSource::Reader& read = m_readers[column];
        const std::size_t rows = m_rows->size();
        for (std::size_t row = 0; row < rows; ++row) {
            Value v;
            try {
                v = read(row);
            } catch (const std::exception&) {
                continue;   // a value that cannot be read shows, and measures, as nothing
            }
            if (v.isText()) {
                widest = std::max(widest, measure.width(v.asText()));
            } else if (v.isBitmap()) {
                const auto picture = v.asBitmap();
                if (!picture) continue;
                widest = std::max(widest, picture->extent().x);
                rowHeightNow = std::max(rowHeightNow, picture->extent().y);
            } else if (v.isPresent()) {
                widest = std::max(widest, measure.width(v.printString()));
            }
        }
    }
    // A bitmap taller than the row makes every row that tall; without one the cell size is left
    // alone.
    if (rowHeightNow != rowHeight()) cellSize({ScrollColumnWidth, rowHeightNow});
    field.fieldPixelWidth(widest);
}

// --- Selection ------------------------------------------------------------------------------

std::optional<int> CPColumnarListBox::selection() const {
    if (!selectedCell()) return std::nullopt;
    return selectedCell()->y;
}

Value CPColumnarListBox::selectedItem() const {
    const auto index = selection();
    // Index 0 (no row highlighted) answers absent, like no selection.
    if (!index || *index < 1) return {};
    return m_rows->rowValue(static_cast<std::size_t>(*index - 1));
}

void CPColumnarListBox::selection(const Value& v) {
    // An absent value clears both the highlight and the selection.
    if (v.isAbsent()) {
        unHighlightCell(shownCell());
        selectedCell(std::nullopt);
        return;
    }
    if (!v.isInteger()) {
        // Any other non-integer value is looked up among the rows: found, it selects its 1-based
        // row; not found, it selects 0.
        const auto found = m_rows->indexOf(v);
        selection(Value(found ? static_cast<std::int64_t>(*found) + 1 : 0));
        return;
    }
    // Integers are clamped to 0..rowCount: 7 among 5 rows selects row 5, and -3 selects 0, which
    // is stored but not highlighted.
    const int index = static_cast<int>(std::clamp<std::int64_t>(v.asInteger(), 0, rowCount()));
    unHighlightCell(shownCell());
    selectedCell(Point(1, index));
    if (index < 1) return;
    highlightCell(Point(1, index));
    keepSelectionVisible();
}

void CPColumnarListBox::setTopCell(Point cell) {
    // Only the row of the requested top cell is used; the column is always 1.
    CPScrollingPane::setTopCell({1, cell.y});
}

void CPColumnarListBox::restore() {
    // Keeps the top row across the getContents reload.
    const int top = getTopIndex();
    event("getContents");
    setTopIndex(top);
}

void CPColumnarListBox::restoreSelected() {
    const auto index = selection();
    restoreSelected(index ? Value(*index) : Value());
}

void CPColumnarListBox::restoreSelected(const Value& selected) {
    restore();
    // `restore` may replace the rows, which clears the selection, so the selection is applied
    // after it.
    selection(selected);
    if (isHandleOk()) invalidateRect();
}

void CPColumnarListBox::refreshIndex(int index) {
    showFocusInCell(Point(1, index));
}

void CPColumnarListBox::refreshSelection() {
    if (const auto index = selection()) refreshIndex(*index);
}

std::optional<std::string> CPColumnarListBox::searchNameForIndex(int index) const {
    // nullopt stops type-ahead: the first field has no selector, or its value is a bitmap. An
    // absent value searches as the empty text.
    if (m_fields.empty() || !m_fields.front()->selector()) return std::nullopt;
    const Value v = valueAt(0, index);
    if (v.isBitmap()) return std::nullopt;
    if (v.isAbsent()) return std::string();
    return v.isText() ? v.asText() : v.printString();
}

// --- Geometry ----------------------------------------------------------------------------

Point CPColumnarListBox::headerExtent() const {
    return m_showHeader ? Point(0, m_headerHeight) : Point(0, 0);
}

Point CPColumnarListBox::fullExtent() const {
    // Computed in 64 bits and saturated, so a huge row count cannot overflow the height.
    const std::int64_t height = std::int64_t{rowCount()} * rowHeight() + headerExtent().y;
    return {m_totalFieldWidth, saturated(height)};
}

Point CPColumnarListBox::pointForCell(Point cell) const {
    // Rows begin at the pane's left edge shifted by the horizontal scroll; only the row's y comes
    // from the grid.
    return {-topCorner().x, CPScrollingPane::pointForCell({1, cell.y}).y};
}

Rectangle CPColumnarListBox::rectForCell(Point cell) const {
    const Point p = pointForCell(cell);
    // A row's rectangle spans the pane's whole width.
    return {p, {extent().x, p.y + rowHeight()}};
}

Point CPColumnarListBox::boundedCellForPoint(Point p) const {
    return {1, CPScrollingPane::boundedCellForPoint(p).y};
}

Point CPColumnarListBox::scrollLimitFor(Point areaExtent) const {
    // Scrolls until the last column's right edge meets the view: 272 wide with 200 showing allows
    // 72, and never less than 0.
    return {std::max(m_totalFieldWidth - std::max(areaExtent.x, 0), 0),
            CPScrollingPane::scrollLimitFor(areaExtent).y};
}

bool CPColumnarListBox::cellDiffersFrom(const std::optional<Point>& a,
                                        const std::optional<Point>& b) const {
    // Cells count as different only by row: two absent cells are equal, and the column is ignored.
    if (!a) return b.has_value();
    return !b || a->y != b->y;
}

// --- Defaults, life ------------------------------------------------------------------------------

Color CPColumnarListBox::defaultHeaderColor() const {
    return ColorConstants::pool().at("ClrWhite");
}

Point CPColumnarListBox::defaultSize() const {
    return {fullExtent().x, 100};
}

Point CPColumnarListBox::suggestedSize() const {
    const int header = headerExtent().y;
    const int h = rowHeight();
    // Rounds the space below the header to the nearest whole row: 130 high, header 20, rows 16
    // gives (110+8)/16 = 7 rows, so 7*16+20 = 132.
    const int rows = (std::max(extent().y - header, 0) + h / 2) / h;
    return {fullExtent().x, rows * h + header};
}

void CPColumnarListBox::open() {
    // getFields is raised before the window opens, so its handler can set the fields first.
    event("getFields");
    CPScrollingPane::open();
}

// --- Input ----------------------------------------------------------------------------------------

void CPColumnarListBox::button1DoubleClick(Point p) {
    // A double click on another row first selects that row, as a single click would.
    if (selectedCell() != std::optional<Point>(boundedCellForPoint(p))) button1Down(p);
    CPScrollingPane::button1DoubleClick(p);
}

// A page steps at least one row in the key's direction, also when one row or none shows whole.
std::optional<int> CPColumnarListBox::keyTarget(int virtualKey) const {
    // Requires a selection; `paneKeyInputWithKeys` checks for one before calling. With 10 rows
    // fully visible a page is 9, so Page Down from row 5 of 12 stops at 12.
    const int selected = *selection();
    const int rows = rowCount();
    const int page = std::max(fullyVisibleCells().y - 1, 1);
    switch (virtualKey) {
    case VK_UP: return selected - 1;
    case VK_DOWN: return selected + 1;
    case VK_HOME: return 1;
    case VK_END: return rows;
    case VK_PRIOR: return std::max(selected - page, 1);
    case VK_NEXT: return std::min(selected + page, rows);
    default: return std::nullopt;
    }
}

Value CPColumnarListBox::paneKeyInputWithKeys(int virtualKey, int) {
    // Tab is declined so that it can move the focus elsewhere.
    if (virtualKey == VK_TAB) return {};
    // Without a selection the key is swallowed and nothing moves.
    if (!selection()) return Value(true);
    if (virtualKey == VK_LEFT || virtualKey == VK_RIGHT) {
        scrollHorizontal(virtualKey == VK_LEFT ? amountToScrollLeft() : amountToScrollRight());
        updateHorizontalSlider();
        return Value(true);
    }
    const auto target = keyTarget(virtualKey);
    // Targets out of range are ignored: Up on row 1 gives 0. From the selection 0, Down gives row
    // 1.
    if (target && *target >= 1 && *target <= rowCount()) selectByUser(*target, true);
    return Value(true);
}

void CPColumnarListBox::selectByUser(int row, bool commit) {
    // Keys go through `commitAccepted` first; type-ahead passes false and skips that check.
    if (commit && !commitAccepted()) return;
    selection(Value(row));
    event("select");
}

// Type-ahead by the first letter of the first column, cycling from the row after the
// selected one when that row begins with the letter. The empty selection at index 0 counts
// as no selection. A row whose search text is absent stops the search.
Value CPColumnarListBox::wmCharWith(WParam w, LParam l) {
    const auto typed = static_cast<char32_t>(w);
    auto beginsWithTyped = [typed](const std::string& text) {
        const auto first = firstCharacter(text);
        return first && CaseFolding::sameLetter(*first, typed);
    };
    const int rows = rowCount();
    int start = 0;
    const auto selected = selection();
    // The search starts after the selected row only when that row already begins with the letter;
    // otherwise it starts at row 1.
    if (selected && *selected >= 1 && *selected <= rows) {
        const auto name = searchNameForIndex(*selected);
        if (!name) return Value(0);
        if (beginsWithTyped(*name)) start = *selected;
    }
    for (int step = 1; step <= rows; ++step) {
        // Cycles through all rows once: with 5 rows and a start of 3 it visits 4, 5, 1, 2, 3. With
        // no rows the loop does not run.
        const int row = (start + step - 1) % rows + 1;
        const auto name = searchNameForIndex(row);
        if (!name) return Value(0);
        if (beginsWithTyped(*name)) {
            selectByUser(row, false);
            return Value(0);
        }
    }
    // No row matched, so the character goes to the scrolling pane.
    return CPScrollingPane::wmCharWith(w, l);
}

// --- Painting ---------------------------------------------------------------------------------

void CPColumnarListBox::paintOn(Pen& pen, const Rectangle& exposed) {
    pen.font(font());
    pen.setTextAlign(TA_LEFT | TA_TOP);
    pen.fillColor(scrollAreaRectangle().intersect(exposed), backColor());
    pen.backColor(backColor());
    // The header is painted only when the exposed area reaches into its band.
    if (m_showHeader && exposed.top() < m_headerHeight) displayHeader(pen);
    // A one-column grid below the header and shifted by the vertical scroll; it finds which rows
    // the exposed height touches.
    const CellGeometry rowsOnly(cellSize(), {1, rowCount()}, headerExtent(), {0, topCorner().y});
    const CellRange shown = rowsOnly.cellsToDraw({{0, exposed.top()}, {1, exposed.bottom()}});
    for (int row = shown.firstRow; row <= shown.lastRow && !shown.isEmpty(); ++row)
        displayItemInRect(pen, row, rectForCell({1, row}), exposed);
    paintFocusFrame(pen);
}

void CPColumnarListBox::displayHeader(Pen& pen) {
    const Rectangle band(0, 0, extent().x, m_headerHeight);
    ClipScope clip(pen, band);
    pen.fillColor(band, headerColor());
    pen.setBackMode(TRANSPARENT);
    pen.foreColor(foreColor());
    // Starts at the left margin shifted by the horizontal scroll and steps by each width plus the
    // field margin, as the rows do, so headers stay above their columns.
    int x = leftMargin() - topCorner().x;
    const int top = HeaderMargin / 2;
    for (const auto& field : m_fields) {
        const int width = field->fieldPixelWidth();
        pen.winDrawTextInFormat(field->header().value_or(""), Rectangle(x, top, x + width, m_headerHeight),
                                field->drawFormat());
        x += width + fieldMargin();
    }
    // The dividing line is the band's last pixel row.
    pen.lineFromTo({0, m_headerHeight - 1}, {extent().x, m_headerHeight - 1});
    pen.setBackMode(OPAQUE);
}

// One row: its background (the highlight colours for the highlighted row), then each field's
// value clipped to its column; a bitmap is centred on the row's height. Columns right of the
// exposed area are not visited.
void CPColumnarListBox::displayItemInRect(Pen& pen, int row, const Rectangle& r,
                                          const Rectangle& exposed) {
    const Rectangle rowClip = r.intersect(scrollAreaRectangle()).intersect(exposed);
    if (rowClip.isEmpty()) return;
    // The shown cell's row is drawn in the system highlight colours.
    const bool highlighted = shownCell() && shownCell()->y == row;
    pen.fillColor(rowClip, highlighted ? UserLibrary::getSysColor(SystemColors::Highlight) : backColor());
    pen.foreColor(highlighted ? UserLibrary::getSysColor(SystemColors::HighlightText) : foreColor());
    pen.setBackMode(TRANSPARENT);
    // Centres the text on the row; floorDiv rounds down when the font is taller than the row.
    const int textTop = r.top() + floorDiv(r.height() - font()->height(), 2);
    int x = r.left() + leftMargin();
    // Stops at the first column that starts right of the clip.
    for (std::size_t k = 0; k < m_fields.size() && x < rowClip.right(); ++k) {
        CPCLBField& field = *m_fields[k];
        const int width = field.fieldPixelWidth();
        const Rectangle column = Rectangle(x, r.top(), x + width, r.bottom()).intersect(rowClip);
        if (!column.isEmpty()) {
            const Value v = valueAt(k, row);
            if (v.isBitmap()) {
                if (const auto picture = Bitmap::drawable(v.asBitmap())) {
                    // A bitmap is clipped to the row, not to its column.
                    ClipScope clip(pen, rowClip);
                    picture->displayAtWith({x, r.top() + floorDiv(r.height() - picture->extent().y, 2)}, pen);
                }
            } else if (v.isPresent()) {
                const std::string text = v.isText() ? v.asText() : v.printString();
                ClipScope clip(pen, column);
                // The text is clipped to its column; its offset is negative when centred or
                // right-justified text is wider than the column.
                pen.displayTextAt(text, {x + field.justificationOffsetFor(text), textTop});
            }
        }
        x += width + fieldMargin();
    }
    // Leaves the pen as the next row expects it: opaque background, normal text colour.
    pen.setBackMode(OPAQUE);
    pen.foreColor(foreColor());
}

// --- Builder ---------------------------------------------------------------------------------

void CPColumnarListBox::copySpecificsTo(CPSubPane& other) const {
    auto* target = dynamic_cast<CPColumnarListBox*>(&other);
    // A pane that is not a columnar list box gets nothing.
    if (!target) return;
    std::vector<std::shared_ptr<CPCLBField>> copies;
    // Each pane gets its own field objects, because `calcFieldSizes` stores the pane's font and
    // widths in every field.
    for (const auto& field : m_fields) copies.push_back(field->deepCopy());
    target->fields(std::move(copies));
    target->headerColor(headerColor());
    target->showHeader(m_showHeader);
}

void CPColumnarListBox::storeSpecificsOnIndentString(std::ostream& stream,
                                                     const std::string& indent) const {
    BuilderTextWriter writer(stream, indent);
    // The header colour and showHeader are written only when they differ from the defaults.
    if (headerColor() != defaultHeaderColor()) writer.colorMessage("headerColor: ", headerColor());
    if (m_showHeader != defaultShowHeader())
        writer.message("showHeader: " + BuilderTextWriter::literal(m_showHeader));
    std::vector<BuilderTextWriter::ElementWriter> elements;
    for (const auto& field : m_fields)
        elements.push_back([field](std::ostream& out, const std::string& inner) {
            field->storeOnIndentString(out, inner);
        });
    // The fields are always written, one addLast: per field.
    writer.collection("fields: ", "addLast: ", elements);
}

}  // namespace quorvel
