/*
 * Tests of dialog keyboard handling in a scripted window system. Tab and Shift+Tab move between
 * tab stops, and the arrow keys move within a WS_GROUP group. A DLGC_ code stored in
 * DialogCodeWord lets a control keep keys for itself. Return, Escape and mnemonics reach the
 * dialog as BN_CLICKED commands. SpyMain records every command before passing it on to MainWindow,
 * and the fixture's six "Recorder" controls a to f have ids 100 to 105. GroupTest covers the same
 * group and tab rules for panes.
 */
#include "WindowFixture.h"

#include "quorvel/host/windows/DialogManager.h"

namespace quorvel::host::testing {
namespace {

class SpyMain : public MainWindow {
public:
    // Each call is recorded and then passed to MainWindow, so the dialog's normal handling still
    // runs.
    Value wmCommandWith(WParam w, LParam l) override {
        commands.push_back({w, l});
        return MainWindow::wmCommandWith(w, l);
    }
    std::vector<std::pair<WParam, LParam>> commands;
};

// A dialog with native controls a .. f in creation (tab) order.
class DialogManagerTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        dialog = std::make_shared<SpyMain>();
        dialog->frame(Rectangle(0, 0, 300, 100));
        dialog->open();
        // These styles give the groups {a, b, c}, {d, e} and {f}, with tab stops a, b, d, e and f.
        // The controls are 30 x 30 and sit 40 pixels apart from left to right.
        const int styles[] = {WS_TABSTOP | WS_GROUP, WS_TABSTOP, 0, WS_TABSTOP | WS_GROUP,
                              WS_TABSTOP, WS_TABSTOP | WS_GROUP};
        for (int i = 0; i < 6; ++i) {
            CreateParameters p;
            p.className = "Recorder";
            p.style = WS_CHILD | WS_VISIBLE | styles[i];
            p.rectangle = Rectangle::originExtent({10 + 40 * i, 10}, {30, 30});
            p.parent = dialog->handle();
            p.id = 100 + i;
            controls.push_back(ws().createWindow(p));
        }
        // Delivers the messages caused by creation, then empties the log so that the tests see
        // only what their own keys cause.
        Notifier::run();
        log().clear();
    }
    // Maps a control's letter to its handle: 'a' is the first control created.
    WindowHandle c(char name) const { return controls[static_cast<std::size_t>(name - 'a')]; }
    // Shift, when asked for, is held down around the key. run() then delivers the scripted input.
    void press(int key, bool shift = false) {
        if (shift) Notifier::script().keyDown(VK_SHIFT);
        Notifier::script().key(key);
        if (shift) Notifier::script().keyUp(VK_SHIFT);
        Notifier::run();
    }
    // Answers '?' when the focus is on none of the six controls.
    char focusName() const {
        for (std::size_t i = 0; i < controls.size(); ++i)
            if (controls[i] == ws().focus().focus()) return static_cast<char>('a' + i);
        return '?';
    }

    std::shared_ptr<SpyMain> dialog;
    std::vector<WindowHandle> controls;
};

// With e hidden, Tab from a visits b, skips c (not a tab stop), reaches d, skips e, reaches f, and
// wraps to a. The dialog consumes Tab, so a gets neither a Tab keydown nor a WM_CHAR.
TEST_F(DialogManagerTest, TabVisitsTheTabStopsInCreationOrderAndWraps) {
    ws().showWindow(c('e'), false);
    ws().focus().setFocus(c('a'));
    std::string visited;
    for (int i = 0; i < 4; ++i) {
        press(VK_TAB);
        visited += focusName();
    }
    EXPECT_EQ(visited, "bdfa") << "c is no tab stop, e is hidden";
    press(VK_TAB, true);
    EXPECT_EQ(focusName(), 'f');
    EXPECT_TRUE(messagesTo(c('a'), WM_CHAR).empty());
    for (const Message& m : messagesTo(c('a'), WM_KEYDOWN))
        EXPECT_NE(m.w, VK_TAB) << "the dialog manager takes the Tab key";
}

