// The in-place cell editor: made out of sight, wanting every key, Tab and Shift+Tab to the
// tab stops beside its table, and the navigation keys offered to the table first.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GridTestKit.h"
#include "kit/HostAccess.h"
#include "quorvel/foundation/CPSubPane.h"
#include "quorvel/foundation/QuorvelLibrary.h"
#include "quorvel/grids/CPChildEntryField.h"
#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/windows/MainWindow.h"

using namespace quorvel;
using namespace quorvel::host;
using quorvel::testing::pressKey;

namespace {

// Stands in for the table editor: hands the focus to its editor, records the keys offered
// to its own key handler and takes them or declines them as told.
class Grid : public CPSubPane {
public:
    // The editor loses its border before it is added, and it is the grid's only child.
    Grid() {
        editor = std::make_shared<CPChildEntryField>();
        editor->style(editor->frameStyle() & ~WS_BORDER);
        addSubpane(editor);
    }
    // Focus given to the grid goes on to its editor, which is why focusedSibling counts the editor
    // as the grid.
    void gettingFocus() override { editor->setFocus(); }
    // Each offered key is recorded with its modifier flags. Answering true takes the key;
    // answering absent declines it and leaves it to the editor.
    Value paneKeyInputWithKeys(int key, int keys) override {
        offered.emplace_back(key, keys);
        return takesKeys ? Value(true) : Value();
    }
    std::shared_ptr<CPChildEntryField> editor;
    std::vector<std::pair<int, int>> offered;
    bool takesKeys = false;
};

// A sibling of the grid, as a tab stop or not, disabled or hidden.
struct Sibling {
    // The defaults describe a visible, enabled tab stop that is not the grid.
    bool isGrid = false;
    bool tabStop = true;
    bool disabled = false;
    bool hidden = false;
};

class CPChildEntryFieldTest : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    void TearDown() override {
        window->close();
        quorvel::testing::HostAccess::freshHost();
    }
    // Closes the window of an earlier case before the host is replaced, loads the library again
    // and makes a new window that is not yet open. panes and grid are cleared so that build starts
    // empty.
    void fresh() {
        if (window) window->close();
        quorvel::testing::HostAccess::freshHost();
        QuorvelLibrary::load();
        window = std::make_shared<MainWindow>();
        window->frame(Rectangle(0, 0, 300, 200));
        panes.clear();
        grid.reset();
    }
    // Opens the siblings in order (the first is the first in the tab order).
    void build(const std::vector<Sibling>& siblings) {
        // Panes are 30 high and placed 32 apart, one below the other.
        int y = 0;
        for (const Sibling& s : siblings) {
            std::shared_ptr<CPSubPane> pane = s.isGrid ? std::make_shared<Grid>() : std::make_shared<CPSubPane>();
            if (s.isGrid) grid = std::static_pointer_cast<Grid>(pane);
            // A hidden sibling lacks WS_VISIBLE, and the grid gets WS_TABSTOP whatever its tabStop
            // says.
            pane->style(WS_CHILD | (s.hidden ? 0 : WS_VISIBLE) | ((s.tabStop || s.isGrid) ? WS_TABSTOP : 0));
            pane->framingBlock(Rectangle(0, y, 200, y + 30));
            y += 32;
            window->addSubpane(pane);
            panes.push_back(pane);
        }
        // Siblings are disabled only after the window opens, and the notifier then runs the queued
        // work before any key is pressed.
        window->open();
        for (std::size_t i = 0; i < siblings.size(); ++i)
            if (siblings[i].disabled) panes[i]->disable();
        Notifier::run();
    }
    // The index of the sibling holding the focus (the grid's editor counts as the grid), or -1.
    int focusedSibling() const {
        for (std::size_t i = 0; i < panes.size(); ++i)
            if (panes[i]->haveFocus() || (panes[i] == grid && grid->editor->haveFocus()))
                return static_cast<int>(i);
        // -1 when neither a sibling nor the grid's editor holds the focus.
        return -1;
    }

    std::shared_ptr<MainWindow> window;
    std::vector<std::shared_ptr<CPSubPane>> panes;
    std::shared_ptr<Grid> grid;
};

TEST_F(CPChildEntryFieldTest, IsMadeOutOfSightWithoutSizeInTheParentsFont) {
    auto font = Font::fixed(7, 12, 2);
    window->curFont(font);
    // A single grid pane, whose editor was added in its constructor.
    build({{.isGrid = true}});
    CPChildEntryField& editor = *grid->editor;
    ASSERT_TRUE(editor.isHandleOk());
    // The editor's client origin sits ParkedAt pixels right of and below the grid's.
    EXPECT_EQ(editor.clientToScreen(Point()) - grid->clientToScreen(Point()),
              Point(CPChildEntryField::ParkedAt, CPChildEntryField::ParkedAt));
    EXPECT_EQ(editor.extent(), Point());
    // DLGC_WANTALLKEYS asks the dialog manager to pass Tab and every other key to the editor.
    EXPECT_EQ(editor.sendMessage(WM_GETDLGCODE), DLGC_WANTALLKEYS);
    EXPECT_EQ(editor.curFont(), grid->font());
}

