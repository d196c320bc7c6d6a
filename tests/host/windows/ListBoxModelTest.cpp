// The list box's numbers without a window: the selection and caret following their items
// through insertions and removals, where each navigation key leads, and the top index that
// shows an item, with hostile numbers.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "quorvel/host/windows/ListBoxModel.h"
#include "quorvel/host/windows/WindowConstants.h"

using namespace quorvel::host;

namespace {

// Appends `count` items through index -1, each with its position as data, then selects `selected`
// (None by default). A test can therefore tell which item moved by its data.
ListBoxModel withItems(int count, int selected = ListBoxModel::None) {
    ListBoxModel m;
    for (int i = 0; i < count; ++i) m.insert(-1, {"", i});
    m.select(selected);
    return m;
}

// Six items with item 3 selected. An insertion at or before 3 shifts the selection and caret to 4,
// while a later insertion or an append leaves them at 3. Removing the selected item leaves no
// selection but keeps the caret at 3.
TEST(ListBoxModelTest, TheSelectionFollowsItsItemThroughInsertionsAndRemovals) {
    struct Case { const char* name; bool insert; int at; int selected; int caret; };
    const std::vector<Case> cases = {
        {"insert before", true, 1, 4, 4},
        {"insert at it", true, 3, 4, 4},
        {"insert after", true, 4, 3, 3},
        {"append", true, -1, 3, 3},
        {"remove before", false, 0, 2, 2},
        {"remove it", false, 3, ListBoxModel::None, 3},
        {"remove after", false, 4, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListBoxModel m = withItems(6, 3);
        if (c.insert) {
            EXPECT_GE(m.insert(c.at, {"new", 99}), 0);
        } else {
            EXPECT_GE(m.remove(c.at), 0);
        }
        EXPECT_EQ(m.selected(), c.selected);
        EXPECT_EQ(m.caret(), c.caret);
        if (c.selected != ListBoxModel::None) {
            // The data check confirms the selection still names the original item and not merely
            // the same number.
            EXPECT_EQ(m.item(c.selected)->data, 3);
        }
    }
}

// Each bad index fails to select, answers -1 to remove, and finds no item. Inserting at 4 in a
// list of 3 also fails. Afterwards the count and the selection are unchanged.
TEST(ListBoxModelTest, BadIndicesChangeNothing) {
    ListBoxModel m = withItems(3, 1);
    for (int bad : {3, -2, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(m.select(bad));
        EXPECT_EQ(m.remove(bad), -1);
        EXPECT_EQ(m.item(bad), nullptr);
    }
    EXPECT_EQ(m.insert(4, {}), -1);
    EXPECT_EQ(m.count(), 3);
    EXPECT_EQ(m.selected(), 1);
}

// With a page of 5, Page Up and Page Down move 4 (for example, 10 to 6 and 10 to 14). A one-item
// page still moves one. Moves stop at 0 and 19, Down with nothing selected goes to 0, and an
// unhandled key or an empty list answers None.
TEST(ListBoxModelTest, EachKeyLeadsWithinTheItems) {
    constexpr int Page = 5;
    struct Case { const char* name; int from; int key; int page; int to; };
    const std::vector<Case> cases = {
        {"up", 10, VK_UP, Page, 9},
        {"down", 10, VK_DOWN, Page, 11},
        {"page up: a page less one", 10, VK_PRIOR, Page, 6},
        {"page down", 10, VK_NEXT, Page, 14},
        {"page down of a one-item page", 10, VK_NEXT, 1, 11},
        {"home", 10, VK_HOME, Page, 0},
        {"end", 10, VK_END, Page, 19},
        {"up at the top", 0, VK_UP, Page, 0},
        {"page down at the bottom", 18, VK_NEXT, Page, 19},
        {"down with nothing selected takes the caret", ListBoxModel::None, VK_DOWN, Page, 0},
        {"another key", 10, VK_LEFT, Page, ListBoxModel::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(withItems(20, c.from).keyTarget(c.key, c.page), c.to);
    }
    EXPECT_EQ(withItems(0).keyTarget(VK_DOWN, Page), ListBoxModel::None);
}

// The top is set to 10 with a page of 5, so 10 to 14 are on view. Items on view keep top 10, 3
// scrolls up to 3, and 16 scrolls down to 12 (16 - 5 + 1). Extreme values clamp to 0 and to maxTop
// 15 (20 - 5). With 3 items, maxTop is 0.
TEST(ListBoxModelTest, TheTopIndexShowsAnItemWithTheLeastScrolling) {
    constexpr int Page = 5;
    struct Case { int index; int top; };
    ListBoxModel m = withItems(20);
    m.setTop(10, Page);
    for (Case c : {Case{3, 3}, Case{12, 10}, Case{14, 10}, Case{16, 12}, Case{INT_MAX, 15},
                   Case{INT_MIN, 0}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(m.topToShow(c.index, Page), c.top);
    }
    EXPECT_EQ(m.setTop(INT_MAX, Page), 15);
    EXPECT_EQ(m.setTop(INT_MIN, INT_MIN), 0);
    EXPECT_EQ(withItems(3).maxTop(Page), 0);
}

}  // namespace