// DLGC_WANTTAB keeps the focus on a and delivers both the keydown and the tab character 9.
TEST_F(DialogManagerTest, AControlThatWantsTabGetsIt) {
    ws().setWindowLong(c('a'), DialogCodeWord, DLGC_WANTTAB);
    ws().focus().setFocus(c('a'));
    press(VK_TAB);
    EXPECT_EQ(focusName(), 'a');
    EXPECT_EQ(messagesTo(c('a'), WM_KEYDOWN).size(), 1u);
    EXPECT_EQ(messagesTo(c('a'), WM_CHAR).at(0).w, 9);
}

// Tabbing into a control with DLGC_HASSETSEL sends it EM_SETSEL with 0 and -1.
TEST_F(DialogManagerTest, TabSelectsTheTextOfAnEditControl) {
    ws().setWindowLong(c('b'), DialogCodeWord, DLGC_HASSETSEL);
    ws().focus().setFocus(c('a'));
    press(VK_TAB);
    auto selections = messagesTo(c('b'), EM_SETSEL);
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_EQ(selections[0].w, 0);
    EXPECT_EQ(selections[0].l, -1);
}

// Arrows cycle inside a group, including c, which is no tab stop. From c, Right wraps to a, and
// from a, Left and Up wrap to c. The group {d, e} alternates, and f is alone in its group, so it
// stays.
TEST_F(DialogManagerTest, ArrowsMoveWithinTheGroupIgnoringTabStops) {
    struct Case { char from; int key; char expected; };
    for (Case k : {Case{'a', VK_RIGHT, 'b'}, Case{'b', VK_DOWN, 'c'}, Case{'c', VK_RIGHT, 'a'},
                   Case{'a', VK_LEFT, 'c'}, Case{'a', VK_UP, 'c'}, Case{'d', VK_DOWN, 'e'},
                   Case{'e', VK_DOWN, 'd'}, Case{'f', VK_DOWN, 'f'}}) {
        ws().focus().setFocus(c(k.from));
        press(k.key);
        EXPECT_EQ(focusName(), k.expected) << k.from << " key " << k.key;
    }
    ws().enableWindow(c('b'), false);
    ws().focus().setFocus(c('a'));
    press(VK_RIGHT);
    EXPECT_EQ(focusName(), 'c') << "disabled windows are skipped";
}

// With DLGC_WANTARROWS, a keeps Right as its one keydown, yet Tab still moves the focus to b. With
// DLGC_WANTALLKEYS, b takes all four keys, including Return and Escape, and no command reaches the
// dialog.
TEST_F(DialogManagerTest, AControlThatWantsArrowsOrAllKeysGetsThem) {
    ws().setWindowLong(c('a'), DialogCodeWord, DLGC_WANTARROWS);
    ws().focus().setFocus(c('a'));
    press(VK_RIGHT);
    press(VK_TAB);
    EXPECT_EQ(focusName(), 'b');
    EXPECT_EQ(messagesTo(c('a'), WM_KEYDOWN).size(), 1u);

    ws().setWindowLong(c('b'), DialogCodeWord, DLGC_WANTALLKEYS);
    for (int key : {VK_TAB, VK_RETURN, VK_ESCAPE, VK_DOWN}) press(key);
    EXPECT_EQ(focusName(), 'b');
    EXPECT_EQ(messagesTo(c('b'), WM_KEYDOWN).size(), 4u);
    EXPECT_TRUE(dialog->commands.empty());
}

// Return sends IDOK with lParam 0 even without a matching button, and Escape sends IDCANCEL. A
// focused control with DLGC_UNDEFPUSHBUTTON is pressed itself instead, with its id 103 and its own
// handle.
TEST_F(DialogManagerTest, ReturnAndEscapePressTheDialogsButtons) {
    ws().focus().setFocus(c('a'));
    press(VK_RETURN);
    press(VK_ESCAPE);
    ASSERT_EQ(dialog->commands.size(), 2u);
    EXPECT_EQ(dialog->commands[0], std::make_pair(WParam{makeLong(IDOK, BN_CLICKED)}, LParam{0}))
        << "IDOK even without such a button";
    EXPECT_EQ(dialog->commands[1].first, makeLong(IDCANCEL, BN_CLICKED));

    ws().setWindowLong(c('d'), DialogCodeWord, DLGC_UNDEFPUSHBUTTON);
    ws().focus().setFocus(c('d'));
    press(VK_RETURN);
    EXPECT_EQ(dialog->commands.back(),
              std::make_pair(WParam{makeLong(103, BN_CLICKED)}, LParam{c('d')}));
}

