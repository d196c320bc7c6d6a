#pragma once

#include <memory>
#include <vector>

#include "quorvel/foundation/CPSubPane.h"
#include "quorvel/foundation/CellGeometry.h"

namespace quorvel::host {
class Bitmap;
}

namespace quorvel {

/// A palette of choices: a grid of equal raised cells, each holding a text, a bitmap or a
/// colour, of which one is selected. The user picks a cell with the mouse (the highlight
/// follows the pointer while the button is held; `select` fires on release over a cell) or
/// with the arrow keys, Home and End (`select`); a double click on a cell selects it and fires
/// `doubleClickSelect`.
///
/// Cells are points (column, row) counted from 1. The cell extent is the pane's extent
/// divided by the grid size, rounded down; pixels beyond the last whole column and row belong
/// to no cell. An item is absent (empty cell), a bitmap, an integer (a colour value) or
/// anything else, shown as text; the kind is decided when the cell is drawn.
class CPValueSet : public CPSubPane {
public:
    /// The items of one column, top to bottom.
    using Column = std::vector<host::Value>;
    /// The items of every column, left to right.
    using Cells = std::vector<Column>;

    CPValueSet();
    /// "CPValueSet": the class's name as the host and the builder know it.
    std::string className() const override { return "CPValueSet"; }
    /// The class's operations by name (its settings for the builder text), based on its
    /// superclass's table.
    static host::MethodTable& classMethods();
    /// The base pane's events, `select` and `doubleClickSelect`.
    static EventNames supportedEvents();

    // --- Grid and items (none repaints) ------------------------------------------------------
    /// A new empty grid of the size; the selection goes back to (1, 1). HostError
    /// "Invalid value set size" unless both numbers are at least 1 and the grid has at most
    /// 2^20 cells.
    void rowsColumns(int rows, int columns);
    /// The grid's size: columns in x, rows in y.
    host::Point columnsRows() const { return m_columnsRows; }
    /// A grid of the new size keeping the items of the cells that lie in both; selects (1, 1).
    void columnsRows(host::Point size);
    /// The items, column by column.
    const Cells& cells() const { return m_cells; }
    /// Replaces the items; HostError "Cells do not match the value set size" unless the array
    /// has the grid's columns, each with the grid's rows.
    void cells(Cells items);
    /// HostError "Cell outside the value set" for a cell outside the grid.
    const host::Value& cellAt(host::Point cell) const;
    /// Puts the item in the cell; HostError "Cell outside the value set" for a cell outside the
    /// grid. No repaint.
    void cellAtPut(host::Point cell, host::Value item);
    /// Item, then row, then column; they differ only in name.
    void textItemRowColumn(host::Value item, int row, int column);
    /// Puts a bitmap item in the cell at row and column (as `textItemRowColumn`).
    void bitmapItemRowColumn(host::Value item, int row, int column);
    /// Puts a colour item in the cell at row and column (as `textItemRowColumn`).
    void colorItemRowColumn(host::Value item, int row, int column);
    /// Puts an RGB colour item in the cell at row and column (as `textItemRowColumn`).
    void rgbItemRowColumn(host::Value item, int row, int column);
    /// Never made: the grid is always drawn directly.
    const std::shared_ptr<host::Bitmap>& bitmap() const { return m_bitmap; }

    // --- Selection ---------------------------------------------------------------------------
    /// The selected cell (column, row), counted from 1.
    host::Point selection() const { return m_selection; }
    /// Moves the highlight (when the window exists) and stores the cell; no event.
    void selection(host::Point cell);
    /// The item of the selected cell; absent when the selection lies outside the grid.
    host::Value selectedItem() const;
    /// The cell under a point; (0, 0) while the cells have no width or height.
    host::Point cellForPoint(host::Point p) const;
    /// The cell's rectangle in the pane: the pane divided evenly into the grid's cells.
    host::Rectangle rectForCell(host::Point cell) const;
    /// Whether the cell lies in the grid (column and row from 1 to the grid's size).
    bool inBounds(host::Point cell) const;
    /// The extent of one cell: the pane's extent divided by the grid's size, rounded down.
    host::Point cellExtent() const;

