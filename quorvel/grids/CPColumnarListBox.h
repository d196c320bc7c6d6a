#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "quorvel/grids/CPCLBField.h"
#include "quorvel/grids/CPContainerRows.h"
#include "quorvel/grids/CPListColumn.h"
#include "quorvel/grids/CPRowSource.h"
#include "quorvel/grids/CPScrollingPane.h"

namespace quorvel {

/// A single-selection list whose rows are host objects or rows of the application's own C++
/// container, with one column per field (CPCLBField) under a header band. Each column shows
/// the value its field's operation answers for the row: text, any other value by its printed
/// form, or a bitmap. The selected cell is always (1, row); the grid's 50-pixel columns only
/// set the horizontal scroll step.
///
///     listBox->rows(items, {                                  // a std::vector<Item>
///         CPListColumn<Item>("Name", "name", [](const Item& i) { return i.name; }),
///         CPListColumn<Item>("Value", "value", &Item::value).right(),
///     });
///
///     listBox->fields({CPCLBField::make("Name", "name")});    // or host objects answering
///     listBox->contents(Value::orderedCollection(objects));   // the fields' selectors
///
/// Keys: Up, Down, Home, End, Page Up, Page Down select (with `commitSelection`, which may
/// veto, and `select`); Left and Right scroll sideways; a letter selects the next row whose
/// first column begins with it (type-ahead, `select` only). Rows are read as they are when
/// painted, so a caller's list that shrank never reads past its end.
class CPColumnarListBox : public CPScrollingPane {
public:
    /// The width of the grid's scroll columns.
    static constexpr int ScrollColumnWidth = 50;
    /// Added to the tallest header to give the header band's height.
    static constexpr int HeaderMargin = 5;

    CPColumnarListBox();
    /// "CPColumnarListBox": the class\'s name as the host and the builder know it.
    std::string className() const override { return "CPColumnarListBox"; }
    /// The class's operations by name, based on its superclass's table.
    static host::MethodTable& classMethods();
    /// The scrolling pane's events plus `getFields`.
    static EventNames supportedEvents();

    // --- Contents and columns -------------------------------------------------------------
    /// The host list of row objects, or absent while the rows come from a C++ container.
    const host::Value& contents() const { return m_objects; }
    /// Shows the items of a host list (absent or not a list: no rows); clears the selection.
    void contents(const host::Value& list);
    /// Sets the rows and the fields together.
    void contentsFields(const host::Value& list, std::vector<std::shared_ptr<CPCLBField>> fields);
    /// Shows the rows of the application's vector through the accessors registered for Row
    /// (CPRowAccessors); the vector must outlive its use here. Clears the selection.
    template <typename Row>
    void rows(const std::vector<Row>& items) {
        rowSource(std::make_shared<CPContainerRows<Row>>(items), host::Value());
    }
    /// Refused at compile time: a temporary vector would be gone before the rows are painted.
    template <typename Row>
    void rows(std::vector<Row>&& items) = delete;
    /// Refused at compile time, as above.
    template <typename Row>
    void rows(std::vector<Row>&& items, const std::vector<CPListColumn<Row>>& columns) = delete;
    /// Shows the rows of the application's vector in the given columns (their accessors are
    /// registered for Row); the vector must outlive its use here. Clears the selection.
    template <typename Row>
    void rows(const std::vector<Row>& items, const std::vector<CPListColumn<Row>>& columns) {
        std::vector<std::shared_ptr<CPCLBField>> made;
        for (const auto& column : columns) made.push_back(column.field());
        m_fields = std::move(made);
        rows(items);
    }
    /// Shows rows from any source; clears the selection.
    void rowSource(std::shared_ptr<CPRowSource> source, host::Value objects = {});
    /// The rows' source.
    const CPRowSource& rowSource() const { return *m_rows; }
    /// The number of rows now.
    int rowCount() const;
    /// The columns, left to right.
    const std::vector<std::shared_ptr<CPCLBField>>& fields() const { return m_fields; }
    /// Sets the columns (null entries are dropped); the selection stays.
    void fields(std::vector<std::shared_ptr<CPCLBField>> fields);
    /// The font; the rows take its height and the fields are measured again.
    void font(std::shared_ptr<host::Font> font) override;
    using CPScrollingPane::font;
    /// Whether the header band shows.
    bool showHeader() const { return m_showHeader; }
    /// Shows or hides the header band; repaints nothing.
    void showHeader(bool show) { m_showHeader = show; }
    /// True.
    static bool defaultShowHeader() { return true; }
    /// Three fields "Field 1" to "Field 3", automatic, left, no selector.
    static std::vector<std::shared_ptr<CPCLBField>> defaultFields();
    /// Measures the fields: pixel widths (automatic ones from the header and every row),
    /// `totalFieldWidth`, `headerHeight`, the row height (grown by bitmaps), `totalCells`.
    void calcFieldSizes();
    /// The width of all fields with their margins.
    int totalFieldWidth() const { return m_totalFieldWidth; }
    /// The tallest header plus `HeaderMargin`.
    int headerHeight() const { return m_headerHeight; }
    /// The average character width of the font.
    int leftMargin() const;
    /// Three average character widths.
    int fieldMargin() const;

