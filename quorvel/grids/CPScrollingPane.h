#pragma once

#include <optional>

#include "quorvel/foundation/CPSubPane.h"
#include "quorvel/foundation/CellGeometry.h"

namespace quorvel {

/// The base of the panes that show a grid of equal cells (the columnar list box and the table
/// editor). It owns the cell coordinates (cells (column, row) counted from 1, below and right
/// of a header band whose size the subclass supplies), the scroll position (`topCorner`, in
/// pixels), both window scroll bars, scrolling by line, page, thumb and wheel with the moved
/// pixels blitted and only the uncovered strip repainted, keeping a cell in view, mouse
/// selection with drag scrolling and the `commitSelection` veto, and the focus frame.
///
/// Painting. The subclass paints in `paintOn(pen, exposed)`: the pen is in the pane's
/// coordinates and clipped to `exposed`, and the subclass walks only `cellsToDraw` (derived
/// from the geometry, so the cost does not depend on the number of rows). The same routine
/// paints the live window and the builder's canvas. The highlighted cell (`shownCell`) and the
/// focus frame are part of that picture: highlighting a cell repaints it, so the frame is
/// drawn exactly once, whatever was scrolled or repainted before.
///
/// Scroll bars. The thumb positions of the host's bars are 16-bit, so both ranges are scaled
/// under 32767: a range of u units (rows, or pixels across) uses k = ceil(u / 32767) units per
/// position; a thumb in the upper half rounds toward the end, so position 0 shows the first
/// row and the last position the last row exactly.
class CPScrollingPane : public CPSubPane {
public:
    /// The largest range a scroll bar is given; larger ranges are scaled below it.
    static constexpr int MaxScrollRange = 32767;
    /// The lines one notch (120 units) of the mouse wheel scrolls.
    static constexpr int WheelLines = 3;

    CPScrollingPane();
    /// "CPScrollingPane": the class\'s name as the host and the builder know it.
    std::string className() const override { return "CPScrollingPane"; }
    /// The class's operations by name, based on its superclass's table.
    static host::MethodTable& classMethods();
    /// The base pane's events plus `doubleClickSelect`, `select` and `commitSelection`.
    static EventNames supportedEvents();

    // --- State ---------------------------------------------------------------------------
    /// The selected cell, or nullopt when none is.
    const std::optional<host::Point>& selectedCell() const { return m_selectedCell; }
    /// Sets the selected cell without repainting or events.
    void selectedCell(std::optional<host::Point> cell) { m_selectedCell = cell; }
    /// The fill colour of the header bands.
    host::Color headerColor() const { return m_headerColor; }
    /// Sets the header colour; repaints nothing.
    void headerColor(host::Color c) { m_headerColor = c; }
    /// The grid size in cells (columns, rows).
    host::Point totalCells() const { return m_totalCells; }
    /// Sets the grid size; negative counts become 0. Repaints nothing.
    void totalCells(host::Point cells) { m_totalCells = cells.max({0, 0}); }
    /// The size of every cell in pixels, each coordinate at least 1.
    host::Point cellSize() const { return m_cellSize; }
    /// Sets the cell size; sizes below 1 pixel become 1. Repaints nothing.
    void cellSize(host::Point size) { m_cellSize = size.max({1, 1}); }
    /// The builder's clip rectangle while the pane paints on its canvas, else nullopt.
    const std::optional<host::Rectangle>& tempClipRect() const { return m_tempClipRect; }
    /// The cell painted highlighted now (the selection, or the cell under the pointer while
    /// the mouse is held), or nullopt.
    const std::optional<host::Point>& shownCell() const { return m_shownCell; }

