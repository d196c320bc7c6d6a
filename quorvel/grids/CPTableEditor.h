#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "quorvel/grids/CPChildEntryField.h"
#include "quorvel/grids/CPScrollingPane.h"
#include "quorvel/grids/TableCells.h"
#include "quorvel/grids/TableHeaderNames.h"

namespace quorvel {

/// An editable grid of text cells: a column header band (names, or letters A .. Z, AA, ...),
/// a row header band (names, or numbers), grid lines and the cell texts. The selected cell
/// is outlined and covered by an in-place editor (a CPChildEntryField) that shows its text;
/// every edit the user makes there is stored in the cell at once and announced with
/// `textChanged`. The selection moves with the mouse, with Control and the arrows, Home and
/// End, and with `cr` (down the column, then on to the top of the next one).
///
/// Cells. The container (TableCells) is made at the first store, dense or sparse as
/// `sparseStorage` says then; it grows with the grid and never forgets a value, so a grid
/// that shrinks and grows back shows its old values again. A cell never stored reads as
/// empty text. Stores are refused (HostError) outside the grid.
///
/// The editor. It is made with the table, parked out of sight until the window exists and
/// the selected cell is fully shown, and framed over the cell by every selection change and
/// every scroll. The grid hands the keyboard focus to it. The table shows no focus frame of
/// its own: the outline and the editor's caret show where the input goes.
class CPTableEditor : public CPScrollingPane {
public:
    /// A 3 x 3 dense table with both headers and the grid, the selection (1, 1), and its
    /// editor made as a child, out of sight.
    CPTableEditor();
    /// Leaves the editor without calls back into the table.
    ~CPTableEditor() override;
    /// "CPTableEditor".
    std::string className() const override { return "CPTableEditor"; }
    /// The table's operations by name (the builder's and the application's).
    static host::MethodTable& classMethods();
    /// The scrolling pane's events plus `textChanged`.
    static EventNames supportedEvents();

    // --- Defaults --------------------------------------------------------------------------
    /// 3.
    static constexpr int defaultRows() { return 3; }
    /// 3.
    static constexpr int defaultColumns() { return 3; }
    /// 10 characters.
    static constexpr int defaultCellWidth() { return 10; }
    /// true.
    static constexpr bool defaultShowRowHeader() { return true; }
    /// true.
    static constexpr bool defaultShowColumnHeader() { return true; }
    /// true.
    static constexpr bool defaultShowGrid() { return true; }
    /// false: dense storage.
    static constexpr bool defaultSparseStorage() { return false; }

    // --- Fixed sizes ---------------------------------------------------------------------------
    /// Where a cell's text starts, from the cell's top-left pixel: (5, 3).
    static constexpr host::Point cellTextOffset() { return {5, 3}; }
    /// Pixels left and right of a row label: 2.
    static constexpr int rowHeaderMargin() { return 2; }
    /// Pixels above and below a column label: 2.
    static constexpr int columnHeaderMargin() { return 2; }
    /// Where the editor is parked while the selected cell is not shown.
    static constexpr int ParkedAt = CPChildEntryField::ParkedAt;