    // --- Selection and scrolling ------------------------------------------------------------
    /// The selected row's index (0 after selecting a row not in the list), or nullopt.
    std::optional<int> selection() const;
    /// Same as `selection`.
    std::optional<int> selectedIndex() const { return selection(); }
    /// The selected row object; absent without a selection, at index 0 or for C++ rows.
    host::Value selectedItem() const;
    /// The selected row of a C++ container shown with `rows`, or nullptr.
    template <typename Row>
    const Row* selectedRow() const {
        const auto* source = dynamic_cast<const CPContainerRows<Row>*>(m_rows.get());
        const auto index = selection();
        if (!source || !index || *index < 1 || std::size_t(*index) > source->size()) return nullptr;
        return &source->rows()[*index - 1];
    }
    /// Absent: no selection. An integer: that row, limited to 0 .. rows (0 selects nothing).
    /// Anything else: the row equal to it, or index 0. Scrolls the row into view; no event.
    void selection(const host::Value& v);
    /// The first row at least partly shown.
    int getTopIndex() const { return getTopCell().y; }
    /// Scrolls so that the row comes first and the content's left edge shows.
    void setTopIndex(int index) { setTopCell({1, index}); }
    /// Scrolls so that row cell.y comes first, with the content's left edge shown.
    void setTopCell(host::Point cell) override;
    /// Fires getContents keeping the first row shown.
    void restore();
    /// Fires getContents keeping the first row shown and the selection.
    void restoreSelected();
    /// Fires getContents keeping the first row shown, then selects the argument.
    void restoreSelected(const host::Value& selection);
    /// Repaints a row.
    void refreshIndex(int index);
    /// Repaints the selected row.
    void refreshSelection();
    /// The text type-ahead matches for a row: absent when there are no fields, the first
    /// field has no selector or its value is a bitmap; "" for an absent value.
    std::optional<std::string> searchNameForIndex(int index) const;

    // --- Geometry -------------------------------------------------------------------------
    /// (0, header height) while the header shows, else (0, 0).
    host::Point headerExtent() const override;
    /// (totalFieldWidth, rows * row height) + header.
    host::Point fullExtent() const override;
    /// The row's top-left pixel; the column is ignored.
    host::Point pointForCell(host::Point cell) const override;
    /// The whole row to the pane's right edge.
    host::Rectangle rectForCell(host::Point cell) const override;
    /// (1, row) for a point anywhere in a row's band, at most one row past an edge.
    host::Point boundedCellForPoint(host::Point p) const override;
    /// Rows are whole cells; across, nothing scrolls while the fields fit.
    host::Point scrollLimitFor(host::Point areaExtent) const override;
    /// Cells differ when their rows differ (or one is absent and the other not).
    bool cellDiffersFrom(const std::optional<host::Point>& a,
                         const std::optional<host::Point>& b) const override;
    /// True: dragging past the top or bottom scrolls.
    bool dragScrolls() const override { return true; }

    // --- Defaults, input, builder ---------------------------------------------------------------
    /// ClrWhite.
    host::Color defaultHeaderColor() const override;
    /// (fullExtent x, 100).
    host::Point defaultSize() const override;
    /// (fullExtent x, the height rounded to whole rows below the header).
    host::Point suggestedSize() const override;
    /// Fires getFields, then opens (which fires getContents).
    void open() override;
    /// Selects the row under the point first when it is not the selected one, then fires
    /// `doubleClickSelect`.
    void button1DoubleClick(host::Point p) override;
    /// The list's keys (see the class comment); Tab is declined (the base moves the focus).
    host::Value paneKeyInputWithKeys(int virtualKey, int keys) override;
    /// Type-ahead; answers absent.
    host::Value wmCharWith(host::WParam w, host::LParam l) override;
    /// Background, header and the exposed rows (the highlighted one in the highlight
    /// colours), then the focus frame.
    void paintOn(host::Pen& pen, const host::Rectangle& exposed) override;
    /// DXColumnarListBoxEditor.
    std::optional<std::string> attributeEditorName() const override {
        return "DXColumnarListBoxEditor";
    }
    /// Deep copies of the fields, the header colour and showHeader.
    void copySpecificsTo(CPSubPane& other) const override;
    /// headerColor: and showHeader: when not the defaults, then fields: always.
    void storeSpecificsOnIndentString(std::ostream& stream, const std::string& indent) const override;

protected:
    /// The class's table of operations by name (`classMethods`).
    const host::MethodTable& methods() const override { return classMethods(); }
    int thumbStepAcross() const override { return 1; }

private:
    // Resolves every field's reader once for the current rows.
    void resolveReaders();
    void rowsChanged();
    void measureAutoField(std::size_t column, CPCLBField& field);
    host::Value valueAt(std::size_t column, int row) const;
    void displayHeader(host::Pen& pen);
    void displayItemInRect(host::Pen& pen, int row, const host::Rectangle& r,
                           const host::Rectangle& exposed);
    // Selects a row by key or type-ahead: `commitSelection` first when asked.
    void selectByUser(int row, bool commit);
    std::optional<int> keyTarget(int virtualKey) const;
    int rowHeight() const { return cellSize().y; }

    host::Value m_objects;
    std::shared_ptr<CPRowSource> m_rows;
    std::vector<std::shared_ptr<CPCLBField>> m_fields;
    std::vector<CPRowSource::Reader> m_readers;
    bool m_showHeader = defaultShowHeader();
    int m_totalFieldWidth = 0;
    int m_headerHeight = 0;
};

}  // namespace quorvel
