/*
 * Tests the host's painting: how invalidated rectangles gather into an update region, how WM_PAINT
 * and WM_ERASEBKGND are delivered, how device contexts are counted, how resizing and scrolling
 * expose strips, and how the host draws frames. The PaintTest cases place TestPane objects in a
 * main window, open it, let Notifier::run() deliver the pending paints and then read pixels back
 * from the main window's surface. NativePaintTest works on raw handles under a top window.
 * ScrollTest fills a window with a gradient so that moved pixels can be recognised. Most checks
 * need a Notifier::run() after invalidating, because a paint is delivered when the pump runs;
 * updateWindow is the exception and paints at once.
 */
#include "WindowFixture.h"

#include <limits>

#include "quorvel/host/interface/GDILibrary.h"
#include "quorvel/host/graphics/SystemColors.h"

namespace quorvel::host::testing {
namespace {

// White is also what the main window's class brush paints, as the sibling test checks at (5, 5).
constexpr Color White = rgb(255, 255, 255);
constexpr Color Blue = rgb(0, 0, 255);
constexpr Color Red = rgb(255, 0, 0);
constexpr Color Green = rgb(0, 255, 0);

class PaintTest : public PaneWindowFixture {
protected:
    // Reads the main window's surface, so a point inside a pane needs the pane's origin added
    // first, as in 10 + 20 for a pane framed at (10, 10).
    Color at(Point p) const { return main->surface()->pixel(p); }
};

TEST_F(PaintTest, ThePenIsClippedToTheInvalidAreaWhileDisplayRuns) {
    // The first run paints the whole pane: its framing block (10, 10)-(110, 60) gives a 100 x 50
    // client, and that is the clip of the first display.
    auto pane = place({10, 10, 110, 60});
    main->open();
    Notifier::run();
    EXPECT_EQ(pane->displays, 1);
    EXPECT_EQ(pane->paintClip, Rectangle(0, 0, 100, 50));

    pane->m_color = Red;
    // Both rectangles gather into one update region. The clip reported is their bounding box (20,
    // 5)-(50, 20), but pixels are painted only inside their union. So (20, 19) lies below the
    // first rectangle and left of the second, and stays Blue.
    pane->invalidateRect(Rectangle(20, 5, 40, 15));
    pane->invalidateRect(Rectangle(30, 10, 50, 20));
    Notifier::run();
    EXPECT_EQ(pane->displays, 2);
    EXPECT_EQ(pane->paintClip, Rectangle(20, 5, 50, 20));
    EXPECT_EQ(at({10 + 20, 10 + 5}), Red);
    EXPECT_EQ(at({10 + 49, 10 + 19}), Red);
    EXPECT_EQ(at({10 + 20, 10 + 19}), Blue) << "outside both rectangles";
    EXPECT_EQ(at({10 + 50, 10 + 10}), Blue);
    // The display validated the whole region, so nothing is left to paint.
    EXPECT_TRUE(ws().painting().updateRegion(pane->handle()).isEmpty());
}

// `invalidateRect:` is performed by name with whatever an application passes: a rectangle
// reaching the ends of the int range invalidates what it covers of the client.
TEST_F(PaintTest, FarOffRectanglesInvalidateWhatTheyCover) {
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    auto pane = place({10, 10, 110, 60});
    main->open();
    Notifier::run();
    struct Case { Rectangle asked; Rectangle painted; };
    // Each case asks for a rectangle and names what is painted: the whole int range is cut to the
    // 100 x 50 client. A rectangle whose left lies beyond its right is empty and starts no
    // display. A rectangle open at both ends on one side is cut on that side only.
    const Case cases[] = {
        {{Min, Min, Max, Max}, {0, 0, 100, 50}},
        {{Max, 0, Min, 5}, {}},
        {{Min, 10, 20, Max}, {0, 10, 20, 50}},
    };
    for (const Case& c : cases) {
        const int displays = pane->displays;
        pane->perform("invalidateRect:", {Value(c.asked)});
        Notifier::run();
        // The display count rises by one only when the request covered some of the client.
        EXPECT_EQ(pane->displays, displays + (c.painted.isEmpty() ? 0 : 1)) << c.asked;
        if (!c.painted.isEmpty()) {
            EXPECT_EQ(pane->paintClip, c.painted) << c.asked;
        }
    }
}

TEST_F(PaintTest, ChildrenPaintClippedByHigherSiblingsAndTheirParent) {
    auto upper = place({10, 10, 60, 60}, Blue);
    // Lower's client is 210 wide, but the main window ends at x 200, so its clip stops 160 pixels
    // in.
    auto lower = place({40, 40, 250, 90}, Red);   // reaches past the window's right edge
    main->open();
    Notifier::run();
    EXPECT_EQ(at({45, 45}), Blue) << "the earlier child lies on top";
    EXPECT_EQ(at({65, 45}), Red);
    EXPECT_EQ(at({199, 80}), Red);
    EXPECT_EQ(at({5, 5}), White) << "the main window's class brush";
    lower->invalidateRect();
    Notifier::run();
    EXPECT_EQ(at({45, 45}), Blue);
    // The clip box is the bounding box of what lower may paint. The part under upper is still left
    // out of the painted pixels, as the Blue at (45, 45) shows.
    EXPECT_EQ(lower->paintClip, Rectangle(0, 0, 160, 50));
}

TEST_F(PaintTest, UpdateWindowPaintsAtOnceAndOnlyWhatIsInvalid) {
    auto pane = place({10, 10, 60, 60});
    main->open();
    Notifier::run();
    // No Notifier::run() is needed for updateWindow: it paints synchronously, and with an empty
    // update region it sends no display.
    pane->updateWindow();
    EXPECT_EQ(pane->displays, 1) << "nothing was invalid";
    pane->m_color = Green;
    pane->invalidateRect(Rectangle(0, 0, 5, 5));
    // Updating the main window also paints the pane's own invalid 5 x 5 corner; (12, 12) is pane
    // pixel (2, 2).
    main->updateWindow();
    EXPECT_EQ(pane->displays, 2) << "the main window's update paints its children too";
    EXPECT_EQ(at({12, 12}), Green);
}

TEST_F(PaintTest, InvalidatingAParentInvalidatesTheChildrenBeneathUnlessItClipsThem) {
    auto pane = place({10, 10, 60, 60});
    main->open();
    Notifier::run();
    // The main window's rectangle (0, 0)-(20, 20) overlaps the pane from (10, 10), so the pane
    // gets the overlap in its own coordinates: (0, 0)-(10, 10).
    main->invalidateRect(Rectangle(0, 0, 20, 20));
    EXPECT_TRUE(
        ws().painting().updateRegion(pane->handle()).sameArea(Region(Rectangle(0, 0, 10, 10))));
    // Runs the pending paints so the pane's region is empty before WS_CLIPCHILDREN is set.
    Notifier::run();
    ws().setWindowLong(main->handle(), GWL_STYLE, main->style() | WS_CLIPCHILDREN);
    main->invalidateRect(Rectangle(0, 0, 20, 20));
    EXPECT_TRUE(ws().painting().updateRegion(pane->handle()).isEmpty());
}

TEST_F(PaintTest, DeviceContextsAreCountedWhileBorrowed) {
    auto pane = place({10, 10, 60, 60});
    main->open();
    Notifier::run();
    EXPECT_EQ(ws().contexts().liveCount(), 0);
    int seenInside = 0;
    // The outer doGraphics borrows one context, and the inner one reuses it, so the count inside
    // stays at 1.
    pane->doGraphics([&] {
        pane->doGraphics([&] { seenInside = ws().contexts().liveCount(); });
    });
    EXPECT_EQ(seenInside, 1) << "a nested doGraphics borrows nothing more";
    int hdc = UserLibrary::getDC(pane->handle());
    EXPECT_EQ(ws().contexts().liveCount(), 1);
    // A context can be released only with the window it was taken for, and only once; the two
    // failing calls leave the count unchanged.
    EXPECT_FALSE(UserLibrary::releaseDCWith(main->handle(), hdc)) << "not that window's context";
    EXPECT_TRUE(UserLibrary::releaseDCWith(pane->handle(), hdc));
    EXPECT_FALSE(UserLibrary::releaseDCWith(pane->handle(), hdc));
    EXPECT_EQ(ws().contexts().liveCount(), 0);

    // This context is never released by hand; closing the pane must give it back.
    UserLibrary::getDC(pane->handle());
    pane->close();
    EXPECT_EQ(ws().contexts().liveCount(), 0) << "closing gives back what the window held";
}

TEST_F(PaintTest, ThereIsNoPenAndNoDrawingWithoutAWindow) {
    // A pane that was never placed has no window: no pen, the doGraphics block never runs, and
    // invalidating or updating paints nothing.
    auto pane = std::make_shared<TestPane>();
    EXPECT_EQ(pane->pen(), nullptr);
    bool ran = false;
    pane->doGraphics([&] { ran = true; });
    EXPECT_FALSE(ran);
    pane->invalidateRect();
    pane->updateWindow();
    EXPECT_EQ(pane->displays, 0);
}

TEST_F(PaintTest, ClipBoxAndViewportThroughTheDeviceContext) {
    struct ProbePane : TestPane {
        void display() override {
            // Runs inside the paint, so the device context's clip is the update region of the two
            // rectangles below.
            kind = GDILibrary::getClipBox(deviceContext(), box);
            old = GDILibrary::offsetViewportOrgXY(deviceContext(), 3, 4);
            moved = pen()->clipBox();
        }
        int kind = -1;
        Rectangle box, moved;
        Point old{-1, -1};
    };
    auto pane = std::make_shared<ProbePane>();
    pane->framingBlock(Rectangle(10, 10, 60, 60));
    main->addSubpane(pane);
    main->open();
    Notifier::run();
    pane->invalidateRect(Rectangle(0, 0, 10, 10));
    pane->invalidateRect(Rectangle(20, 20, 30, 30));
    Notifier::run();
    // Two disjoint rectangles make a complex region whose clip box is their bounding box, (0,
    // 0)-(30, 30).
    EXPECT_EQ(pane->kind, COMPLEXREGION);
    EXPECT_EQ(pane->box, Rectangle(0, 0, 30, 30));
    EXPECT_EQ(pane->old, Point(0, 0));
    // Moving the viewport origin by (3, 4) shifts the logical clip box by (-3, -4).
    EXPECT_EQ(pane->moved, Rectangle(-3, -4, 27, 26)) << "the clip box moves with the viewport";
    Rectangle box;
    // getClipBox answers 0 for this handle.
    EXPECT_EQ(GDILibrary::getClipBox(12345, box), 0);
}

using NativePaintTest = TopWindowFixture;

TEST_F(NativePaintTest, BeginPaintErasesThenValidatesTheWholeRegion) {
    // The erase request of the first call stays set even though the second call asks for no erase.
    ws().painting().invalidateRect(top, Rectangle(0, 0, 10, 10), true);
    ws().painting().invalidateRect(top, Rectangle(50, 50, 60, 60), false);   // erase sticks
    ASSERT_TRUE(ws().painting().needsErase(top));
    Notifier::run();
    // One WM_PAINT comes first, and the erase follows it, from within the paint.
    EXPECT_EQ(messages({WM_PAINT, WM_ERASEBKGND}), (std::vector<int>{WM_PAINT, WM_ERASEBKGND}));
    EXPECT_TRUE(ws().painting().updateRegion(top).isEmpty());
    EXPECT_FALSE(ws().painting().needsErase(top));

    log().clear();
    // Without an erase request only WM_PAINT is sent.
    ws().painting().invalidateRect(top, Rectangle(0, 0, 10, 10), false);
    Notifier::run();
    EXPECT_EQ(messages({WM_PAINT, WM_ERASEBKGND}), std::vector<int>{WM_PAINT});
}

TEST_F(NativePaintTest, EraseWithoutABrushLeavesTheEraseToThePainter) {
    // The class sets no background, so the default processing has no brush to erase with.
    WindowClass bare;
    bare.name = "Bare";
    bare.instance = WindowSystem::ApplicationInstance;
    ws().registerClass(bare);
    WindowHandle child = create(top, {0, 0, 20, 20}, WS_CHILD | WS_VISIBLE, "Bare");
    // Called directly, without the pump. beginPaint covers the whole new child, reports that the
    // erase is still to be done, and borrows one device context until endPaint returns it.
    PaintStruct paint = ws().painting().beginPaint(child);
    EXPECT_TRUE(paint.erase);
    EXPECT_EQ(paint.rcPaint, Rectangle(0, 0, 20, 20));
    EXPECT_EQ(ws().contexts().liveCount(), 1);
    ws().painting().endPaint(child, paint);
    EXPECT_EQ(ws().contexts().liveCount(), 0);
}

TEST_F(NativePaintTest, APaintHandlerThatNeverValidatesDoesNotKeepThePumpBusy) {
    WindowClass lazy;
    lazy.name = "Lazy";
    lazy.instance = WindowSystem::ApplicationInstance;
    // Answers WM_PAINT without beginPaint or any validation.
    lazy.procedure = [](WindowHandle h, int message, WParam w, LParam l) -> LResult {
        if (message == WM_PAINT) return 0;
        return WindowSystem::current().messages().defWindowProc(h, message, w, l);
    };
    ws().registerClass(lazy);
    create(top, {0, 0, 20, 20}, WS_CHILD | WS_VISIBLE, "Lazy");
    // Notifier::run() returns, and no window is left waiting to be painted.
    Notifier::run();
    EXPECT_EQ(ws().painting().nextWindowToPaint(), NullHandle);
}

TEST_F(NativePaintTest, ResizingExposesStripsOrEverythingAsTheClassSays) {
    WindowClass redraw;
    redraw.name = "Redraw";
    redraw.style = CS_HREDRAW | CS_VREDRAW;
    redraw.instance = WindowSystem::ApplicationInstance;
    ws().registerClass(redraw);
    WindowHandle plain = create(top, {0, 0, 20, 20});
    WindowHandle whole = create(top, {30, 30, 50, 50}, WS_CHILD | WS_VISIBLE, "Redraw");
    Notifier::run();
    log().clear();
    // Grows from 20 x 20 to 30 x 25. Without the redraw styles only the new right strip (20..30)
    // and bottom strip (20..25 under the old width) become invalid.
    ws().moveWindow(plain, {0, 0, 30, 25});
    // Moves from 20 x 20 to 10 x 30. CS_HREDRAW | CS_VREDRAW make the whole new client invalid.
    ws().moveWindow(whole, {30, 30, 40, 60});
    Region strips(Rectangle(20, 0, 30, 25));
    strips.unite(Rectangle(0, 20, 20, 25));
    EXPECT_TRUE(ws().painting().updateRegion(plain).sameArea(strips));
    EXPECT_TRUE(ws().painting().updateRegion(whole).sameArea(Region(Rectangle(0, 0, 10, 30))));
    auto sizes = messagesTo(plain, WM_SIZE);
    ASSERT_EQ(sizes.size(), 1u);
    // WM_SIZE carries the new client width in the low word and the height in the high word.
    EXPECT_EQ(sizes[0].l, makeLong(30, 25));
    // The parent repaints where the smaller window no longer covers it.
    EXPECT_TRUE(ws().painting().updateRegion(top).sameArea(Region(Rectangle(40, 30, 50, 50))));
}

TEST_F(NativePaintTest, TheFrameIsDrawnByTheHost) {
    // The border is one pixel wide, so the client is the frame's rectangle inset by one on each
    // side.
    WindowHandle framed = create(top, {10, 10, 40, 40}, WS_CHILD | WS_VISIBLE | WS_BORDER);
    Notifier::run();
    Surface* s = ws().surface(framed);
    // The surface is read in the coordinates of the create call, where the window spans 10..39.
    EXPECT_EQ(s->pixel(10, 10), SystemColors::color(SystemColors::WindowFrame));
    EXPECT_EQ(s->pixel(39, 39), SystemColors::color(SystemColors::WindowFrame));
    EXPECT_EQ(s->pixel(11, 11), White);
    EXPECT_EQ(ws().clientDeviceRect(framed), Rectangle(11, 11, 39, 39));
}

// A window whose client shows its row number as the colour of every pixel of the row, so
// that moved pixels can be told apart.
class ScrollTest : public NativePaintTest {
protected:
    void SetUp() override {
        // Paints the gradient after the first run, so the window's initial paint cannot overwrite
        // it.
        NativePaintTest::SetUp();
        win = create(top, {0, 0, 40, 40});
        Notifier::run();
        paintGradient();
    }
    // Each pixel's colour names its place.
    void paintGradient() {
        Surface* s = ws().surface(win);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) s->setPixel(x, y, rgb(x, y, 7));
    }
    Color pixel(int x, int y) { return ws().surface(win)->pixel(x, y); }
    WindowHandle win = NullHandle;
};

TEST_F(ScrollTest, ScrollingMovesThePixelsAndInvalidatesTheUncoveredStrip) {
    struct Case { int dx; int dy; Rectangle strip; };
    for (Case k : {Case{0, -10, {0, 30, 40, 40}}, Case{0, 10, {0, 0, 40, 10}},
                   Case{-5, 0, {35, 0, 40, 40}}, Case{5, 0, {0, 0, 5, 40}}}) {
        paintGradient();
        // Starts each case with an empty update region, so only the scroll's own strip is left
        // invalid.
        ws().painting().validateRect(win, std::nullopt);
        // With no scroll or clip rectangle the whole client moves. For dy -10, rows 30..39 are
        // uncovered and invalidated with an erase, and pixel (20, 20) shows what was at (20, 30).
        ASSERT_EQ(UserLibrary::scrollWindowXAmountYAmountLpRectClipRect(win, k.dx, k.dy,
                                                                        std::nullopt, std::nullopt), 1);
        EXPECT_TRUE(ws().painting().updateRegion(win).sameArea(Region(k.strip)))
            << k.dx << "," << k.dy;
        EXPECT_TRUE(ws().painting().needsErase(win));
        // A pixel that stayed in view shows what was dx, dy away.
        EXPECT_EQ(pixel(20, 20), rgb(20 - k.dx, 20 - k.dy, 7));
    }
}

// The pixels move within one surface: every one that stays in view must show what was
// dx, dy away before the move, whichever way the rows and columns overlap.
TEST_F(ScrollTest, EveryPixelThatStaysShowsWhatWasBesideIt) {
    struct Case { int dx; int dy; };
    // Moves in each direction, diagonal ones, and moves of 39 that keep a single row.
    for (Case k : {Case{0, 3}, Case{0, -3}, Case{4, 0}, Case{-4, 0}, Case{2, 5}, Case{-6, -1},
                   Case{0, 39}, Case{0, -39}}) {
        paintGradient();
        ws().painting().scrollWindow(win, k.dx, k.dy, std::nullopt, std::nullopt);
        int wrong = 0;
        // Bounds the check to the pixels whose source was inside the client. For dy 39 only row 39
        // is left, showing row 0. A copy that read rows it had already overwritten would fail
        // here.
        for (int y = std::max(0, k.dy); y < std::min(40, 40 + k.dy); ++y)
            for (int x = std::max(0, k.dx); x < std::min(40, 40 + k.dx); ++x)
                if (pixel(x, y) != rgb(x - k.dx, y - k.dy, 7)) ++wrong;
        EXPECT_EQ(wrong, 0) << k.dx << "," << k.dy;
    }
}

TEST_F(ScrollTest, OnlyThePartInsideBothRectanglesMoves) {
    Rectangle area(10, 10, 30, 30);
    // Only pixels inside the 20 x 20 area move up by 5: row 10 now shows row 15, and row 24 shows
    // row 29.
    ws().painting().scrollWindow(win, 0, -5, area, area);
    EXPECT_EQ(pixel(15, 10), rgb(15, 15, 7));
    EXPECT_EQ(pixel(15, 24), rgb(15, 29, 7));
    EXPECT_EQ(pixel(15, 25), rgb(15, 25, 7)) << "the strip keeps its old pixels until painted";
    EXPECT_EQ(pixel(15, 5), rgb(15, 5, 7)) << "nothing moves outside the clip";
    EXPECT_EQ(pixel(35, 20), rgb(35, 20, 7));
    // Rows 25..29 of the area were uncovered, so they alone become invalid.
    EXPECT_TRUE(ws().painting().updateRegion(win).sameArea(Region(Rectangle(10, 25, 30, 30))));
}

TEST_F(ScrollTest, APendingUpdateMovesWithThePixels) {
    // An invalid strip that is still pending before the scroll.
    ws().painting().invalidateRect(win, Rectangle(0, 20, 10, 25), false);
    ws().painting().scrollWindow(win, 0, -10, std::nullopt, std::nullopt);
    // The pending strip moves up by 10 with the pixels, and the rows uncovered at the bottom are
    // added to it.
    Region expected(Rectangle(0, 10, 10, 15));
    expected.unite(Rectangle(0, 30, 40, 40));
    EXPECT_TRUE(ws().painting().updateRegion(win).sameArea(expected));
}

TEST_F(ScrollTest, ScrollingTheWholeClientMovesTheChildren) {
    WindowHandle child = create(win, {5, 5, 10, 10});
    // Without a scroll rectangle the child moves up 3, from (5, 5) to (5, 2).
    ws().painting().scrollWindow(win, 0, -3, std::nullopt, std::nullopt);
    EXPECT_EQ(ws().windowRect(child), Rectangle(5, 2, 10, 7));
    // With an explicit scroll rectangle the child stays, even though this rectangle is the whole
    // client.
    ws().painting().scrollWindow(win, 0, -3, Rectangle(0, 0, 40, 40), std::nullopt);
    EXPECT_EQ(ws().windowRect(child), Rectangle(5, 2, 10, 7));
}

}  // namespace
}  // namespace quorvel::host::testing
