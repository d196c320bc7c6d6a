#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorvel::host {

// The numbers of a single-selection list box, apart from its window: the items (a text and a
// 32-bit datum each), the selected item, the caret (the item that shows the focus) and the
// top item, with the answers the list box messages give for bad indices (ListBox::LB_ERR).
// Indices are 0-based. A `page` is the number of items fully on view, at least 1.
class ListBoxModel {
public:
    static constexpr int None = -1;
    // Beyond it an insertion answers LB_ERRSPACE, so indices always fit in an int.
    static constexpr int MaxCount = 0x7FFFFFF0;

    struct Item {
        std::string text;
        std::int32_t data = 0;
    };

    /// The number of items.
    int count() const { return static_cast<int>(m_items.size()); }
    /// The item at `index`; nullptr outside 0..count-1.
    const Item* item(int index) const;
    /// The item at `index` to change; nullptr outside 0..count-1.
    Item* item(int index);
    /// Inserts before `index` (-1 appends) and answers the item's index; -1 for an index
    /// beyond the count, -2 when the list is full. The selection and the caret follow
    /// their items.
    int insert(int index, Item item);
    /// Removes the item; answers the count left, or -1 for a bad index.
    int remove(int index);
    /// Removes every item; nothing is selected and the top and caret go back to 0.
    void reset();

    /// The selected item, or None.
    int selected() const { return m_selected; }
    /// Selects `index` (None deselects) and puts the caret there; false for an index outside
    /// the items (nothing changes).
    bool select(int index);
    /// The item that shows the focus: the selection's, or 0 before anything was selected.
    int caret() const { return m_caret; }

    /// The first item on view.
    int top() const { return m_top; }
    /// The largest top index that still fills a page.
    int maxTop(int page) const;
    /// Sets the top index, clamped to 0..maxTop(page); answers the index set.
    int setTop(int index, int page);
    /// The top index that puts `index` fully on view with the least scrolling.
    int topToShow(int index, int page) const;

    /// The item a navigation key leads to from the caret (virtual keys Up, Down, Page Up,
    /// Page Down, Home, End), clamped to the items; None for another key or an empty list.
    int keyTarget(int virtualKey, int page) const;

private:
    std::vector<Item> m_items;
    int m_selected = None;
    int m_caret = 0;
    int m_top = 0;
};

}  // namespace quorvel::host
