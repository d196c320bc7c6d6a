/*
 * Tests the bar and circular gauges: percentage rounding and text colour, fill geometry, the
 * circular sweep, clipped off-screen composition and repaint speed, which area a value change
 * invalidates, builder text, and the class answers used by the builder. Pictures come from the
 * fixture helpers picture, place, countColor and inkBox, with fore red and back blue so each
 * colour can be counted.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

#include "ValuatorTestKit.h"
#include "kit/HostAccess.h"
#include "quorvel/host/objects/ColorConstants.h"
#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/interface/UserLibrary.h"
#include "quorvel/valuators/CPCircularGauge.h"
#include "quorvel/valuators/CPHorizontalBarGauge.h"
#include "quorvel/valuators/CPVerticalBarGauge.h"

using namespace quorvel;
using namespace quorvel::host;
using namespace quorvel::testing;

namespace {

// A gauge of the given extent with a range, a value and colours that stand apart from the
// frame's; the percentage is written in a font of solid 6 x 8 boxes so that it can be
// measured.
template <typename Gauge>
std::shared_ptr<Gauge> gauge(Point extent, int min, int max, int value,
                             bool showPercentage = false) {
    auto pane = std::make_shared<Gauge>();
    pane->rectanglePrivate(Rectangle(Point(), extent));
    pane->max(max);
    pane->min(min);
    pane->value(value);
    pane->foreColor(ClrRed);
    pane->backColor(ClrBlue);
    pane->showPercentage(showPercentage);
    pane->font(Font::fixed(6, 8, 2));
    return pane;
}

// Counts the pixels outside inner that differ between the two surfaces; it is true only when there
// are none.
bool samePixelsOutside(const Surface& a, const Surface& b, const Rectangle& inner) {
    return quorvel::testing::countWhere(a.bounds(), [&](int x, int y) {
               return !inner.containsPoint({x, y}) && a.pixel(x, y) != b.pixel(x, y);
           }) == 0;
}

}  // namespace

using CPGaugeTest = PaneFixture;

TEST_F(CPGaugeTest, PercentageRoundsHalvesUp) {
    struct Case { int min; int max; int value; int percent; };
    // Halves round up: 0..8 at 1 is 12.5% giving 13, and 0..200 at 3 is 1.5% giving 2; 1..10 at 3
    // is 2/9, giving 22. The last range spans 4e9, more than an int holds, and
    // 3999999999/4000000000 still gives 100.
    const Case cases[] = {
        {1, 10, 3, 22},  {0, 8, 1, 13},    {0, 200, 1, 1},     {0, 200, 3, 2},
        {0, 3, 2, 67},   {-10, 10, 0, 50}, {1, 10, 10, 100},   {1, 10, 1, 0},
        {20, 10, 10, 100},                 // min above max: the value sits at the maximum
        {5, 5, 5, 0},                      // no range: the empty end, not a division by zero
        {-2000000000, 2000000000, 1999999999, 100},
    };
    for (const Case& c : cases) {
        CPGauge pane;
        pane.max(c.max);
        pane.min(c.min);
        pane.value(c.value);
        EXPECT_EQ(pane.percentage(), c.percent) << c.min << ".." << c.max << " at " << c.value;
    }
}

TEST_F(CPGaugeTest, PercentageColourStandsApartFromTheGaugeColours) {
    struct Case { Color fore; Color back; Color text; };
    // Each expected text colour differs from both the fore and the back colour, e.g. palegray for
    // black on white and black for red on blue.
    const Case cases[] = {
        {ClrBlack, ClrWhite, ClrPalegray}, {ClrBlack, ClrPalegray, ClrWhite},
        {ClrPalegray, ClrBlack, ClrWhite}, {ClrWhite, ClrBlack, ClrPalegray},
        {ClrRed, ClrBlue, ClrBlack},       {ClrWhite, ClrBlue, ClrBlack},
    };
    for (const Case& c : cases) {
        CPGauge pane;
        pane.foreColor(c.fore);
        pane.backColor(c.back);
        EXPECT_EQ(pane.percentageColor(), c.text) << c.fore << " on " << c.back;
    }
}

TEST_F(CPGaugeTest, PercentageIsCentredAndOnlyWhenShown) {
    auto pane = gauge<CPHorizontalBarGauge>({100, 20}, 1, 10, 3, true);
    auto shown = picture(*pane);
    // "22%": three 6 x 8 boxes, the 18 x 10 cell box centred on (50, 10).
    const Rectangle inner(2, 2, 98, 18);
    // 144 black pixels are three solid 6 x 8 glyphs. The ink box starts at x (100 - 18) / 2 = 41,
    // and the 10-high cell box centred on y 10 spans 5..15, with ink only in its top 8 rows
    // (5..13).
    EXPECT_EQ(countColor(shown->surface(), inner, ClrBlack), 3 * 6 * 8);
    EXPECT_EQ(inkBox(shown->surface(), ClrBlack, inner), Rectangle(41, 5, 59, 13));
    pane->showPercentage(false);
    auto hidden = picture(*pane);
    EXPECT_EQ(countColor(hidden->surface(), inner, ClrBlack), 0);
    // Zero live regions means every clip region made while painting was released.
    EXPECT_EQ(Pen::liveRegionCount(), 0);
}

TEST_F(CPGaugeTest, PercentageIsClippedToTheInnerArea) {
    // "22%" is 18 pixels wide, more than the 16 of the bar's inside.
    auto pane = gauge<CPVerticalBarGauge>({20, 100}, 1, 10, 3, true);
    auto shown = picture(*pane);
    pane->showPercentage(false);
    auto hidden = picture(*pane);
    const Rectangle inner(2, 2, 18, 98);
    // The inside is 20 - 2 * 2 = 16 wide, so only 16 of the 18 text columns show, 8 rows each.
    EXPECT_EQ(countColor(shown->surface(), inner, ClrBlack), 16 * 8);
    EXPECT_TRUE(samePixelsOutside(shown->surface(), hidden->surface(), inner));
    EXPECT_EQ(Pen::liveRegionCount(), 0);
}

TEST_F(CPGaugeTest, BarsFillFromTheBottomAndFromTheLeft) {
    struct Case {
        bool vertical; int min; int max; int value; Rectangle filled;
    };
    // The inside is 96 long: 1..10 at 3 fills (3 - 1) * 96 / 9 = 21, i.e. columns 2..23, or rows
    // 77..98 when vertical.
    const Case cases[] = {
        {false, 1, 10, 3, {2, 2, 23, 18}},   // (2 * 96) // 9 = 21 columns
        {false, 1, 10, 10, {2, 2, 98, 18}},
        {false, 1, 10, 1, {}},
        {true, 1, 10, 3, {2, 77, 18, 98}},   // (2 * 96) // 9 = 21 rows at the bottom
        {true, 1, 10, 10, {2, 2, 18, 98}},
        {true, 1, 10, 1, {}},                // at the minimum no foreground at all
        {true, 4, 4, 4, {}},                 // no range: drawn empty
        {false, 4, 4, 4, {}},
    };
    for (const Case& c : cases) {
        auto pane = c.vertical ? std::shared_ptr<CPGauge>(gauge<CPVerticalBarGauge>({20, 100}, c.min, c.max, c.value))
                               : std::shared_ptr<CPGauge>(gauge<CPHorizontalBarGauge>({100, 20}, c.min, c.max, c.value));
        auto bitmap = picture(*pane);
        const Surface& s = bitmap->surface();
        // The frame is 2 pixels, so the inside is the rectangle inset by 2.
        const Rectangle inner = pane->rect().insetBy(2);
        const int filled = c.filled.isEmpty() ? 0 : c.filled.width() * c.filled.height();
        std::ostringstream label;
        label << (c.vertical ? "vertical " : "horizontal ") << c.min << ".." << c.max << " at " << c.value;
        EXPECT_EQ(inkBox(s, ClrRed, s.bounds()), c.filled) << label.str();
        EXPECT_EQ(countColor(s, inner, ClrRed), filled) << label.str();
        // Every inside pixel is either the fill or the back colour, with nothing else drawn there.
        EXPECT_EQ(countColor(s, inner, ClrBlue), inner.width() * inner.height() - filled) << label.str();
        EXPECT_EQ(s.pixel(0, 0), ClrBlack) << label.str();  // the outline
    }
}

TEST_F(CPGaugeTest, CircularGaugeSweepsCounterClockwiseFromTheBottom) {
    struct Case { int value; Color right; Color left; };
    // Range 0..2 maps value 1 to a half turn; sweeping counter-clockwise from the bottom reaches
    // the right half first.
    const Case cases[] = {
        {0, ClrBlue, ClrBlue},  // 0 degrees: no pie, the whole remainder
        {1, ClrRed, ClrBlue},   // 180 degrees: the right half
        {2, ClrRed, ClrRed},    // the full turn, no remainder
    };
    for (const Case& c : cases) {
        auto pane = gauge<CPCircularGauge>({100, 80}, 0, 2, c.value);
        auto bitmap = picture(*pane);
        const Surface& s = bitmap->surface();
        EXPECT_EQ(s.pixel(75, 40), c.right) << "value " << c.value;
        EXPECT_EQ(s.pixel(25, 40), c.left) << "value " << c.value;
        EXPECT_EQ(s.pixel(50, 0), ClrBlack) << "value " << c.value;  // the outline on top
    }
    EXPECT_EQ(countColor(picture(*gauge<CPCircularGauge>({100, 80}, 0, 2, 0))->surface(),
                         Rectangle(0, 0, 100, 80), ClrRed), 0);
    // (3 - 1) / 9 of 360 degrees is 80; a range of zero width gives 0.
    EXPECT_EQ(gauge<CPCircularGauge>({10, 10}, 1, 10, 3)->filledAngle(), 80);
    EXPECT_EQ(gauge<CPCircularGauge>({10, 10}, 7, 7, 7)->filledAngle(), 0);
}

TEST_F(CPGaugeTest, CircularGaugeComposesOffScreenAndReleasesTheBitmap) {
    auto pane = std::make_shared<CPCircularGauge>();
    // Without an assigned colour the back colour is system colour 5.
    EXPECT_EQ(pane->backColor(), UserLibrary::getSysColor(5));
    place(pane, {20, 20, 120, 100});
    // The count is taken before the repaint; the same count afterwards shows the off-screen
    // picture's bitmap was released.
    const int bitmaps = Bitmap::liveCount();
    pane->value(7);
    // A value change on the circular gauge invalidates its whole rectangle, unlike the bar's
    // inside-only update below.
    EXPECT_TRUE(HostAccess::updateRegion(*pane)
                    .sameArea(Region(pane->rect())));
    Notifier::run();
    EXPECT_EQ(Bitmap::liveCount(), bitmaps);
    EXPECT_EQ(Pen::liveRegionCount(), 0);
    EXPECT_EQ(screenPixel(*pane, {75, 40}), pane->foreColor());
}

// The picture is composed for the clip alone: each clipped part is exactly that part of the
// whole picture, nothing is drawn outside it, and a gauge far larger than its window repaints
// as fast as one of the window's size.
TEST_F(CPGaugeTest, CircularGaugeDrawsOnlyWhatTheClipShows) {
    auto pane = gauge<CPCircularGauge>({160, 120}, 0, 3, 1, true);
    auto whole = picture(*pane);
    // The clips include a single pixel, a corner strip at the far edge, and one reaching beyond
    // the pane into negative coordinates.
    const Rectangle clips[] = {{30, 20, 90, 70}, {0, 0, 1, 1}, {150, 100, 160, 120},
                               {70, 50, 95, 70}, {-20, -20, 10, 200}};
    for (const Rectangle& clip : clips) {
        // A fresh bitmap is compared as white wherever the clip does not reach.
        auto part = Bitmap::screenExtent(pane->extent());
        pane->displayWithInRectClipRect(*part->pen(), pane->rect(), clip);
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x) {
                const Color expected = clip.containsPoint({x, y}) ? whole->surface().pixel(x, y)
                                                                  : ClrWhite;
                ASSERT_EQ(part->surface().pixel(x, y), expected)
                    << "at " << x << ", " << y << " with clip " << clip.left() << ", "
                    << clip.top() << ", " << clip.right() << ", " << clip.bottom();
            }
    }

    // A 6000 x 6000 gauge must repaint five times within two seconds, which holds only if
    // composition is limited to what the window shows.
    auto huge = place(std::make_shared<CPCircularGauge>(), {0, 0, 6000, 6000});
    const auto start = std::chrono::steady_clock::now();
    for (int value = 1; value <= 5; ++value) {
        huge->value(value * 10);
        Notifier::run();
    }
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
              2.0);
    EXPECT_EQ(Pen::liveRegionCount(), 0);
}

TEST_F(CPGaugeTest, BarRepaintsOnlyItsInsideOnAValueChange) {
    auto pane = place(std::make_shared<CPHorizontalBarGauge>(), {20, 20, 120, 40});
    pane->foreColor(ClrRed);
    pane->value(10);
    EXPECT_TRUE(HostAccess::updateRegion(*pane)
                    .sameArea(Region(Rectangle(2, 2, 98, 18))));
    Notifier::run();
    EXPECT_EQ(screenPixel(*pane, {90, 10}), ClrRed);
    EXPECT_EQ(Pen::liveRegionCount(), 0);
}

TEST_F(CPGaugeTest, BuilderTextEndsWithTheHiddenPercentage) {
    CPHorizontalBarGauge pane;
    const std::string atDefaults = builderText(pane, "    ");
    // At default settings there is no text. Each changed setting adds a line of ";", a newline,
    // the indent and "name: value", with showPercentage last.
    EXPECT_EQ(atDefaults, "");
    pane.min(0);
    pane.max(100);
    pane.perform("showPercentage:", {Value(false)});
    const std::string text = builderText(pane, "    ");
    EXPECT_EQ(text, ";\n    min: 0;\n    max: 100;\n    showPercentage: false");

    CPCircularGauge copy;
    // Specifics copy between different gauge kinds: the range and the hidden percentage both carry
    // over.
    pane.copySpecificsTo(copy);
    EXPECT_FALSE(copy.showPercentage());
    EXPECT_EQ(copy.max(), 100);
    EXPECT_EQ(copy.perform("showPercentage"), Value(false));
}

TEST_F(CPGaugeTest, BuilderAnswers) {
    CPVerticalBarGauge vertical;
    CPHorizontalBarGauge horizontal;
    CPCircularGauge circular;
    // The circular gauge answers the plain subpane's default size.
    EXPECT_EQ(vertical.suggestedSize(), Point(20, 100));
    EXPECT_EQ(horizontal.suggestedSize(), Point(100, 20));
    EXPECT_EQ(circular.suggestedSize(), CPSubPane().suggestedSize());
    // Each bar's rotation list names the cross orientation's scroll bar, gauge and slider; the
    // circular gauge has no list.
    EXPECT_EQ(vertical.mutationRotationList(),
              (CPSubPane::Names{"DXHorizontalScrollBar", "CPHorizontalBarGauge", "CPHorizontalSlider"}));
    EXPECT_EQ(horizontal.mutationRotationList(),
              (CPSubPane::Names{"DXVerticalScrollBar", "CPVerticalBarGauge", "CPVerticalSlider"}));
    EXPECT_TRUE(circular.mutationRotationList().empty());
    for (const CPGauge* g : std::initializer_list<const CPGauge*>{&vertical, &horizontal, &circular}) {
        EXPECT_TRUE(g->canShowPercentage()) << g->className();
        EXPECT_FALSE(g->usesFont()) << g->className();
        EXPECT_EQ(g->attributeEditorName(), "DXValuatorEditor") << g->className();
    }
}