TEST_F(CPChildEntryFieldTest, TabAndShiftTabGoToTheTabStopsBesideTheTable) {
    const Sibling plain{.tabStop = false};
    const Sibling stop{};
    const Sibling table{.isGrid = true};
    struct Case {
        const char* name;
        std::vector<Sibling> siblings;
        bool shift;
        int expected;
    };
    // The focus starts in the editor. With {stop, stop, table} going backwards it lands on index
    // 1, the nearer stop. With {stop, table, plain} going forwards it wraps past the plain pane to
    // index 0. Where the grid is the only tab stop, the focus comes back to it.
    const std::vector<Case> cases = {
        {"only tab stop: back to the table", {plain, table, plain}, false, 1},
        {"only tab stop, backwards", {plain, table, plain}, true, 1},
        {"two before, backwards: the nearer", {stop, stop, table}, true, 1},
        {"next one", {table, stop, stop}, false, 1},
        {"wraps to the first", {stop, table, plain}, false, 0},
        {"wraps to the last, backwards", {table, plain, stop}, true, 2},
        {"skips a disabled one", {table, {.disabled = true}, stop}, false, 2},
        {"skips one without tab stop", {table, plain, stop}, false, 2},
        {"skips a hidden one", {table, {.hidden = true}, stop}, false, 2},
        {"skips a hidden one backwards", {stop, {.hidden = true}, table}, true, 0},
    };
    for (const Case& c : cases) {
        // Each case starts over, because build adds to whatever window fresh made.
        fresh();
        build(c.siblings);
        grid->editor->setFocus();
        pressKey(VK_TAB, c.shift ? VK_SHIFT : 0);
        EXPECT_EQ(focusedSibling(), c.expected) << c.name;
        // Landing on the grid means the editor itself holds the focus, not only the grid pane.
        if (c.siblings[c.expected].isGrid) {
            EXPECT_TRUE(grid->editor->haveFocus()) << c.name;
        }
    }
}

// Keys the table declines stay the field's: plain arrows move the caret.
TEST_F(CPChildEntryFieldTest, NavigationKeysAreOfferedToTheTableWithTheirModifiers) {
    struct Case {
        int key;
        int modifier;
        bool tableTakes;
        std::vector<std::pair<int, int>> offered;
        int caret;
        int anchor;
    };
    // Each case starts from "abcd" with caret and anchor at 2. A declined Left moves the caret to
    // 1. A declined Shift+Home selects back to 0 and leaves the anchor at 2. Keys the table takes
    // leave the caret at 2. Ctrl+PageDown and Delete are never offered, and VK_CONTROL and
    // VK_SHIFT arrive as ControlKey and ShiftKey.
    const std::vector<Case> cases = {
        {VK_LEFT, 0, false, {{VK_LEFT, 0}}, 1, 1},
        {VK_LEFT, VK_CONTROL, true, {{VK_LEFT, ControlKey}}, 2, 2},
        {VK_RIGHT, 0, true, {{VK_RIGHT, 0}}, 2, 2},
        {VK_UP, VK_CONTROL, true, {{VK_UP, ControlKey}}, 2, 2},
        {VK_DOWN, VK_SHIFT, false, {{VK_DOWN, ShiftKey}}, 2, 2},
        {VK_HOME, VK_SHIFT, false, {{VK_HOME, ShiftKey}}, 0, 2},
        {VK_END, VK_CONTROL, true, {{VK_END, ControlKey}}, 2, 2},
        {VK_NEXT, VK_CONTROL, true, {}, 2, 2},
        {VK_DELETE, 0, true, {}, 2, 2},
    };
    build({{.isGrid = true}});
    for (const Case& c : cases) {
        grid->editor->setContents("abcd");
        grid->editor->setFocus();
        grid->editor->setSelectionFromTo(2, 2);
        grid->offered.clear();
        grid->takesKeys = c.tableTakes;
        pressKey(c.key, c.modifier);
        EXPECT_EQ(grid->offered, c.offered) << "key " << c.key << " with " << c.modifier;
        EXPECT_EQ(grid->editor->buffer().caret(), c.caret) << "key " << c.key;
        EXPECT_EQ(grid->editor->buffer().anchor(), c.anchor) << "key " << c.key;
    }
}

TEST_F(CPChildEntryFieldTest, TabStopSearchOnAWindowWithoutHandleAnswersItself) {
    CPSubPane unopened;
    // Without a window handle there are no siblings to search, so both directions answer the pane
    // itself.
    EXPECT_EQ(CPChildEntryField::nextDialogCtlAfter(unopened), &unopened);
    EXPECT_EQ(CPChildEntryField::nextDialogCtlBefore(unopened), &unopened);
}

}  // namespace