// The default push button's id and handle go into the command, and the button records the sync
// call. A changed id is used on the next Return, and after the button closes, Return falls back to
// a plain IDOK.
TEST_F(DialogManagerTest, ReturnPressesTheDefaultPushButton) {
    auto button = std::make_shared<TestPane>();
    button->framingBlock(Rectangle(10, 60, 50, 90));
    button->idOK();
    dialog->addSubpane(button);
    dialog->defaultPushButton(button.get());
    ws().focus().setFocus(c('a'));
    press(VK_RETURN);
    EXPECT_EQ(dialog->commands.back(),
              std::make_pair(WParam{makeLong(IDOK, BN_CLICKED)}, LParam{button->handle()}));
    EXPECT_EQ(button->calls.back(), "syncControlEvent 0");

    button->id(77);
    press(VK_RETURN);
    EXPECT_EQ(dialog->commands.back().first, makeLong(77, BN_CLICKED));
    button->close();
    press(VK_RETURN);
    EXPECT_EQ(dialog->commands.back().first, makeLong(IDOK, BN_CLICKED))
        << "a closed default button is forgotten";
}

// The "&Save" text on e marks s as its mnemonic. Typing s on a moves the focus to e and presses it
// with id 104 instead of giving a the character. The character x matches no mnemonic, so it goes
// to the focused control, which is now e.
TEST_F(DialogManagerTest, AnUnwantedCharacterPressesTheButtonWithThatMnemonic) {
    ws().setWindowText(c('e'), "&Save");
    ws().setWindowLong(c('e'), DialogCodeWord, DLGC_BUTTON);
    ws().focus().setFocus(c('a'));
    Notifier::script().character('s');
    Notifier::run();
    EXPECT_EQ(focusName(), 'e');
    EXPECT_EQ(dialog->commands.back(),
              std::make_pair(WParam{makeLong(104, BN_CLICKED)}, LParam{c('e')}));
    EXPECT_TRUE(messagesTo(c('a'), WM_CHAR).empty());
    Notifier::script().character('x');
    Notifier::run();
    EXPECT_EQ(messagesTo(c('e'), WM_CHAR).size(), 1u) << "no mnemonic: the character is delivered";
}

constexpr Color Blue = rgb(0, 0, 255);

class GroupTest : public PaneWindowFixture {};

// first and second form one group because third starts a new one. Within the group, navigation
// wraps: next after second is first, previous before first is second. third is alone in its group,
// so it is its own next. tabWithKeys(0) tabs forward, and ShiftKey tabs back.
TEST_F(GroupTest, PanesFindTheirGroupAndTabThroughTheirScope) {
    auto first = place({0, 0, 10, 10}, Blue, WS_TABSTOP | WS_GROUP);
    auto second = place({10, 0, 20, 10}, Blue, WS_TABSTOP);
    auto third = place({20, 0, 30, 10}, Blue, WS_GROUP);
    main->open();
    Window* scope = second->tabScope();
    EXPECT_EQ(scope, main.get());
    EXPECT_EQ(scope->nextInGroup(*second), first.get());
    EXPECT_EQ(scope->previousInGroup(*first), second.get());
    EXPECT_EQ(scope->nextInGroup(*third), third.get()) << "alone in its group";
    first->setFocus();
    first->tabWithKeys(0);
    EXPECT_TRUE(second->haveFocus());
    second->tabWithKeys(ShiftKey);
    EXPECT_TRUE(first->haveFocus());
}

}  // namespace
}  // namespace quorvel::host::testing