    // --- Geometry (pane coordinates) --------------------------------------------------------
    /// (width of the row-header band, height of the column-header band).
    virtual host::Point headerExtent() const = 0;
    /// The cell geometry of the current state.
    CellGeometry geometry() const;
    /// Content with headers: cells * size + header, saturated.
    virtual host::Point fullExtent() const;
    /// From `headerExtent` to the pane's bottom-right: where cells are shown.
    host::Rectangle scrollAreaRectangle() const;
    /// Below the column header: what moves when the pane scrolls vertically.
    host::Rectangle horizontalScrollAreaRectangle() const;
    /// Right of the row header: what moves when the pane scrolls horizontally.
    host::Rectangle verticalScrollAreaRectangle() const;
    /// The cell under a point (not limited to the grid).
    host::Point cellForPoint(host::Point p) const;
    /// The top-left pixel of a cell.
    virtual host::Point pointForCell(host::Point cell) const;
    /// The cell's rectangle one pixel wider and taller (covering its grid lines).
    virtual host::Rectangle rectForCell(host::Point cell) const;
    /// The first column and row at least partly visible.
    host::Point getTopCell() const;
    /// How many whole columns and rows the scroll area shows (0 for an area below zero).
    virtual host::Point fullyVisibleCells() const;
    /// How many columns and rows the scroll area shows at least in part.
    host::Point visibleCells() const;
    /// True when the cell lies in the grid.
    virtual bool inBounds(host::Point cell) const;
    /// The cell under a point, at most one cell beyond each visible edge.
    virtual host::Point boundedCellForPoint(host::Point p) const;
    /// The largest `topCorner` for a scroll area of the extent: the content less the area,
    /// in whole cells.
    virtual host::Point scrollLimitFor(host::Point areaExtent) const;
    /// (0, 0) with the largest allowed `topCorner` as extent.
    host::Rectangle scrollableRectangle() const;
    /// (0, 0) with the pane's extent.
    host::Rectangle visibleRectangle() const;
    /// The area being painted: the pen's clip box while painting, else the whole pane.
    host::Rectangle exposedRectangle() const;
    /// The cells of the grid that meet a rectangle of pane coordinates.
    CellRange cellsToDraw(const host::Rectangle& exposed) const;
    /// (0, 0) with the extent in which cells can be seen (the client area, bars excluded).
    host::Rectangle realRectangle() const;
    /// The width of a vertical scroll bar (system metric 2).
    static int scrollBarWidth();
    /// The height of a horizontal scroll bar (system metric 3).
    static int scrollBarHeight();
    /// The pane's rectangle (the builder's design rectangle while on its canvas).
    host::Rectangle dxDisplayRectangle() const { return rectangle(); }

    // --- Defaults and builder ----------------------------------------------------------------
    /// Child, visible, border and both scroll bars.
    int defaultStyle() const override;
    /// System colour COLOR_WINDOW.
    host::Color defaultBackColor() const override;
    /// A pane font made from the host's list-box font.
    std::shared_ptr<host::Font> defaultFont() const override;
    /// The base pane's middle colour; subclasses replace it.
    virtual host::Color defaultHeaderColor() const;
    /// `fullExtent`.
    host::Point defaultSize() const override { return fullExtent(); }
    /// ListBox and CPScrollingPane.
    Names mutationTypes() const override;
    /// CPScrollingPane.
    Names mutationExceptions() const override;

    // --- Hooks ---------------------------------------------------------------------------
    /// Whether dragging past an edge scrolls; false here.
    virtual bool dragScrolls() const { return false; }
    /// Called after a committed mouse selection; nothing here.
    virtual void updateSelection() {}
    /// Whether two cells count as different selections (whole points here).
    virtual bool cellDiffersFrom(const std::optional<host::Point>& a,
                                 const std::optional<host::Point>& b) const;
    /// Gives the pane the keyboard focus.
    virtual void doSetFocus() { setFocus(); }
    /// Paints the pane in its own coordinates into `exposed` (the pen is clipped to it).
    virtual void paintOn(host::Pen& pen, const host::Rectangle& exposed) = 0;
    /// Shows the cell highlighted (repaints it); nothing for nullopt.
    virtual void highlightCell(const std::optional<host::Point>& cell);
    /// Shows the cell plain again (repaints it) when it is the highlighted one.
    virtual void unHighlightCell(const std::optional<host::Point>& cell);