    // --- Grid size and looks -----------------------------------------------------------------------
    /// The number of rows.
    int rows() const { return totalCells().y; }
    /// Sets the number of rows (negative counts as 0); the row header is measured again.
    void rows(int count);
    /// The number of columns.
    int columns() const { return totalCells().x; }
    /// Sets the number of columns (negative counts as 0).
    void columns(int count);
    /// The row names, as a host ordered collection of texts, or absent.
    host::Value rowHeaders() const { return m_rowHeader.namesValue(); }
    /// Sets the row names (a list) or removes them (absent); a list also sets `rows`.
    /// HostError for anything else.
    void rowHeaders(const host::Value& names);
    /// The column names, or absent.
    host::Value columnHeaders() const { return m_columnHeader.namesValue(); }
    /// Sets the column names or removes them; a list also sets `columns`.
    void columnHeaders(const host::Value& names);
    /// The width of every column in average characters.
    int cellWidth() const { return m_cellWidth; }
    /// Sets the column width in characters (at least 1) and the cell size.
    void cellWidth(int characters);
    /// Cell size := (cellWidth * the font's average character width, `cellHeight`).
    void cacheCellSize();
    /// Font height plus three pixels above and below.
    int cellHeight() const;
    /// Whether grid lines are drawn.
    bool showGrid() const { return m_showGrid; }
    /// Draw grid lines or not.
    void showGrid(bool show) { m_showGrid = show; }
    /// Whether the row header band is shown.
    bool showRowHeader() const { return m_showRowHeader; }
    /// Shows or hides the row header band.
    void showRowHeader(bool show);
    /// Whether the column header band is shown.
    bool showColumnHeader() const { return m_showColumnHeader; }
    /// Shows or hides the column header band.
    void showColumnHeader(bool show);
    /// Whether the container made at the first store is sparse.
    bool sparseStorage() const { return m_sparseStorage; }
    /// The kind of container made at the first store; no effect once it exists.
    void sparseStorage(bool sparse) { m_sparseStorage = sparse; }
    /// The pane's font; the cell size and the header are measured again and the editor
    /// takes the same font.
    void font(std::shared_ptr<host::Font> font) override;
    /// The pane's font.
    std::shared_ptr<host::Font> font() const override { return CPScrollingPane::font(); }
    /// The base pane's colours, passed on to the editor.
    void backColor(host::Color c) override;
    /// The base pane's text colour setter, passed on to the editor.
    void foreColor(host::Color c) override;
    /// The background colour.
    host::Color backColor() const override { return CPScrollingPane::backColor(); }
    /// The text and grid colour.
    host::Color foreColor() const override { return CPScrollingPane::foreColor(); }
    /// The grid lines' colour: `foreColor`.
    host::Color gridColor() const { return foreColor(); }
    /// (row-header width, column-header height), measured when first needed after a change.
    host::Point headerExtent() const override;
    /// The letters of column n: A for 1, Z for 26, AA for 27, AAA for 703.
    static std::string headerLetterStringFor(std::int64_t n) { return TableHeaderNames::letters(n); }
    /// The area the selection outline may touch: right of and below the header bands.
    host::Rectangle highlightClipRect() const;
    /// The pane's extent rounded to whole cells, at most the content's, plus 2.
    host::Point suggestedSize() const override;

    // --- Cells ------------------------------------------------------------------------------------
    /// The value of a cell: empty text for a cell never stored.
    host::Value cellAt(host::Point cell) const;
    /// Stores a value (absent empties the cell); no repaint. HostError outside the grid.
    void cellAtPut(host::Point cell, host::Value value);
    /// The value at a row and column, each a number or a name; the column is resolved
    /// first. HostError "Need column names before indexing" (or row) when a name is used
    /// without names, and for a name that no row or column bears.
    host::Value atRowColumn(const host::Value& row, const host::Value& column) const;
    /// Stores at a row and column (resolved as `atRowColumn`); the selected cell's editor
    /// shows the new text without `textChanged`, another cell is repainted.
    void atRowColumnPut(const host::Value& row, const host::Value& column, host::Value value);
    /// The selected cell's value.
    host::Value selectedItem() const { return cellAt(selection()); }
    /// The container, or nullptr before the first store.
    const TableCells* cells() const { return m_cells ? &*m_cells : nullptr; }
    /// The text a cell shows for a value: a text as it is, absent as empty text, anything
    /// else by its printed form.
    static std::string displayText(const host::Value& value);

