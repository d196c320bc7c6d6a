/*
 * Tests the host's scroll bars in a window frame: how a press is placed on an arrow, the track or
 * the thumb, which codes the owner receives, repeats at virtual time while a part is held, thumb
 * dragging, 16-bit packing of positions, client resizing as bars show and hide, the drawn bars,
 * and ScrollBarGeometry with extreme numbers. The owner class records each WM_VSCROLL and
 * WM_HSCROLL into the static scrolls() list with the clock time. When pageStep() is nonzero, it
 * also moves its own thumb on SB_PAGEDOWN. SetUp clears both statics so that no case sees
 * another's messages. Tests script mouse events at given milliseconds, run the notifier and
 * compare what was recorded.
 */
#include "WindowFixture.h"

#include <climits>
#include <cstdlib>

#include "quorvel/host/graphics/PngCodec.h"
#include "quorvel/host/graphics/SystemColors.h"
#include "quorvel/host/windows/ScrollBarGeometry.h"
#include "quorvel/host/windows/ScrollBarTracker.h"

namespace quorvel::host::testing {
namespace {

// A scroll message as the owner saw it: which bar, the code, the high word and the time.
struct Scroll {
    // WM_VSCROLL or WM_HSCROLL.
    int message;
    int code;
    // The high word of wParam, so it is already cut to 16 bits.
    int position;
    std::int64_t time;
    // The time is left out, so the lists built by v() and hz() with time 0 compare equal; times
    // are checked through timesOf.
    bool operator==(const Scroll& o) const {
        return message == o.message && code == o.code && position == o.position;
    }
};

// Lets gtest print a Scroll, time included, when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Scroll& s) {
    return out << (s.message == WM_VSCROLL ? "V" : "H") << "(" << s.code << ", " << s.position
               << ")@" << s.time;
}

// A function-local static, shared by the owner's procedure, which has no captures, and by the
// tests.
std::vector<Scroll>& scrolls() {
    static std::vector<Scroll> received;
    return received;
}

// How far the owner moves its thumb for each SB_PAGEDOWN (0: it never moves it).
int& pageStep() {
    static int step = 0;
    return step;
}

// A top-level window of 200 x 150 with both bars, ranges 0..100. The vertical bar is
// x 184..200, y 0..134 (its thumb at 16 + 86 * position / 100); the horizontal bar is
// y 134..150, x 0..184 (its thumb at 16 + 136 * position / 100).
class ScrollBarTest : public WindowFixture {
protected:
    static constexpr int BarX = 190;   // a column inside the vertical bar
    static constexpr int BarY = 140;   // a row inside the horizontal bar

    void SetUp() override {
        WindowFixture::SetUp();
        scrolls().clear();
        pageStep() = 0;
        WindowClass owner;
        owner.name = "ScrollOwner";
        owner.instance = WindowSystem::ApplicationInstance;
        owner.background = rgb(255, 255, 255);
        // Logs every message, records scroll messages, and then always passes them on to the
        // default processing.
        owner.procedure = [](WindowHandle h, int message, WParam w, LParam l) -> LResult {
            log().push_back({h, message, w, l});
            if (message == WM_VSCROLL || message == WM_HSCROLL) {
                // The low word of wParam is the scroll code, and the high word is the position.
                int code = static_cast<int>(w & 0xFFFF);
                scrolls().push_back({message, code, static_cast<int>((w >> 16) & 0xFFFF),
                                     Notifier::millisecondClockValue()});
                int bar = message == WM_VSCROLL ? SB_VERT : SB_HORZ;
                WindowSystem& s = WindowSystem::current();
                // Redraws the thumb at its new place, so the next hit test of a held track sees
                // the moved thumb.
                if (code == SB_PAGEDOWN && pageStep() != 0)
                    s.frame().setScrollPos(h, bar, s.frame().scrollPos(h, bar) + pageStep(), true);
            }
            return WindowSystem::current().messages().defWindowProc(h, message, w, l);
        };
        ws().registerClass(owner);
        win = create(NullHandle, {0, 0, 200, 150}, WS_POPUP | WS_VISIBLE, "ScrollOwner");
        // A nonempty range shows the bar; both bars start at position 0.
        ws().frame().setScrollRange(win, SB_VERT, 0, 100, true);
        ws().frame().setScrollRange(win, SB_HORZ, 0, 100, true);
        // Clears what the creation and the first paint produced, so each test sees only its own
        // messages.
        Notifier::run();
        log().clear();
        scrolls().clear();
    }