    // --- Scrolling -----------------------------------------------------------------------
    /// Scrolls by d pixels (positive brings earlier content into view), limited to
    /// `scrollableRectangle`; moves the pixels and repaints the uncovered strip at once.
    virtual void scrollTopCorner(host::Point d);
    /// `scrollTopCorner:` (v, 0).
    void scrollHorizontal(int v) { scrollTopCorner({v, 0}); }
    /// `scrollTopCorner:` (0, v).
    void scrollVertical(int v) { scrollTopCorner({0, v}); }
    /// One cell width.
    int amountToScrollLeft() const { return m_cellSize.x; }
    /// Minus one cell width.
    int amountToScrollRight() const { return -m_cellSize.x; }
    /// One cell height.
    int amountToScrollUp() const { return m_cellSize.y; }
    /// Minus one cell height.
    int amountToScrollDown() const { return -m_cellSize.y; }
    /// The scroll area's width less one cell, in whole cells, at least one cell.
    int amountToPageLeft() const;
    /// Minus `amountToPageLeft`.
    int amountToPageRight() const { return -amountToPageLeft(); }
    /// The scroll area's height less one cell, in whole cells, at least one cell.
    int amountToPageUp() const;
    /// Minus `amountToPageUp`.
    int amountToPageDown() const { return -amountToPageUp(); }
    /// Scrolls so that the cell is the top-left one (within the limits) and moves the thumbs.
    virtual void setTopCell(host::Point cell);
    /// Scrolls as little as needed to show the cell whole; nothing for nullopt.
    virtual void keepCellVisible(const std::optional<host::Point>& cell);
    /// `keepCellVisible:` of the selection while the window exists.
    virtual void keepSelectionVisible();
    /// The new first cell on one axis for showing v when lo..hi are shown.
    static int getClosestScrollPosWithin(int v, int lo, int hi);
    /// After a resize: scrolls back so that no empty space shows past the last cell.
    void scrollIfNecessary();
    /// Computes and sets both scroll-bar ranges (scaled under 32767); nothing without a window.
    void setScrollRanges();
    /// (maximum of the horizontal range, maximum of the vertical range) as set on the window.
    host::Point getScrollRanges() const;
    /// Places the horizontal thumb to match `topCorner`.
    void updateHorizontalSlider();
    /// Places the vertical thumb to match `topCorner` (position 0 on an empty range).
    void updateVerticalSlider();
    /// Places the horizontal thumb at a position of the bar.
    void updateHorizontalSliderTo(int position);
    /// Ranges, then the scroll correction.
    void reframe() override;
    /// WM_HSCROLL: line, page and thumb codes; answers absent.
    virtual host::Value wmHScrollWith(host::WParam w, host::LParam l);
    /// WM_VSCROLL: line, page and thumb codes; answers absent.
    virtual host::Value wmVScrollWith(host::WParam w, host::LParam l);
    /// WM_MOUSEWHEEL: three rows per notch of 120 (signed high word); answers 0.
    virtual host::Value wmMousewheelWith(host::WParam w, host::LParam l);

    // --- Mouse, focus, painting --------------------------------------------------------------
    /// Tracks the cell under the pointer until release (dragging past an edge scrolls when
    /// `dragScrolls`), then fires `commitSelection`; unless it answers false the cell
    /// becomes the selection and `select` fires.
    void button1Down(host::Point p) override;
    /// `doSetFocus`, then `doubleClickSelect`.
    void button1DoubleClick(host::Point p) override;
    /// Shows the focus frame on the highlighted cell.
    void gettingFocus() override;
    /// Removes the focus frame.
    void losingFocus() override;
    /// Repaints the highlighted cell with its focus frame (drawn while the pane has the focus).
    virtual void showFocus();
    /// Repaints the highlighted cell (the frame goes once the focus has gone).
    virtual void hideFocus();
    /// Repaints a cell, with the focus frame when it is the highlighted one and focused.
    virtual void showFocusInCell(const std::optional<host::Point>& cell);
    /// The rectangle the focus frame of a cell is drawn on: its row from the cell's left edge
    /// to the end of the content or of the pane.
    virtual host::Rectangle focusRectForCell(host::Point cell) const;
    /// Draws the focus frame on the highlighted cell when the pane has the focus (part of
    /// painting, called by `paintOn`).
    void paintFocusFrame(host::Pen& pen);
    /// Paints the exposed part of the live window.
    void display() override;
    /// Paints the pane on the builder's canvas inside r exactly as the live pane of r's size
    /// shows, framed in black, nothing outside r or `clip`.
    void displayWithInRectClipRect(host::Pen& pen, const host::Rectangle& r,
                                   const host::Rectangle& clip) override;

protected:
    /// The class's table of operations by name (`classMethods`).
    const host::MethodTable& methods() const override { return classMethods(); }
    /// Repaints a rectangle of the pane now (nothing without a window).
    void repaintNow(const host::Rectangle& r);
    /// True when the commitSelection handlers accept the change (anything but false).
    bool commitAccepted();
    /// The pixels one thumb position rounds to across: a cell width here.
    virtual int thumbStepAcross() const { return m_cellSize.x; }

private:
    // The number of units per thumb position for a range of `units`.
    static int scaleFor(std::int64_t units);
    // The scroll bars the pane's style asks for (WS_HSCROLL, WS_VSCROLL), taken when the
    // window was made: the host clears a bit while its bar has no range.
    int barStyle() const;
    // The extent the bars and the client share (the client plus the bars shown now).
    host::Point outerExtent() const;
    void thumbTo(int bar, std::int64_t units, int scroll);
    void vScrollThumb(int position);
    void hScrollThumb(int position);
    // Whether a point lies past an edge of the shown cells (drag scrolling's part).
    bool beyondEdge(host::Point p) const;

    std::optional<host::Point> m_selectedCell;
    host::Color m_headerColor = 0;
    host::Point m_totalCells;
    host::Point m_cellSize{1, 1};
    std::optional<host::Rectangle> m_tempClipRect;
    std::optional<host::Point> m_shownCell;
    mutable std::optional<int> m_barsAtOpen;
    bool m_settingRanges = false;
    bool m_losingFocus = false;
    int m_wheelRest = 0;
};

}  // namespace quorvel
