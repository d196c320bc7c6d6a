/*
 * Tests how scripted mouse and keyboard input becomes window messages and then host pane
 * callbacks. The raw-message tests cover double-click detection by class style, time and distance,
 * which keys yield WM_CHAR and with what lParam bits, virtual-key mapping, and text typing. They
 * read the Recorder log; the pane tests read the calls each TestPane records.
 */
#include "WindowFixture.h"

#include "quorvel/host/windows/Keyboard.h"

namespace quorvel::host::testing {
namespace {

class DoubleClickTest : public WindowFixture {
protected:
    // The button messages a window gets for two clicks, the second `delay` ms after the
    // first and `dx` pixels to the right.
    std::vector<int> twoClicks(const std::string& className, int delay, int dx) {
        // The test calls this in a loop, so each case resets the host and registers both classes
        // again, as SetUp did, and starts empty.
        quorvel::testing::HostAccess::freshHost();
        registerRecorder("Recorder", 0);
        registerRecorder("DoubleClicker", CS_DBLCLKS);
        WindowHandle top = create(NullHandle, {0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
        WindowHandle child = create(top, {0, 0, 50, 50}, WS_CHILD | WS_VISIBLE, className);
        Notifier::run();
        log().clear();
        Notifier::script().at(100).click({10, 10}).at(100 + delay).click({10 + dx, 10});
        Notifier::run();
        std::vector<int> found;
        for (const Message& m : log())
            if (m.window == child && m.message >= WM_LBUTTONDOWN && m.message <= WM_LBUTTONDBLCLK)
                found.push_back(m.message);
        return found;
    }
};

TEST_F(DoubleClickTest, OnlyClassesWithDoubleClicksGetThem) {
    const std::vector<int> doubled{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP};
    const std::vector<int> single{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP};
    struct Case { const char* className; int delay; int dx; const std::vector<int>& expected; };
    // The cases pin the limits: a second click 499 ms later and 1 px away is still a double, but
    // 500 ms or 2 px gives two plain presses. Only the second down is replaced; its up stays
    // WM_LBUTTONUP.
    const Case cases[] = {
        {"DoubleClicker", 100, 0, doubled},
        {"DoubleClicker", 499, 1, doubled},
        {"DoubleClicker", 500, 0, single},   // too late
        {"DoubleClicker", 100, 2, single},   // too far
        {"Recorder", 100, 0, single},        // no CS_DBLCLKS
    };
    for (const Case& k : cases)
        EXPECT_EQ(twoClicks(k.className, k.delay, k.dx), k.expected)
            << k.className << " after " << k.delay << " ms, " << k.dx << " px";
}

TEST_F(DoubleClickTest, TheDetectorStartsOverAfterADoubleClick) {
    WindowHandle top = create(NullHandle, {0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
    WindowHandle child = create(top, {0, 0, 50, 50}, WS_CHILD | WS_VISIBLE, "DoubleClicker");
    Notifier::run();
    log().clear();
    // Clicks 100 ms apart: the second pairs with the first into a double. The third, just as close
    // to the second, starts a new pair and is a plain down.
    Notifier::script().at(100).click({10, 10}).at(200).click({10, 10}).at(300).click({10, 10});
    Notifier::run();
    std::vector<int> presses;
    for (const Message& m : log())
        if (m.window == child && (m.message == WM_LBUTTONDOWN || m.message == WM_LBUTTONDBLCLK))
            presses.push_back(m.message);
    EXPECT_EQ(presses, (std::vector<int>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN}));
}

class KeyTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        top = create(NullHandle, {0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
        field = create(top, {0, 0, 50, 50});
        ws().focus().setFocus(field);
        Notifier::run();
        log().clear();
    }
    // The WM_CHAR codes the field gets for a key pressed with the modifiers held.
    std::vector<WParam> charsFor(int key, std::initializer_list<int> modifiers) {
        // All modifiers are pressed in list order, then the key is pressed and released, then the
        // modifiers are released in the same order, within one run.
        log().clear();
        for (int m : modifiers) Notifier::script().keyDown(m);
        Notifier::script().key(key);
        for (int m : modifiers) Notifier::script().keyUp(m);
        Notifier::run();
        std::vector<WParam> codes;
        for (const Message& m : messagesTo(field, WM_CHAR)) codes.push_back(m.w);
        return codes;
    }
    WindowHandle top = NullHandle;
    WindowHandle field = NullHandle;
};

TEST_F(KeyTest, WhichKeysMakeCharacters) {
    struct Case { int key; std::initializer_list<int> modifiers; std::vector<WParam> expected; };
    // Control with a letter gives its control code ('C' gives 3), and Shift changes digits as well
    // as letters ('1' gives '!'). Tab stays 9 under Shift, while navigation, editing, function and
    // modifier keys give no character.
    const Case cases[] = {
        {'A', {}, {'a'}},
        {'A', {VK_SHIFT}, {'A'}},
        {'C', {VK_CONTROL}, {3}},
        {'1', {VK_SHIFT}, {'!'}},
        {VK_SPACE, {}, {' '}},
        {VK_TAB, {}, {9}},
        {VK_TAB, {VK_SHIFT}, {9}},
        {VK_RETURN, {}, {13}},
        {VK_BACK, {}, {8}},
        {VK_ESCAPE, {}, {27}},
        {VK_OEM_MINUS, {}, {'-'}},
        {VK_LEFT, {}, {}},
        {VK_HOME, {}, {}},
        {VK_NEXT, {}, {}},
        {VK_DELETE, {}, {}},
        {VK_INSERT, {}, {}},
        {VK_F1, {}, {}},
        {VK_SHIFT, {}, {}},
        {VK_CONTROL, {}, {}},
    };
    for (const Case& k : cases) EXPECT_EQ(charsFor(k.key, k.modifiers), k.expected) << "key " << k.key;
}

TEST_F(KeyTest, TheCharacterFollowsItsKeyDownAndKeyUpCarriesBits30And31) {
    // The second keyDown with no keyUp between is a repeat; each down is followed by its own
    // WM_CHAR.
    Notifier::script().keyDown('B').keyDown('B').keyUp('B');
    Notifier::run();
    std::vector<Message> sequence;
    for (const Message& m : log())
        if (m.window == field && (m.message == WM_KEYDOWN || m.message == WM_KEYUP || m.message == WM_CHAR))
            sequence.push_back(m);
    ASSERT_EQ(sequence.size(), 5u);
    EXPECT_EQ(sequence[0].message, WM_KEYDOWN);
    EXPECT_EQ(sequence[1].message, WM_CHAR);
    EXPECT_EQ(sequence[2].message, WM_KEYDOWN);
    // In a key message's lParam, bit 30 is the previous key state and bit 31 the transition state,
    // so a key up has both set.
    EXPECT_EQ(sequence[2].l & (1LL << 30), 1LL << 30) << "a repeat says the key was down";
    EXPECT_EQ(sequence[3].message, WM_CHAR);
    EXPECT_EQ(sequence[4].message, WM_KEYUP);
    EXPECT_EQ(sequence[4].l & (3LL << 30), 3LL << 30);
}

TEST_F(KeyTest, MapVirtualKeyGivesUnshiftedCharactersWithLettersInUpperCase) {
    struct Case { int key; int expected; };
    for (Case k : {Case{'A', 'A'}, Case{'7', '7'}, Case{VK_TAB, 9}, Case{VK_RETURN, 13},
                   Case{VK_BACK, 8}, Case{VK_ESCAPE, 27}, Case{VK_SPACE, 32},
                   Case{VK_OEM_2, '/'}, Case{VK_LEFT, 0}, Case{VK_F1, 0}})
        EXPECT_EQ(UserLibrary::mapVirtualKey(k.key, MAPVK_VK_TO_CHAR), k.expected) << k.key;
    EXPECT_EQ(UserLibrary::mapVirtualKey('A', 0), 0);
}

TEST_F(KeyTest, TypingTextPressesTheKeysThatMakeIt) {
    Notifier::script().type("Hi!\x01");
    Notifier::run();
    std::string typed;
    for (const Message& m : messagesTo(field, WM_CHAR)) typed.push_back(static_cast<char>(m.w));
    EXPECT_EQ(typed, "Hi!\x01");
    EXPECT_EQ(messagesTo(field, WM_KEYDOWN).size(), 5u) << "H needs Shift, ! needs Shift";
}

// A live display sends a printable key's character as text input of its own: the key down
// must then make no WM_CHAR, or the field would get the character twice.
TEST_F(KeyTest, AKeyDownWithoutCharacterLeavesTheCharacterToTheTextInput) {
    // 'E' goes down without a character and é (0xE9) arrives as separate text input before its up.
    // Enter also goes down without a character, so its usual 13 never appears.
    Notifier::script().keyDownWithoutCharacter('E').character(U'\u00e9').keyUp('E')
        .keyDownWithoutCharacter(VK_RETURN);
    Notifier::run();
    std::vector<std::pair<int, WParam>> sequence;
    for (const Message& m : log())
        if (m.window == field && (m.message == WM_KEYDOWN || m.message == WM_KEYUP || m.message == WM_CHAR))
            sequence.emplace_back(m.message, m.w);
    EXPECT_EQ(sequence, (std::vector<std::pair<int, WParam>>{
        {WM_KEYDOWN, 'E'}, {WM_CHAR, 0xE9}, {WM_KEYUP, 'E'}, {WM_KEYDOWN, VK_RETURN}}));
}

class InputOperationTest : public PaneWindowFixture {};

TEST_F(InputOperationTest, MessagesBecomeTheHostsInputOperations) {
    auto pane = place({20, 10, 80, 60});
    main->isDialog(false);   // every key reaches the pane
    main->open();
    pane->setFocus();
    // Points are pane-relative. Shift down is virtual key 16 with flags 1, and keys pressed under
    // it also carry 1; Backspace after Shift's release carries 0. X under Shift also gives
    // characterInput X, and Backspace also gives controlKeyInput 8. The right release has no
    // recording override.
    Notifier::script()
        .press(*pane, {4, 5}).move(*pane, {6, 7}).release(*pane, {6, 7})
        .press(*pane, {1, 1}, MouseButton::Right).release(*pane, {1, 1}, MouseButton::Right)
        .keyDown(VK_SHIFT).key(VK_LEFT).key('X').keyUp(VK_SHIFT).key(VK_BACK);
    Notifier::run();
    EXPECT_EQ(pane->calls, (std::vector<std::string>{
        "gettingFocus", "button1Down 4 @ 5", "button1Move 6 @ 7", "button1Up 6 @ 7",
        "button2Down 1 @ 1", "virtualKey 16 1", "virtualKey 37 1", "virtualKey 88 1",
        "characterInput X", "virtualKey 8 0", "controlKeyInput 8"}));
}

TEST_F(InputOperationTest, ADoubleClickActsAsAPressUnlessThePaneSaysOtherwise) {
    // CS_DBLCLKS makes the second click a WM_LBUTTONDBLCLK; the pane selects this class through
    // winClass.
    WindowClass dbl;
    dbl.name = "Doubles";
    dbl.style = CS_DBLCLKS;
    dbl.instance = WindowSystem::ApplicationInstance;
    ws().registerClass(dbl);
    struct DoublePane : TestPane {
        std::string winClass() override { return "Doubles"; }
        // Calling the base instead of recording exposes its behaviour: the expected calls show the
        // double click arriving as a second button1Down.
        void button1DoubleClick(Point p) override { Window::button1DoubleClick(p); }
    };
    auto pane = std::make_shared<DoublePane>();
    pane->framingBlock(Rectangle(0, 0, 50, 50));
    main->addSubpane(pane);
    main->open();
    Notifier::script().click(*pane, {2, 2}).wait(100).click(*pane, {2, 2});
    Notifier::run();
    EXPECT_EQ(pane->calls, (std::vector<std::string>{"button1Down 2 @ 2", "button1Up 2 @ 2",
                                                      "button1Down 2 @ 2", "button1Up 2 @ 2"}));
}

}  // namespace
}  // namespace quorvel::host::testing
