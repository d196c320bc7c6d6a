/*
 * Tests the focus, hit-testing and mouse-capture rules of the window system on Recorder windows.
 * The checks cover both what the focus and hit-tester objects answer and the messages logged along
 * the way. HitTestTest shares one layout of overlapping children and marks some of them
 * see-through through the hit-test window word. Scripted input takes effect only when
 * Notifier::run is called.
 */
#include "WindowFixture.h"

#include "quorvel/host/interface/Cursor.h"
#include "quorvel/host/windows/InputScript.h"

namespace quorvel::host::testing {
namespace {

class WindowFocusTest : public WindowFixture {};

TEST_F(WindowFocusTest, KillFocusComesBeforeSetFocusAndGetFocusAlreadyAnswersTheNewWindow) {
    WindowHandle top = create(NullHandle, {0, 0, 100, 100});
    WindowHandle a = create(top, {0, 0, 10, 10});
    WindowHandle b = create(top, {20, 0, 30, 10});
    // setFocus answers the previous focus window, NullHandle on the first call. Clearing the log
    // afterwards leaves only the switch from a to b to be checked.
    EXPECT_EQ(ws().focus().setFocus(a), NullHandle);
    log().clear();

    EXPECT_EQ(ws().focus().setFocus(b), a);
    // The order is fixed: a hears WM_KILLFOCUS with b in wParam, then b hears WM_SETFOCUS with a
    // in wParam.
    ASSERT_EQ(log().size(), 2u);
    EXPECT_EQ(log()[0].window, a);
    EXPECT_EQ(log()[0].message, WM_KILLFOCUS);
    EXPECT_EQ(log()[0].w, b);
    EXPECT_EQ(log()[1].window, b);
    EXPECT_EQ(log()[1].message, WM_SETFOCUS);
    EXPECT_EQ(log()[1].w, a);

    log().clear();
    EXPECT_EQ(ws().focus().setFocus(b), b);
    EXPECT_TRUE(log().empty()) << "focusing the focus window again sends nothing";
}

TEST_F(WindowFocusTest, FocusIsAlreadyNewWhileTheOldWindowHearsKillFocus) {
    auto main = std::make_shared<MainWindow>();
    auto first = std::make_shared<TestPane>();
    auto second = std::make_shared<TestPane>();
    first->framingBlock(Rectangle(0, 0, 10, 10));
    second->framingBlock(Rectangle(10, 0, 20, 10));
    main->addSubpane(first);
    main->addSubpane(second);
    main->open();
    first->setFocus();

    struct Spy : TestPane {
        // Reads the focus from inside the losing handler; the expectation below requires second to
        // be reported as focused already.
        void losingFocus() override { focusSeen = WindowSystem::current().focus().focus(); }
        WindowHandle focusSeen = NullHandle;
    };
    auto spy = std::make_shared<Spy>();
    spy->framingBlock(Rectangle(20, 0, 30, 10));
    main->addSubpane(spy);
    spy->setFocus();
    second->setFocus();
    EXPECT_EQ(spy->focusSeen, second->handle());
    EXPECT_EQ(first->calls, (std::vector<std::string>{"gettingFocus", "losingFocus"}));
    EXPECT_TRUE(second->haveFocus());
    EXPECT_FALSE(first->haveFocus());
}

TEST_F(WindowFocusTest, DisabledWindowsNeitherTakeNorKeepTheFocus) {
    WindowHandle top = create(NullHandle, {0, 0, 100, 100});
    WindowHandle a = create(top, {0, 0, 10, 10});
    ws().focus().setFocus(a);
    // Disabling drops the focus to no window at all, rather than to the parent as hiding does in
    // the next test.
    ws().enableWindow(a, false);
    EXPECT_EQ(ws().focus().focus(), NullHandle);
    EXPECT_EQ(ws().focus().setFocus(a), NullHandle);
    EXPECT_EQ(ws().focus().focus(), NullHandle);
}

TEST_F(WindowFocusTest, HidingTheFocusWindowGivesTheFocusToItsParent) {
    WindowHandle top = create(NullHandle, {0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
    WindowHandle a = create(top, {0, 0, 10, 10});
    ws().focus().setFocus(a);
    ws().showWindow(a, false);
    EXPECT_EQ(ws().focus().focus(), top);
}

// A main window with two overlapping children: `under` created first (so on top), `over`
// beneath it; and a see-through child above both.
class HitTestTest : public WindowFixture {
protected:
    // Creation order is z-order, so see lies above upper and upper above lower. top sits at the
    // origin with no border, so upper spans screen 10..40, lower 20..50, and inner 10..20.
    void SetUp() override {
        WindowFixture::SetUp();
        top = create(NullHandle, {0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
        see = create(top, {0, 0, 60, 60});
        upper = create(top, {10, 10, 40, 40});
        lower = create(top, {20, 20, 50, 50});
        inner = create(upper, {0, 0, 10, 10});
    }
    WindowHandle top, see, upper, lower, inner;
};

TEST_F(HitTestTest, TheDeepestTopmostWindowTakesThePoint) {
    struct Case { Point p; WindowHandle expected; };
    ws().setWindowLong(see, HitTestWord, HTTRANSPARENT);
    // With see transparent: (12,12) falls in inner and (25,25) in upper but not inner. (45,45)
    // lies only in lower, (5,5) and (80,80) hit no child so top takes them, and (150,5) is outside
    // top.
    for (Case k : {Case{{12, 12}, inner}, Case{{25, 25}, upper}, Case{{45, 45}, lower},
                   Case{{5, 5}, top}, Case{{80, 80}, top}, Case{{150, 5}, NullHandle}}) {
        EXPECT_EQ(ws().hitTester().windowFromPoint(k.p), k.expected) << k.p;
    }
}

TEST_F(HitTestTest, SeeThroughWindowsPassThePointToTheWindowsBeneath) {
    // Without the word, see covers 0..60 and is topmost, so it takes (45,45) even though lower
    // lies beneath it.
    EXPECT_EQ(ws().hitTester().windowFromPoint({45, 45}), see);
    ws().setWindowLong(see, HitTestWord, HTTRANSPARENT);
    ws().setWindowLong(upper, HitTestWord, HTTRANSPARENT);
    ws().setWindowLong(inner, HitTestWord, HTTRANSPARENT);
    // Candidates: inner, upper, lower, the see-through window, then the parent.
    EXPECT_EQ(ws().hitTester().windowFromPoint({25, 25}), lower);
    // At (15,15) inner and upper are see-through and lower, which starts at 20, misses, so top
    // takes the point.
    EXPECT_EQ(ws().hitTester().windowFromPoint({15, 15}), top);
}

TEST_F(HitTestTest, HiddenAndDisabledWindowsAreSkipped) {
    ws().setWindowLong(see, HitTestWord, HTTRANSPARENT);
    ws().showWindow(upper, false);
    EXPECT_EQ(ws().hitTester().windowFromPoint({25, 25}), lower);
    ws().enableWindow(lower, false);
    EXPECT_EQ(ws().hitTester().windowFromPoint({25, 25}), top);
}

TEST_F(HitTestTest, AClickOnASeeThroughPaneReachesTheWindowBeneath) {
    ws().setWindowLong(see, HitTestWord, HTTRANSPARENT);
    log().clear();
    Notifier::script().click({45, 45});
    Notifier::run();
    auto downs = messagesTo(lower, WM_LBUTTONDOWN);
    ASSERT_EQ(downs.size(), 1u);
    // lower's client origin is screen (20,20), so (45,45) arrives as (25,25). The down carries
    // MK_LBUTTON and the up carries no button flags.
    EXPECT_EQ(lParamToPoint(downs[0].l), Point(25, 25));
    EXPECT_EQ(downs[0].w, MK_LBUTTON);
    EXPECT_TRUE(messagesTo(see, WM_LBUTTONDOWN).empty());
    EXPECT_EQ(messagesTo(lower, WM_LBUTTONUP).at(0).w, 0);
}

TEST_F(HitTestTest, CaptureTakesAllMouseInputWithCoordinatesOutsideTheWindow) {
    ws().focus().setCapture(inner);
    log().clear();
    Notifier::script().press({70, 80}).move({5, 3}).release({90, 90});
    Notifier::run();
    auto moves = messagesTo(inner, WM_MOUSEMOVE);
    ASSERT_EQ(moves.size(), 1u);
    // Capture ignores position: the move to screen (5,3) goes to inner, whose origin is screen
    // (10,10), giving (5-10, 3-10) = (-5,-7).
    EXPECT_EQ(lParamToPoint(moves[0].l), Point(-5, -7));
    EXPECT_EQ(moves[0].w, MK_LBUTTON);
    EXPECT_EQ(messagesTo(inner, WM_LBUTTONDOWN).size(), 1u);
    EXPECT_EQ(messagesTo(inner, WM_LBUTTONUP).size(), 1u);
    EXPECT_EQ(ws().focus().capture(), inner) << "a button release keeps the capture";
    EXPECT_TRUE(messagesTo(top, WM_LBUTTONDOWN).empty());
    ws().focus().releaseCapture();
    // Once capture is released, the same point (70,80) is hit-tested again; no child covers it, so
    // top gets the click.
    Notifier::script().at(1000).click({70, 80});
    Notifier::run();
    EXPECT_EQ(messagesTo(top, WM_LBUTTONDOWN).size(), 1u);
}

TEST_F(HitTestTest, ThePointerFollowsTheInputTaken) {
    Notifier::script().move({33, 44});
    Notifier::run();
    EXPECT_EQ(Cursor::offset(), Point(33, 44));
}

}  // namespace
}  // namespace quorvel::host::testing