    // --- Drawing -------------------------------------------------------------------------
    void displayWithInRect(host::Pen& pen, const host::Rectangle& box) override;
    void displayWithInRectClipRect(host::Pen& pen, const host::Rectangle& box,
                                   const host::Rectangle& clip) override;
    /// Draws the cells with `origin` as the pane's top-left corner.
    void drawOnAt(host::Pen& pen, host::Point origin);
    /// Frames, colours and texts first, every bitmap after them; all within `clip`.
    void drawOnAtClipRect(host::Pen& pen, host::Point origin, const host::Rectangle& clip);
    /// Colour cells get an outline inset by 4, the others are inverted inset by 1; with the
    /// focus the cell also gets the focus mark. Cells outside the grid are left alone.
    void highlightCell(host::Point cell);
    /// Removes the highlight and the focus mark from the cell (redrawing it); nothing outside
    /// the grid.
    void unHighlightCell(host::Point cell);
    /// The inverting focus mark inset by 4 (drawn twice it is gone); with `checkFocus` only
    /// while the pane has the focus.
    void drawFocusOnCheckFocus(host::Point cell, bool checkFocus);
    void gettingFocus() override;
    void losingFocus() override;
    /// The hook for a cached image of the grid; it makes none.
    void cacheBitmap() {}
    void reframe() override;
    /// Sets the foreground colour (no repaint).
    void foreColor(host::Color c) override;
    /// Sets the background colour (no repaint).
    void backColor(host::Color c) override;
    using CPSubPane::foreColor;
    using CPSubPane::backColor;

    // --- Input ---------------------------------------------------------------------------
    /// Takes the focus and tracks the pointer over the cells while the button is held; a
    /// release on a cell selects it and fires `select`, a release off the grid keeps the
    /// selection.
    void button1Down(host::Point p) override;
    /// Selects the cell under the point and fires `doubleClickSelect`; a double click on the
    /// strips that belong to no cell is ignored.
    void button1DoubleClick(host::Point p) override;
    host::Value paneKeyInputWithKeys(int virtualKey, int keys) override;

    // --- Builder protocol ----------------------------------------------------------------------
    std::optional<std::string> attributeEditorName() const override { return "DXValueSetEditor"; }
    bool usesFont() const override { return false; }
    void copySpecificsTo(CPSubPane& other) const override;
    /// The size always, then one line per filled cell whose item can be written.
    void storeSpecificsOnIndentString(std::ostream& stream, const std::string& indent) const override;

protected:
    /// The class's table of operations by name (`classMethods`).
    const host::MethodTable& methods() const override { return classMethods(); }

private:
    static Cells emptyCells(host::Point size);
    const host::Value& itemAt(host::Point cell) const;
    void drawCellFrame(host::Pen& pen, const host::Rectangle& cell);
    void drawItem(host::Pen& pen, const host::Value& item, const host::Rectangle& cell);
    // The geometry of the equal cells (no header, no scrolling).
    CellGeometry geometry() const;
    // Visits the cells column by column, top to bottom, with their rectangles in the pane:
    // all of them, or those of a range.
    template <typename Visit>
    void forEachCell(Visit visit) const;
    template <typename Visit>
    void forEachCellIn(const CellRange& range, Visit visit) const;
    /// The cells whose rectangles (in the pane) meet `area`.
    CellRange cellsMeeting(const host::Rectangle& area) const;
    /// Moves the highlight with the pointer until the buttons are up; answers the cell it was
    /// released on, (0, 0) off the grid.
    host::Point trackPointer();
    /// The cell a key names, or nullopt for keys that name none and arrows that point off the
    /// grid.
    std::optional<host::Point> keyTarget(int virtualKey) const;

    Cells m_cells;
    host::Point m_columnsRows{2, 2};
    std::shared_ptr<host::Bitmap> m_bitmap;
    host::Point m_selection{1, 1};
    /// True while button1Down tracks the mouse.
    bool m_trackingMouse = false;
};

}  // namespace quorvel
