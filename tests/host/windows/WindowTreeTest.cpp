/*
 * Tests the window tree kept by WindowSystem. It covers the z-order of children and top-level
 * windows, styles and window words, coordinate mapping, and destruction with its cleanup. It also
 * covers the answers for bad handles, class registration, last-error reporting, visibility and
 * enabling. A few tests use MainWindow and panes to check that host objects lose their handles
 * along with their windows.
 */
#include "WindowFixture.h"

#include "quorvel/host/objects/HostError.h"

namespace quorvel::host::testing {
namespace {

class WindowTreeTest : public WindowFixture {};

// A pane whose application handler throws when the focus leaves it.
class ThrowsWhenLeft : public SubPane {
public:
    void losingFocus() override { throw std::runtime_error("the focus left"); }
};

// Closing a window whose focused pane throws on WM_KILLFOCUS: the exception reaches the
// caller, but only after the pane, its siblings and the window are all gone.
TEST_F(WindowTreeTest, AThrowingKillFocusHandlerCannotKeepAClosingWindowOpen) {
    auto window = std::make_shared<MainWindow>();
    window->frame(Rectangle(0, 0, 200, 100));
    auto focused = std::make_shared<ThrowsWhenLeft>();
    auto sibling = std::make_shared<SubPane>();
    focused->framingBlock(Rectangle(0, 0, 50, 50));
    sibling->framingBlock(Rectangle(60, 0, 110, 50));
    window->addSubpane(focused);
    window->addSubpane(sibling);
    window->open();
    const WindowHandle handle = focused->handle();
    focused->setFocus();
    ASSERT_EQ(ws().focus().focus(), handle);
    // close throws, yet the checks below require every window and handle gone and no focus, so the
    // teardown finishes before the exception surfaces.
    EXPECT_THROW(window->close(), std::runtime_error);
    EXPECT_FALSE(ws().isWindow(handle));
    EXPECT_FALSE(focused->isHandleOk());
    EXPECT_FALSE(sibling->isHandleOk());
    EXPECT_FALSE(window->isHandleOk());
    EXPECT_EQ(ws().focus().focus(), NullHandle);
}

TEST_F(WindowTreeTest, NewChildrenGoToTheBottomSoCreationOrderIsZOrder) {
    WindowHandle top = create(NullHandle, {0, 0, 100, 100});
    WindowHandle a = create(top, {0, 0, 10, 10});
    WindowHandle b = create(top, {0, 0, 10, 10});
    WindowHandle c = create(top, {0, 0, 10, 10});
    EXPECT_EQ(ws().children(top), (std::vector<WindowHandle>{a, b, c}));

    struct Case { WindowHandle from; int relationship; WindowHandle expected; };
    // b is the middle child: first is a, last is c, c has no next and a no previous. GW_CHILD
    // gives top's topmost child, and a has none.
    for (Case k : {Case{b, GW_HWNDFIRST, a}, Case{b, GW_HWNDLAST, c}, Case{a, GW_HWNDNEXT, b},
                   Case{c, GW_HWNDNEXT, NullHandle}, Case{b, GW_HWNDPREV, a},
                   Case{a, GW_HWNDPREV, NullHandle}, Case{top, GW_CHILD, a},
                   Case{a, GW_CHILD, NullHandle}}) {
        EXPECT_EQ(UserLibrary::getWindowRelationship(k.from, k.relationship), k.expected)
            << "relationship " << k.relationship;
    }
}

TEST_F(WindowTreeTest, TopLevelWindowsGoToTheTop) {
    WindowHandle first = create(NullHandle, {0, 0, 10, 10});
    WindowHandle second = create(NullHandle, {0, 0, 10, 10});
    // Top-level windows go the other way: the newest goes on top.
    EXPECT_EQ(ws().getWindow(first, GW_HWNDFIRST), second);
    EXPECT_EQ(ws().topLevelWindows(), (std::vector<WindowHandle>{second, first}));
}

TEST_F(WindowTreeTest, ReorderingSiblings) {
    WindowHandle top = create(NullHandle, {0, 0, 100, 100});
    WindowHandle a = create(top, {0, 0, 10, 10});
    WindowHandle b = create(top, {0, 0, 10, 10});
    WindowHandle c = create(top, {0, 0, 10, 10});
    // bringToTop gives c, a, b and placeBelow(c, b) restores a, b, c. top is not c's sibling, so
    // placing c below it fails.
    ws().bringToTop(c);
    EXPECT_EQ(ws().children(top), (std::vector<WindowHandle>{c, a, b}));
    ws().placeBelow(c, b);
    EXPECT_EQ(ws().children(top), (std::vector<WindowHandle>{a, b, c}));
    EXPECT_FALSE(ws().placeBelow(c, top));
}

TEST_F(WindowTreeTest, StylesAreReadAndWrittenThroughGwlStyle) {
    WindowHandle top = create(NullHandle, {0, 0, 100, 100});
    WindowHandle child = create(top, {0, 0, 50, 50}, WS_CHILD | WS_VISIBLE | WS_BORDER);
    // WS_BORDER takes one pixel from each side: 50 by 50 becomes a 48 by 48 client.
    EXPECT_EQ(ws().clientRect(child), Rectangle(0, 0, 48, 48));

    int old = UserLibrary::setWindowLong(child, GWL_STYLE, WS_CHILD | WS_VISIBLE | WS_TABSTOP);
    EXPECT_EQ(old, WS_CHILD | WS_VISIBLE | WS_BORDER);
    EXPECT_EQ(UserLibrary::getWindowLong(child, GWL_STYLE), WS_CHILD | WS_VISIBLE | WS_TABSTOP);
    // Only the bits change: the frame follows at the next move.
    EXPECT_EQ(ws().clientRect(child), Rectangle(0, 0, 48, 48));
    ws().moveWindow(child, {0, 0, 50, 50});
    EXPECT_EQ(ws().clientRect(child), Rectangle(0, 0, 50, 50));
}

TEST_F(WindowTreeTest, WindowWordsAndIdentifiers) {
    WindowHandle top = create(NullHandle, {0, 0, 100, 100});
    CreateParameters p;
    p.className = "Recorder";
    p.style = WS_CHILD;
    p.parent = top;
    p.id = 42;
    WindowHandle child = ws().createWindow(p);
    EXPECT_EQ(ws().getWindowLong(child, GWL_ID), 42);
    EXPECT_EQ(ws().dialogItem(top, 42), child);
    EXPECT_EQ(ws().dialogItem(top, 7), NullHandle);
    // Offset 8 is an extra word whose first write answers the earlier 0. Offset -7 answers 0 and
    // sets ERROR_INVALID_PARAMETER.
    EXPECT_EQ(ws().setWindowLong(child, 8, 99), 0);
    EXPECT_EQ(ws().getWindowLong(child, 8), 99);
    EXPECT_EQ(ws().getWindowLong(child, -7), 0);
    EXPECT_EQ(ws().lastError(), ERROR_INVALID_PARAMETER);
}

TEST_F(WindowTreeTest, GeometryMapsPointsBetweenWindows) {
    WindowHandle top = create(NullHandle, {100, 50, 300, 250}, WS_POPUP | WS_VISIBLE | WS_BORDER);
    WindowHandle child = create(top, {10, 20, 60, 70});
    WindowHandle grandchild = create(child, {5, 5, 15, 15});
    // top's border puts its client origin at (101,51), so child spans (111,71)-(161,121).
    // grandchild's origin is (116,76), so client (1,2) is (117,78). In top's client grandchild
    // starts at (15,25), and NullHandle as source means screen coordinates.
    EXPECT_EQ(ws().screenRect(child), Rectangle(111, 71, 161, 121));
    EXPECT_EQ(ws().clientToScreen(grandchild, {1, 2}), Point(117, 78));
    EXPECT_EQ(ws().screenToClient(grandchild, {117, 78}), Point(1, 2));
    EXPECT_EQ(ws().mapWindowPoints(grandchild, top, {0, 0}), Point(15, 25));
    EXPECT_EQ(ws().mapWindowPoints(NullHandle, child, {111, 71}), Point(0, 0));
}

TEST_F(WindowTreeTest, DestroyingAWindowDestroysItsChildrenTimersAndQueuedMessages) {
    WindowHandle top = create(NullHandle, {0, 0, 100, 100});
    WindowHandle child = create(top, {0, 0, 10, 10});
    WindowHandle grandchild = create(child, {0, 0, 5, 5});
    ws().setTimer(grandchild, 1, 50);
    Notifier::postMessage(grandchild, WM_USER, 0, 0);
    ws().focus().setCapture(grandchild);
    ws().focus().setFocus(grandchild);
    log().clear();

    // A timer, a posted message, the capture and the focus are all set on grandchild, so that one
    // destroy of child can be checked to clear every one of them.
    EXPECT_TRUE(ws().destroyWindow(child));
    EXPECT_FALSE(ws().isWindow(child));
    EXPECT_FALSE(ws().isWindow(grandchild));
    EXPECT_EQ(ws().children(top), std::vector<WindowHandle>{});
    EXPECT_EQ(ws().timers().count(), 0);
    EXPECT_EQ(ws().focus().capture(), NullHandle);
    // The focus went to the parent of the destroyed window.
    EXPECT_EQ(ws().focus().focus(), top);
    // WM_DESTROY reaches the window before its children.
    std::vector<WindowHandle> destroyed;
    for (const Message& m : log())
        if (m.message == WM_DESTROY) destroyed.push_back(m.window);
    EXPECT_EQ(destroyed, (std::vector<WindowHandle>{child, grandchild}));

    log().clear();
    // Running the queue afterwards delivers nothing to grandchild, so the posted WM_USER went with
    // the window.
    Notifier::run();
    EXPECT_TRUE(messagesTo(grandchild, WM_USER).empty());
}

TEST_F(WindowTreeTest, BadHandlesGetDefinedAnswers) {
    WindowHandle top = create(NullHandle, {0, 0, 100, 100});
    WindowHandle gone = create(top, {0, 0, 10, 10});
    ws().destroyWindow(gone);
    for (WindowHandle h : {NullHandle, gone, WindowHandle{123456}}) {
        EXPECT_FALSE(ws().isWindow(h));
        EXPECT_EQ(ws().messages().sendMessage(h, WM_USER, 1, 2), 0);
        EXPECT_EQ(ws().getWindowLong(h, GWL_STYLE), 0);
        // getWindowLong sets ERROR_INVALID_WINDOW_HANDLE for each of the three bad handles.
        EXPECT_EQ(ws().lastError(), ERROR_INVALID_WINDOW_HANDLE);
        EXPECT_EQ(ws().getWindow(h, GW_HWNDNEXT), NullHandle);
        EXPECT_EQ(ws().parent(h), NullHandle);
        EXPECT_EQ(ws().clientRect(h), Rectangle());
        EXPECT_FALSE(ws().destroyWindow(h));
        EXPECT_FALSE(ws().timers().kill(h, 1));
        EXPECT_EQ(ws().setTimer(h, 1, 10), 0);
        EXPECT_FALSE(ws().painting().invalidateRect(h, std::nullopt, true));
        EXPECT_EQ(ws().getDC(h), 0);
        EXPECT_EQ(ws().focus().setFocus(h), NullHandle);
        EXPECT_FALSE(Notifier::postMessage(h, WM_USER, 0, 0));
        EXPECT_EQ(Notifier::findWindow(h), nullptr);
        EXPECT_EQ(ws().painting().scrollWindow(h, 0, 5, std::nullopt, std::nullopt), 0);
    }
    EXPECT_FALSE(ws().contexts().release(NullHandle, 77));
}

TEST_F(WindowTreeTest, DroppingAnOpenWindowObjectDiscardsItsWindowsWithoutMessages) {
    auto main = std::make_shared<MainWindow>();
    auto pane = std::make_shared<TestPane>();
    main->addSubpane(pane);
    main->open();
    pane->setFocus();
    UserLibrary::setTimer(pane->handle(), 1, 50);
    UserLibrary::getDC(pane->handle());
    WindowHandle paneHandle = pane->handle();
    pane->calls.clear();
    // Dropping the open MainWindow discards its windows directly. The pane gets no callback, and
    // the focus, the timer and the device context taken above are gone.
    main.reset();
    EXPECT_FALSE(ws().isWindow(paneHandle));
    EXPECT_FALSE(pane->isHandleOk());
    EXPECT_TRUE(pane->calls.empty()) << "not even losingFocus";
    EXPECT_EQ(ws().focus().focus(), NullHandle);
    EXPECT_EQ(ws().timers().count(), 0);
    EXPECT_EQ(ws().contexts().liveCount(), 0);
    EXPECT_TRUE(ws().topLevelWindows().empty());
}

TEST_F(WindowTreeTest, CreatingFailsCleanlyForAnUnknownClassOrParent) {
    CreateParameters p;
    p.className = "NoSuchClass";
    // Three failures on one CreateParameters: an unknown class, then a parent that is not a
    // window, then WS_CHILD with no parent, which the fixture's create avoids by stripping
    // WS_CHILD.
    EXPECT_EQ(ws().createWindow(p), NullHandle);
    EXPECT_EQ(ws().lastError(), ERROR_CANNOT_FIND_WND_CLASS);
    p.className = "Recorder";
    p.style = WS_CHILD;
    p.parent = 99999;
    EXPECT_EQ(ws().createWindow(p), NullHandle);
    EXPECT_EQ(ws().lastError(), ERROR_INVALID_WINDOW_HANDLE);
    p.parent = NullHandle;
    EXPECT_EQ(ws().createWindow(p), NullHandle);
    EXPECT_EQ(ws().lastError(), ERROR_TLW_WITH_WSCHILD);
}

TEST_F(WindowTreeTest, ClassesAreRegisteredOncePerInstanceWhateverTheCase) {
    WindowClass out;
    EXPECT_FALSE(UserLibrary::getClassInfo(WindowSystem::ApplicationInstance, "Mine", out));
    EXPECT_EQ(UserLibrary::getLastError(), ERROR_CLASS_DOES_NOT_EXIST);

    WindowClass mine;
    mine.name = "Mine";
    mine.style = CS_DBLCLKS;
    mine.instance = WindowSystem::ApplicationInstance;
    // registerClass answers nonzero on success and 0 on failure. "MINE" fails because names
    // compare regardless of case within one instance, while instance 7 keeps a separate set.
    EXPECT_NE(UserLibrary::registerClass(mine), 0);
    mine.name = "MINE";
    EXPECT_EQ(UserLibrary::registerClass(mine), 0);
    EXPECT_EQ(UserLibrary::getLastError(), ERROR_CLASS_ALREADY_EXISTS);
    mine.instance = 7;
    EXPECT_NE(UserLibrary::registerClass(mine), 0);

    ASSERT_TRUE(UserLibrary::getClassInfo(WindowSystem::ApplicationInstance, "mine", out));
    EXPECT_EQ(out.style, CS_DBLCLKS);
    // The host's own class is there for the application, so new classes can copy it.
    EXPECT_TRUE(UserLibrary::getClassInfo(WindowSystem::ApplicationInstance,
                                          WindowSystem::HostClassName, out));
}

TEST_F(WindowTreeTest, OsErrorReportsTheLastError) {
    WindowClass mine;
    mine.name = "Twice";
    mine.instance = WindowSystem::ApplicationInstance;
    UserLibrary::registerClass(mine);
    // The second registration fails, and osError turns its last error into a HostError whose text
    // gives the number and description.
    UserLibrary::registerClass(mine);
    TestPane pane;
    try {
        pane.osError();
        FAIL() << "osError returned";
    } catch (const HostError& e) {
        EXPECT_STREQ(e.what(), "Operating system error 1410: class already exists");
    }
}

TEST_F(WindowTreeTest, VisibilityNeedsEveryAncestorAndEnablingIsTheWindowsOwn) {
    WindowHandle top = create(NullHandle, {0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
    WindowHandle child = create(top, {0, 0, 10, 10});
    EXPECT_TRUE(ws().isWindowVisible(child));
    // showWindow answers the previous visibility. Hiding top hides child too, although child
    // itself was never hidden.
    EXPECT_TRUE(ws().showWindow(top, false));
    EXPECT_FALSE(ws().isWindowVisible(child));
    EXPECT_FALSE(ws().showWindow(top, true));

    // enableWindow answers whether the window was disabled before: false here, and true when it is
    // enabled again. Each change sends the child a WM_ENABLE.
    EXPECT_FALSE(ws().enableWindow(child, false));
    EXPECT_FALSE(ws().isWindowEnabled(child));
    EXPECT_TRUE(ws().enableWindow(child, true));
    EXPECT_EQ(messagesTo(child, WM_ENABLE).size(), 2u);
}

}  // namespace
}  // namespace quorvel::host::testing