    // --- Selection, keys, focus -------------------------------------------------------------------
    /// The selected cell.
    host::Point selection() const;
    /// Moves the selection (any point, in the grid or not) and the editor; no event.
    void selection(host::Point cell);
    /// Frames the editor over the selected cell and loads its text (no `textChanged`).
    void updateSelection() override;
    /// Control with the arrows, Home and End moves the selection (with `commitSelection`
    /// and `select`); answers true for those keys, absent for the others.
    host::Value paneKeyInputWithKeys(int virtualKey, int keys) override;
    /// Moves the selection down the column and on to the next column's top (up and back
    /// with Shift held); nothing at the end. No event.
    void cr();
    /// The editor's `textChanged`: its text goes into the selected cell, then the table
    /// fires `textChanged`. Nothing while the selection lies outside the grid.
    void selectionChanged();
    /// Gives the focus to the editor unless it has it.
    void doSetFocus() override;
    /// Passes the focus on to the editor.
    void gettingFocus() override;
    /// Nothing: the table draws no focus frame.
    void losingFocus() override {}
    /// The editor, the table's child.
    const std::shared_ptr<CPChildEntryField>& textEditor() const { return m_textEditor; }
    /// True when the cell is shown whole (its closing grid line aside) in the scroll area.
    bool inVisibleBounds(host::Point cell) const;
    /// The grid test and `inVisibleBounds:`: the cells the mouse may select.
    bool inBounds(host::Point cell) const override;
    /// The editor's rectangle in the table: over the selected cell's text when it is shown
    /// and the window exists, else parked at (10000, 10000).
    host::Rectangle editorRectangle() const;

    // --- Mouse and scrolling ---------------------------------------------------------------------------
    /// Parks the editor while the mouse selects; it comes back over the selected cell after
    /// the click, accepted or vetoed.
    void button1Down(host::Point p) override;
    /// The scroll, then the editor follows its cell (or is parked).
    void scrollTopCorner(host::Point d) override;
    /// The layout, then the editor framed again.
    void reframe() override;
    /// Opens the window, then frames the editor over the selected cell with its text.
    void open() override;

    // --- Painting ----------------------------------------------------------------------------------
    /// Headers, grid, the areas outside the grid, the cells that meet `exposed`, the outline.
    void paintOn(host::Pen& pen, const host::Rectangle& exposed) override;

    // --- Builder ----------------------------------------------------------------------------------------
    /// "DXTableEditorEditor".
    std::optional<std::string> attributeEditorName() const override;
    /// Names first, then the counts, so that a row count other than the names' survives.
    void copySpecificsTo(CPSubPane& other) const override;
    /// The non-default settings, names before counts (see `copySpecificsTo`).
    void storeSpecificsOnIndentString(std::ostream& stream, const std::string& indent) const override;

protected:
    /// The class's table of operations by name (`classMethods`).
    const host::MethodTable& methods() const override { return classMethods(); }

private:
    void frameEditor();
    void loadEditor();
    host::Point calcHeaderExtent() const;
    host::Point resolve(const host::Value& row, const host::Value& column) const;
    void requireInGrid(host::Point cell) const;
    // The container, made at the first store as `sparseStorage` says then.
    TableCells& storage();
    void moveSelectionByKey(host::Point target);
    // Painting's parts, each limited to what `exposed` shows; `paintOn` sets the text state.
    void drawRowHeaderIn(host::Pen& pen, const host::Rectangle& exposed, const CellRange& a) const;
    void drawColumnHeaderIn(host::Pen& pen, const host::Rectangle& exposed, const CellRange& a) const;
    void drawGridIn(host::Pen& pen, const host::Rectangle& exposed, const CellRange& a) const;
    void drawExtraAreas(host::Pen& pen, const host::Rectangle& exposed) const;
    void drawCell(host::Pen& pen, host::Point cell, const host::Rectangle& exposed) const;
    void drawOutline(host::Pen& pen) const;
    // The rows and columns that meet `exposed` (headers included), limited to the grid.
    CellRange exposedCells(const host::Rectangle& exposed) const;

    int m_cellWidth = defaultCellWidth();
    bool m_sparseStorage = defaultSparseStorage();
    mutable std::optional<host::Point> m_headerExtent;
    bool m_showGrid = defaultShowGrid();
    bool m_showRowHeader = defaultShowRowHeader();
    bool m_showColumnHeader = defaultShowColumnHeader();
    std::optional<TableCells> m_cells;
    std::shared_ptr<CPChildEntryField> m_textEditor;
    TableHeaderNames m_columnHeader{TableHeaderNames::Axis::Column};
    TableHeaderNames m_rowHeader{TableHeaderNames::Axis::Row};
    bool m_mouseSelecting = false;
};

}  // namespace quorvel