    // Time 0 suits the equality, which ignores times.
    static Scroll v(int code, int position = 0) { return {WM_VSCROLL, code, position, 0}; }
    static Scroll hz(int code, int position = 0) { return {WM_HSCROLL, code, position, 0}; }

    // The clock times of the recorded messages with this code, in the order they came.
    std::vector<std::int64_t> timesOf(int code) const {
        std::vector<std::int64_t> times;
        for (const Scroll& s : scrolls())
            if (s.code == code) times.push_back(s.time);
        return times;
    }

    WindowHandle win = NullHandle;
};

TEST_F(ScrollBarTest, AClickOnEachPartSendsItsCodeThenEndScroll) {
    struct Case { const char* part; Point point; std::vector<Scroll> expected; };
    // The vertical thumb at position 50 lies at y 59..75, the horizontal one at x 84..100.
    const Case cases[] = {
        {"up arrow", {BarX, 5}, {v(SB_LINEUP), v(SB_ENDSCROLL)}},
        {"track above the thumb", {BarX, 40}, {v(SB_PAGEUP), v(SB_ENDSCROLL)}},
        {"thumb", {BarX, 66}, {v(SB_THUMBPOSITION, 50), v(SB_ENDSCROLL)}},
        {"track below the thumb", {BarX, 100}, {v(SB_PAGEDOWN), v(SB_ENDSCROLL)}},
        {"down arrow", {BarX, 130}, {v(SB_LINEDOWN), v(SB_ENDSCROLL)}},
        {"left arrow", {3, BarY}, {hz(SB_LINEUP), hz(SB_ENDSCROLL)}},
        {"track left of the thumb", {50, BarY}, {hz(SB_PAGEUP), hz(SB_ENDSCROLL)}},
        {"horizontal thumb", {90, BarY}, {hz(SB_THUMBPOSITION, 50), hz(SB_ENDSCROLL)}},
        {"track right of the thumb", {150, BarY}, {hz(SB_PAGEDOWN), hz(SB_ENDSCROLL)}},
        {"right arrow", {180, BarY}, {hz(SB_LINEDOWN), hz(SB_ENDSCROLL)}},
        {"corner between the bars", {190, 140}, {}},
        {"client area", {50, 50}, {}},
    };
    // At 50 the vertical thumb starts at 16 + 86 * 50 / 100 = 59, and the horizontal one at 16 +
    // 136 * 50 / 100 = 84.
    ws().frame().setScrollPos(win, SB_VERT, 50, true);
    ws().frame().setScrollPos(win, SB_HORZ, 50, true);
    std::int64_t t = 100;
    for (const Case& k : cases) {
        scrolls().clear();
        // A press and release at one point: a thumb clicked without a move still ends with
        // SB_THUMBPOSITION at its position.
        Notifier::script().at(t).click(k.point);
        Notifier::run();
        // Each case is scripted later than the one before it.
        t += 1000;
        EXPECT_EQ(scrolls(), k.expected) << k.part;
        EXPECT_EQ(ws().focus().capture(), NullHandle) << k.part;
        // Each click leaves no capture and no timer behind.
        EXPECT_EQ(ws().timers().count(), 0) << k.part;
    }
    // The bar never moves its own thumb.
    EXPECT_EQ(ws().frame().scrollPos(win, SB_VERT), 50);
    EXPECT_EQ(ws().frame().scrollPos(win, SB_HORZ), 50);
}

TEST_F(ScrollBarTest, QuickClicksOnAnArrowEachStep) {
    // Two clicks 100 ms apart each send their own step.
    Notifier::script().at(100).click({BarX, 130}).at(200).click({BarX, 130});
    Notifier::run();
    EXPECT_EQ(scrolls(), (std::vector<Scroll>{v(SB_LINEDOWN), v(SB_ENDSCROLL), v(SB_LINEDOWN),
                                              v(SB_ENDSCROLL)}));
}

TEST_F(ScrollBarTest, AHeldArrowRepeatsAfterTheDelayThenOnEveryTick) {
    Notifier::script().at(100).press({BarX, 130});
    // Stops mid-press, so the capture can be checked while the button is down.
    Notifier::runUntil(300);
    EXPECT_EQ(ws().focus().capture(), win);   // the bar holds the mouse while pressed
    Notifier::script().at(600).release({BarX, 130});
    Notifier::run();
    // A step at the press (100). At 400 the delay of 300 ms is reached only exactly, which is not
    // enough, so the repeats start on the 450 tick. The release at 600 ends them before another
    // step.
    EXPECT_EQ(timesOf(SB_LINEDOWN), (std::vector<std::int64_t>{100, 450, 500, 550}));
    EXPECT_EQ(timesOf(SB_ENDSCROLL), (std::vector<std::int64_t>{600}));
    EXPECT_EQ(ws().focus().capture(), NullHandle);
    EXPECT_EQ(ws().timers().count(), 0);
    // The held bar's own timer never reaches the window as WM_TIMER.
    EXPECT_TRUE(messagesTo(win, WM_TIMER).empty());
}

TEST_F(ScrollBarTest, MovingOffThePressedPartPausesTheRepeat) {
    // y 60 lies in the track below the thumb, which covers 16..32 at position 0.
    Notifier::script().at(100).press({BarX, 5}).at(200).move({BarX, 60})
        .at(725).move({BarX, 5}).at(850).release({BarX, 5});
    Notifier::run();
    // Off the arrow from 200 to 725: the ticks of 450 .. 700 step nothing.
    EXPECT_EQ(timesOf(SB_LINEUP), (std::vector<std::int64_t>{100, 750, 800}));
    EXPECT_EQ(timesOf(SB_ENDSCROLL), (std::vector<std::int64_t>{850}));
}

TEST_F(ScrollBarTest, PagingStopsWhenTheOwnerHasMovedTheThumbUnderThePointer) {
    pageStep() = 10;
    // Each SB_PAGEDOWN moves the thumb 10. At 80 it covers 84..100, so it has not yet reached y
    // 100.
    Notifier::script().at(100).press({BarX, 100}).at(3000).release({BarX, 100});
    Notifier::run();
    // At position 90 the thumb covers y 93..109, so the tenth page is never sent.
    EXPECT_EQ(timesOf(SB_PAGEDOWN).size(), 9u);
    EXPECT_EQ(ws().frame().scrollPos(win, SB_VERT), 90);
    EXPECT_EQ(scrolls().back(), v(SB_ENDSCROLL));
}

TEST_F(ScrollBarTest, ADraggedThumbTracksEachMoveAndEndsWithItsPosition) {
    // The thumb at position 0 covers y 16..32; it is taken 4 pixels below its top.
    Notifier::script().at(100).press({BarX, 20}).at(150).move({BarX, 63})
        .at(200).move({BarX + 40, 300}).at(250).move({BarX, 20}).at(300).move({BarX, 63})
        .at(400).release({BarX, 63});
    Notifier::run();
    EXPECT_EQ(scrolls(), (std::vector<Scroll>{v(SB_THUMBTRACK, 50), v(SB_THUMBTRACK, 100),
                                              v(SB_THUMBTRACK, 0), v(SB_THUMBTRACK, 50),
                                              v(SB_THUMBPOSITION, 50), v(SB_ENDSCROLL)}));
    // The owner never sets the position on these codes, so the bar still stands at 0.
    EXPECT_EQ(ws().frame().scrollPos(win, SB_VERT), 0);
    EXPECT_EQ(ws().focus().capture(), NullHandle);
}

TEST_F(ScrollBarTest, ThePositionTravelsInSixteenBits) {
    ws().frame().setScrollRange(win, SB_VERT, 0, 100000, true);
    // Dragging to y 200 pins the thumb at the end, 100000, which does not fit in 16 bits.
    Notifier::script().at(100).press({BarX, 20}).at(150).move({BarX, 200})
        .at(200).release({BarX, 200});
    Notifier::run();
    EXPECT_EQ(scrolls(), (std::vector<Scroll>{v(SB_THUMBTRACK, 100000 & 0xFFFF),
                                              v(SB_THUMBPOSITION, 100000 & 0xFFFF),
                                              v(SB_ENDSCROLL)}));
    struct Case { int code; int position; WParam expected; };
    // The high word keeps only the low 16 bits of the position: 65535 fills it, 65536 leaves it 0,
    // and -1 becomes 0xFFFF. The low word is the code.
    const Case cases[] = {
        {SB_THUMBTRACK, 65535, static_cast<WParam>(0xFFFF0005u)},
        {SB_THUMBTRACK, 65536, 5},
        {SB_THUMBPOSITION, -1, static_cast<WParam>(0xFFFF0004u)},
        {SB_ENDSCROLL, 0, 8},
    };
    for (const Case& k : cases)
        EXPECT_EQ(ScrollBarTracker::scrollParameter(k.code, k.position), k.expected)
            << k.position;
}

TEST_F(ScrollBarTest, TheClientAreaShrinksAndGrowsWithTheBars) {
    // A 100 x 80 window with no bars to start with.
    WindowHandle plain = create(NullHandle, {300, 0, 400, 80}, WS_POPUP | WS_VISIBLE);
    Notifier::run();
    log().clear();
    struct Case { int bar; int min; int max; Point client; bool resized; };
    // Only showing or hiding a bar changes the client and sends WM_SIZE. A new range on a shown
    // bar, or an empty range on a hidden one, changes neither.
    const Case cases[] = {
        {SB_VERT, 0, 10, {84, 80}, true},    // shows: 16 pixels from the right
        {SB_HORZ, 5, 6, {84, 64}, true},     // and from the bottom
        {SB_VERT, 0, 20, {84, 64}, false},   // a new range on a shown bar
        {SB_VERT, 0, 0, {100, 64}, true},    // an empty range hides it
        {SB_HORZ, 7, 7, {100, 80}, true},
        {SB_HORZ, 3, 3, {100, 80}, false},
    };
    for (const Case& k : cases) {
        log().clear();
        ws().frame().setScrollRange(plain, k.bar, k.min, k.max, true);
        EXPECT_EQ(ws().clientRect(plain).extent(), k.client) << k.bar << " " << k.max;
        auto sizes = messagesTo(plain, WM_SIZE);
        ASSERT_EQ(sizes.size(), k.resized ? 1u : 0u) << k.bar << " " << k.max;
        if (k.resized) {
            // WM_SIZE carries the new client size.
            EXPECT_EQ(sizes[0].l, makeLong(k.client.x, k.client.y));
        }
    }
}

TEST_F(ScrollBarTest, AHeldBarLetsGoWhenItsWindowGoesOrLosesTheCapture) {
    struct Case { const char* name; bool destroy; };
    // The window goes last: the cases share it.
    const Case cases[] = {{"capture taken", false}, {"window destroyed", true}};
    for (const Case& k : cases) {
        scrolls().clear();
        WindowHandle other = create(NullHandle, {300, 0, 400, 100}, WS_POPUP | WS_VISIBLE);
        // Starts from the current clock, since the first case has already moved it on.
        std::int64_t t = Notifier::millisecondClockValue();
        Notifier::script().at(t + 100).press({BarX, 130});
        // The press has made its first step, and the repeat delay has not passed.
        Notifier::runUntil(t + 150);
        if (k.destroy)
            ws().destroyWindow(win);
        else
            ws().focus().setCapture(other);
        Notifier::script().at(t + 600).release({BarX, 130});
        Notifier::run();
        // The press made one step, and the held bar stops at once without sending SB_ENDSCROLL.
        EXPECT_EQ(timesOf(SB_LINEDOWN).size(), 1u) << k.name;
        EXPECT_TRUE(timesOf(SB_ENDSCROLL).empty()) << k.name;
        EXPECT_FALSE(ws().frame().tracker().tracking()) << k.name;
        // The release went to the window that took the capture.
        if (!k.destroy) {
            EXPECT_EQ(messagesTo(other, WM_LBUTTONUP).size(), 1u) << k.name;
        }
        // Gives up the capture, so the next case starts with none.
        ws().focus().releaseCapture();
    }
}

TEST_F(ScrollBarTest, AHiddenBarTakesNoPresses) {
    // An empty range hides the vertical bar, so (190, 5) now lies in the client.
    ws().frame().setScrollRange(win, SB_VERT, 0, 0, true);
    Notifier::script().at(100).click({BarX, 5});
    Notifier::run();
    EXPECT_TRUE(scrolls().empty());
}

TEST_F(ScrollBarTest, TheBarIsDrawnWithItsThumbWhereThePositionPutsIt) {
    ws().frame().setScrollPos(win, SB_VERT, 50, true);
    ws().frame().setScrollPos(win, SB_HORZ, 100, true);
    // Invalidates the whole window with an erase, so the frame and both bars are drawn again.
    ws().painting().invalidateRect(win, std::nullopt, true);
    Notifier::run();
    Surface* s = ws().surface(win);
    // When QUORVEL_SCROLL_PNG is set, the surface is also written to that file as a PNG.
    if (const char* out = std::getenv("QUORVEL_SCROLL_PNG")) PngCodec::write(*s, out);
    // A raised button's top-left pixel is the light edge; the track between is the light
    // track colour.
    Color track = SystemColors::light();
    EXPECT_EQ(s->pixel(BarX, 40), track);
    EXPECT_NE(s->pixel(BarX, 66), track);    // the thumb at 59..75
    EXPECT_EQ(s->pixel(BarX, 100), track);
    // At position 100 the horizontal thumb starts at 16 + 136 = 152, the end of the track.
    EXPECT_NE(s->pixel(160, BarY), track);   // the thumb at the end: 152..168
    EXPECT_EQ(s->pixel(100, BarY), track);
    // The corner where the bars meet belongs to neither bar and is filled with the face colour.
    EXPECT_EQ(s->pixel(190, 140), SystemColors::face());
}

TEST_F(ScrollBarTest, EachArrowButtonShowsATrianglePointingItsWay) {
    ws().painting().invalidateRect(win, std::nullopt, true);
    Notifier::run();
    Surface* s = ws().surface(win);
    Color ink = SystemColors::color(SystemColors::WindowText);
    // The triangle's point is one pixel, its base seven, four rows apart, centred on the
    // button's pixel (7, 7).
    struct Case { const char* name; Point point; Point baseEnd; Point besidePoint; };
    // For each button: the triangle's point, one end of its base three rows away, and a pixel
    // level with the point but three pixels to the side, which must stay uncoloured.
    const std::vector<Case> cases = {
        {"up", {191, 5}, {188, 8}, {188, 5}},
        {"down", {191, 126}, {188, 123}, {188, 126}},
        {"left", {5, 141}, {8, 138}, {5, 138}},
        {"right", {176, 141}, {173, 138}, {176, 138}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(s->pixel(c.point.x, c.point.y), ink);
        EXPECT_EQ(s->pixel(c.baseEnd.x, c.baseEnd.y), ink);
        EXPECT_NE(s->pixel(c.besidePoint.x, c.besidePoint.y), ink);
    }
}

TEST(ScrollBarGeometryTest, HostileNumbersGiveDefinedParts) {
    struct Case {
        const char* name;
        ScrollBarState state;
        int length;
        bool thumb;
        int offset;
        // The vertical layout is the one of the fixture: 134 pixels with 16-pixel arrows, so 102
        // is the last thumb offset.
        int dropAtEnd;   // the position for a thumb dropped past the end of the track
    };
    // State is {min, max, position}. The full int range must give the same offsets as a small
    // range, and so must a reversed range or an out-of-range position. A bar 36 long has no thumb.
    const Case cases[] = {
        {"plain", {0, 100, 50}, 134, true, 59, 100},
        {"full int range", {INT_MIN, INT_MAX, INT_MAX}, 134, true, 102, INT_MAX},
        {"full int range at the start", {INT_MIN, INT_MAX, INT_MIN}, 134, true, 16, INT_MAX},
        {"min above max", {100, 0, 50}, 134, true, 16, 100},
        {"empty range", {0, 0, 0}, 134, true, 16, 0},
        {"position outside the range", {0, 10, 500}, 134, true, 102, 10},
        {"too short for a thumb", {0, 100, 50}, 36, false, 16, 0},
        {"shorter than the arrows and thumb", {0, 100, 100}, 40, true, 16, 0},
    };
    for (const Case& k : cases) {
        ScrollBarGeometry g(k.state, k.length);
        EXPECT_EQ(g.hasThumb(), k.thumb) << k.name;
        EXPECT_EQ(g.thumbOffset(), k.offset) << k.name;
        // A thumb dropped far past the track's end gives the position at that end.
        EXPECT_EQ(g.positionForThumbAt(100000), k.dropAtEnd) << k.name;
        // Just outside the bar is no part, the first pixel is the up arrow, and the last pixel is
        // the down arrow, whatever the numbers.
        EXPECT_EQ(g.partAt(-1), ScrollBarPart::None) << k.name;
        EXPECT_EQ(g.partAt(k.length), ScrollBarPart::None) << k.name;
        EXPECT_EQ(g.partAt(0), ScrollBarPart::LineUp) << k.name;
        EXPECT_EQ(g.partAt(k.length - 1), ScrollBarPart::LineDown) << k.name;
    }
}

}  // namespace
}  // namespace quorvel::host::testing
