#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "ValuatorTestKit.h"
#include "kit/HostAccess.h"
#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/objects/ColorConstants.h"
#include "quorvel/host/windows/InputScript.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/interface/UserLibrary.h"
#include "quorvel/host/windows/WindowSystem.h"
#include "quorvel/valuators/CPHorizontalSlider.h"
#include "quorvel/valuators/CPVerticalSlider.h"

using namespace quorvel;
using namespace quorvel::host;
using namespace quorvel::testing;

namespace {

using Entries = std::vector<EventRecorder::Reading>;

std::shared_ptr<CPSlider> slider(bool vertical) {
    if (vertical) return std::make_shared<CPVerticalSlider>();
    return std::make_shared<CPHorizontalSlider>();
}

// A slider with its rectangle and thumb, outside any window.
std::shared_ptr<CPSlider> sliderOfExtent(bool vertical, Point extent, int min, int max, int value) {
    auto pane = slider(vertical);
    pane->rectanglePrivate(Rectangle(Point(), extent));
    pane->reframe();
    pane->max(max);
    pane->min(min);
    pane->value(value);
    return pane;
}

const char* orientation(bool vertical) {
    return vertical ? "vertical" : "horizontal";
}

}  // namespace

// A horizontal slider 100 x 20 and a vertical one 20 x 100, both 1..10 at 3, open in the
// fixture's window; each records its events.
class CPSliderTest : public PaneFixture {
protected:
    void SetUp() override {
        PaneFixture::SetUp();
        horizontal = place(std::make_shared<CPHorizontalSlider>(), {20, 20, 120, 40});
        vertical = place(std::make_shared<CPVerticalSlider>(), {150, 20, 170, 120});
        listenToValues(horizontalLog, *horizontal);
        listenToValues(verticalLog, *vertical);
        start = Notifier::millisecondClockValue() + 10;
    }

    CPSlider& pane(bool isVertical) {
        return isVertical ? static_cast<CPSlider&>(*vertical) : *horizontal;
    }
    EventRecorder& log(bool isVertical) { return isVertical ? verticalLog : horizontalLog; }

    std::shared_ptr<CPHorizontalSlider> horizontal;
    std::shared_ptr<CPVerticalSlider> vertical;
    EventRecorder horizontalLog;
    EventRecorder verticalLog;
    std::int64_t start = 0;
};

TEST_F(CPSliderTest, ThumbStandsForTheValue) {
    struct Case { bool vertical; Point extent; int min; int max; int value; Point thumb; };
    const Case cases[] = {
        {false, {100, 20}, 1, 10, 3, {18, 2}},   // 2 + (2 * 75) // 9
        {false, {100, 20}, 1, 10, 1, {2, 2}},
        {false, {100, 20}, 1, 10, 10, {77, 2}},  // width - 2 - thumb width
        {false, {100, 20}, 5, 5, 5, {2, 2}},     // no range
        {false, {24, 20}, 1, 10, 7, {2, 2}},     // no travel
        {true, {20, 100}, 1, 10, 3, {2, 61}},    // 100 - 2 - (2 * 75) // 9 - 21
        {true, {20, 100}, 1, 10, 10, {2, 2}},
        {true, {20, 100}, 1, 10, 1, {2, 77}},
        {true, {20, 100}, 5, 5, 5, {2, 75}},     // no range: 2 above the lowest place
        {true, {20, 26}, 5, 5, 5, {2, 2}},       // ... but not above the track
    };
    for (const Case& c : cases) {
        auto pane = sliderOfExtent(c.vertical, c.extent, c.min, c.max, c.value);
        EXPECT_EQ(pane->thumbOrigin(), c.thumb)
            << orientation(c.vertical) << " " << c.min << ".." << c.max << " at " << c.value;
    }
}

TEST_F(CPSliderTest, ThumbPositionMeansAValue) {
    struct Case { bool vertical; Point thumb; int value; };
    const Case cases[] = {
        {false, {2, 2}, 1},    {false, {77, 2}, 10},  {false, {50, 2}, 6},  // (48 * 9) // 75 + 1
        {false, {-20, 2}, -2},  // not clamped here; floor division below zero
        {true, {2, 2}, 10},    {true, {2, 77}, 1},    {true, {2, 61}, 3},
    };
    for (const Case& c : cases) {
        auto pane = sliderOfExtent(c.vertical, c.vertical ? Point(20, 100) : Point(100, 20), 1, 10, 3);
        EXPECT_EQ(pane->pointToValue(c.thumb), c.value) << orientation(c.vertical) << " " << c.thumb;
    }
    // A thumb that cannot move means no new value.
    EXPECT_EQ(sliderOfExtent(false, {25, 20}, 1, 10, 4)->pointToValue({2, 2}), 4);
    EXPECT_EQ(sliderOfExtent(true, {20, 20}, 1, 10, 4)->pointToValue({2, 2}), 4);
}

TEST_F(CPSliderTest, PositionsOffTheTrackOfAFullIntegerRangeDoNotWrapRound) {
    // A click near the track's start asks for a thumb left of (or below) the track: a value
    // beyond the minimum, which the assignment clamps to it.
    struct Case { bool vertical; Point thumb; int value; };
    const Case cases[] = {
        {false, {-8, 2}, INT_MIN}, {false, {77, 2}, INT_MAX}, {false, {90, 2}, INT_MAX},
        {true, {2, 90}, INT_MIN},  {true, {2, 2}, INT_MAX},   {true, {2, -8}, INT_MAX},
    };
    for (const Case& c : cases) {
        auto pane = sliderOfExtent(c.vertical, c.vertical ? Point(20, 100) : Point(100, 20),
                                   INT_MIN, INT_MAX, 0);
        pane->value(pane->pointToValue(c.thumb));
        EXPECT_EQ(pane->value(), c.value) << orientation(c.vertical) << " " << c.thumb;
    }
}

// `button1Down:` is performed by name with any point: one at the ends of the int range means
// the end of the range it lies beyond, as any point off the track does.
TEST_F(CPSliderTest, PointsAtTheEndsOfTheIntRangeMeanTheEndsOfTheValueRange) {
    struct Case { bool vertical; Point p; int value; };
    const Case cases[] = {
        {false, {INT_MIN, 5}, 1}, {false, {INT_MAX, 5}, 10},
        {true, {5, INT_MIN}, 10}, {true, {5, INT_MAX}, 1},
    };
    for (const Case& c : cases) {
        auto lone = sliderOfExtent(c.vertical, c.vertical ? Point(20, 100) : Point(100, 20), 1, 10, 4);
        lone->value(lone->pointToValue(c.p));
        EXPECT_EQ(lone->value(), c.value) << orientation(c.vertical) << " " << c.p;
        CPSlider& open = pane(c.vertical);
        open.min(1);
        open.max(10);
        open.perform("button1Down:", {Value(c.p)});
        EXPECT_EQ(open.value(), c.value) << orientation(c.vertical) << " " << c.p << " pressed";
    }
}

TEST_F(CPSliderTest, ClickBesideTheThumbCentresItThere) {
    struct Case { bool vertical; Point click; int value; };
    const Case cases[] = {
        {false, {60, 10}, 6},   // thumb at 50: ((50 - 2) * 9) // 75 + 1
        {false, {3, 10}, 1},    // before the track's start: clamped
        {false, {98, 10}, 10},
        {true, {10, 20}, 10},
        {true, {10, 95}, 1},
    };
    for (const Case& c : cases) {
        pane(c.vertical).value(3);
        log(c.vertical).clear();
        Notifier::script().at(start).click(pane(c.vertical), c.click);
        Notifier::run();
        start = Notifier::millisecondClockValue() + 600;  // no double click next time
        EXPECT_EQ(pane(c.vertical).value(), c.value) << orientation(c.vertical) << " " << c.click;
        EXPECT_EQ(log(c.vertical).readings(),
                  (Entries{{"valueChanged", c.value}, {"valueChanging", c.value}}))
            << orientation(c.vertical) << " " << c.click;
        EXPECT_TRUE(pane(c.vertical).haveFocus());
    }
}

TEST_F(CPSliderTest, DragPaintsTheThumbItselfAndReportsEveryPosition) {
    // The thumb spans 18..39; grabbed 10 pixels into it.
    horizontal->doGraphics([&] { horizontal->pen()->setPixel({90, 10}, ClrRed); });
    bool checkedFirstMove = false;
    horizontal->when("valueChanging", [&] {
        if (checkedFirstMove || horizontal->value() != 5) return;
        checkedFirstMove = true;
        // The thumb now spans 40..61: the part it left is track again, its groove is at 50,
        // and nothing else was repainted or is waiting to be.
        EXPECT_EQ(screenPixel(*horizontal, {20, 10}), horizontal->backColor());
        EXPECT_EQ(screenPixel(*horizontal, {50, 10}), ClrBlack);
        EXPECT_EQ(screenPixel(*horizontal, {51, 10}), ClrWhite);
        EXPECT_EQ(screenPixel(*horizontal, {90, 10}), ClrRed);
        EXPECT_TRUE(HostAccess::updateRegion(*horizontal).isEmpty());
    });
    Notifier::script().at(start).press(*horizontal, {28, 10})
        .wait(100).move(*horizontal, {50, 10})
        .wait(100).move(*horizontal, {70, 10})
        .wait(100).release(*horizontal, {70, 10});
    Notifier::run();
    EXPECT_TRUE(checkedFirstMove);
    EXPECT_EQ(horizontalLog.readings(), (Entries{{"valueChanging", 5}, {"valueChanging", 7},
                                              {"valueChanged", 7}, {"valueChanging", 7}}));
    EXPECT_EQ(horizontal->value(), 7);
    // The repaint after the drag puts the thumb where the value says.
    EXPECT_EQ(horizontal->thumbButtonOrigin(), horizontal->thumbOrigin());
    EXPECT_EQ(screenPixel(*horizontal, {90, 10}), horizontal->backColor());
    EXPECT_EQ(Pen::liveRegionCount(), 0);
}

TEST_F(CPSliderTest, DragThatEndsWhereItStartedStillFiresValueChangedOnce) {
    Notifier::script().at(start).press(*horizontal, {28, 10})
        .wait(200).move(*horizontal, {28, 12})  // within the track's height: no move
        .wait(100).release(*horizontal, {28, 12});
    Notifier::run();
    EXPECT_EQ(horizontalLog.readings(), (Entries{{"valueChanged", 3}, {"valueChanging", 3}}));
}

TEST_F(CPSliderTest, HandlerThatThrowsDuringADragLeavesTheThumbWhereItsValueSays) {
    horizontal->when("valueChanging", [] { throw std::runtime_error("handler failed"); });
    // Grabbed 10 pixels into the thumb and moved to 40: the value 5, whose thumb is at 35.
    Notifier::script().at(start).press(*horizontal, {28, 10})
        .wait(100).move(*horizontal, {50, 10})
        .wait(100).release(*horizontal, {50, 10});
    EXPECT_THROW(Notifier::run(), std::runtime_error);
    EXPECT_EQ(UserLibrary::getCapture(), NullHandle);
    Notifier::run();
    EXPECT_EQ(horizontal->value(), 5);
    EXPECT_EQ(horizontal->thumbButtonOrigin(), Point(35, 2));
    EXPECT_EQ(screenPixel(*horizontal, {58, 10}), horizontal->backColor());  // no thumb left at 40
}

TEST_F(CPSliderTest, DragKeepsTheThumbInTheTrack) {
    struct Case { bool vertical; Point grab; Point to; int value; Point thumb; };
    const Case cases[] = {
        {false, {28, 10}, {400, -50}, 10, {77, 2}},
        {false, {28, 10}, {-400, 10}, 1, {2, 2}},
        {true, {10, 70}, {-30, -300}, 10, {2, 2}},
        {true, {10, 70}, {10, 300}, 1, {2, 77}},
    };
    for (const Case& c : cases) {
        CPSlider& p = pane(c.vertical);
        p.value(3);
        Notifier::run();
        log(c.vertical).clear();
        Notifier::script().at(start).press(p, c.grab).wait(100).move(p, c.to)
            .wait(100).release(p, c.to);
        Notifier::run();
        start = Notifier::millisecondClockValue() + 600;
        EXPECT_EQ(p.value(), c.value) << orientation(c.vertical) << " to " << c.to;
        EXPECT_EQ(p.thumbButtonOrigin(), c.thumb) << orientation(c.vertical) << " to " << c.to;
        EXPECT_EQ(log(c.vertical).readings().front(), (EventRecorder::Reading{"valueChanging", c.value}));
    }
}

TEST_F(CPSliderTest, RightButtonStepsAtOnceThenAfter300Milliseconds) {
    EventRecorder steps;
    steps.listenTo(*horizontal, {"valueChanged"});
    // The thumb (18..39) passes the pointer at 60 once the value is 6.
    Notifier::script().at(start).press(*horizontal, {60, 10}, MouseButton::Right)
        .wait(1000).release(*horizontal, {60, 10}, MouseButton::Right);
    Notifier::run();
    const auto stepTimes = steps.timesAfter(0);
    EXPECT_EQ(horizontal->value(), 6);
    ASSERT_EQ(stepTimes.size(), 3u);
    EXPECT_EQ(stepTimes[0], start);  // with the press itself
    EXPECT_GT(stepTimes[1], start + 300);
    EXPECT_LE(stepTimes[1], start + 350);
    EXPECT_LE(stepTimes[2], stepTimes[1] + 50);
    EXPECT_TRUE(horizontal->haveFocus());
}

TEST_F(CPSliderTest, RightButtonStepsOnlyWhileThePointerIsOverThePane) {
    horizontal->max(100);
    horizontal->min(0);
    horizontal->value(0);
    Notifier::run();
    EventRecorder steps;
    steps.listenTo(*horizontal, {"valueChanged"});
    Notifier::script().at(start).press(*horizontal, {95, 10}, MouseButton::Right)
        .at(start + 375).move(*horizontal, {95, 40})  // below the pane
        .at(start + 700).move(*horizontal, {95, 10})
        .at(start + 760).release(*horizontal, {95, 10}, MouseButton::Right);
    Notifier::run();
    const auto stepTimes = steps.timesAfter(0);
    ASSERT_FALSE(stepTimes.empty());
    for (std::int64_t t : stepTimes)
        EXPECT_FALSE(t > start + 375 && t < start + 700) << "stepped at " << t - start;
    EXPECT_GE(stepTimes.back(), start + 700);
    EXPECT_LT(horizontal->value(), 96);  // far from passing the pointer
}

TEST_F(CPSliderTest, RightButtonStepsTowardsThePointer) {
    struct Case { bool vertical; Point pointer; int value; };
    const Case cases[] = {
        {false, {5, 10}, 2},  {false, {90, 10}, 4}, {false, {28, 10}, 3},  // on the thumb
        {true, {10, 20}, 4},  {true, {10, 95}, 2},  {true, {10, 70}, 3},
    };
    for (const Case& c : cases) {
        CPSlider& p = pane(c.vertical);
        p.value(3);
        Notifier::run();
        Notifier::script().at(start).press(p, c.pointer, MouseButton::Right)
            .wait(60).release(p, c.pointer, MouseButton::Right);
        Notifier::run();
        start = Notifier::millisecondClockValue() + 600;
        EXPECT_EQ(p.value(), c.value) << orientation(c.vertical) << " " << c.pointer;
    }
}

TEST_F(CPSliderTest, FocusMarkIsDrawnInsideTheThumbAndRemoved) {
    auto other = place(std::make_shared<CPValuator>(), {20, 150, 120, 170});
    other->setFocus();
    Notifier::run();
    const Rectangle thumb = horizontal->thumbRect();
    const auto plain = screenShot(*horizontal, thumb);
    horizontal->setFocus();
    const auto focused = screenShot(*horizontal, thumb);
    EXPECT_NE(focused, plain);
    // Only the frame inset by 2 changed.
    const Rectangle mark = thumb.insetBy(2);
    std::size_t i = 0;
    for (int y = thumb.top(); y < thumb.bottom(); ++y) {
        for (int x = thumb.left(); x < thumb.right(); ++x, ++i) {
            const bool onFrame = mark.containsPoint({x, y}) && !mark.insetBy(1).containsPoint({x, y});
            if (!onFrame) {
                EXPECT_EQ(focused[i], plain[i]) << Point(x, y);
            }
        }
    }
    horizontal->invalidateRect();
    Notifier::run();
    EXPECT_EQ(screenShot(*horizontal, thumb), focused);  // a repaint while focused shows the mark once
    other->setFocus();
    EXPECT_EQ(screenShot(*horizontal, thumb), plain);
}

TEST_F(CPSliderTest, DisableGreysTrackAndThumbAndEnableRestores) {
    horizontal->backColor(ClrBlue);
    Notifier::run();
    horizontal->disable();
    horizontal->disable();
    EXPECT_EQ(horizontal->backColor(), ClrDarkgray);
    EXPECT_EQ(horizontal->propertyAt("holdBackColor"), Value(ClrBlue));
    Notifier::run();
    EXPECT_EQ(screenPixel(*horizontal, {90, 10}), ClrDarkgray);
    EXPECT_EQ(screenPixel(*horizontal, {22, 6}), ClrDarkgray);  // the thumb's face
    horizontal->enable();
    Notifier::run();
    EXPECT_EQ(horizontal->backColor(), ClrBlue);
    EXPECT_EQ(screenPixel(*horizontal, {90, 10}), ClrBlue);
    EXPECT_EQ(screenPixel(*horizontal, {22, 6}), ClrBlue);

    vertical->enable();  // never disabled: nothing changes
    EXPECT_TRUE(vertical->propertyAt("backColor").isAbsent());
    EXPECT_EQ(vertical->backColor(), ClrPalegray);
}

TEST_F(CPSliderTest, ThumbPictureFollowsOrientationAndBackColour) {
    struct Case { bool vertical; Point extent; Color outline; Point dark; Point light; };
    const Case cases[] = {
        {false, {21, 16}, ClrPalegray, {10, 8}, {11, 8}},
        {true, {16, 21}, ClrBlack, {8, 10}, {8, 11}},
    };
    for (const Case& c : cases) {
        CPSlider& p = pane(c.vertical);
        const int bitmaps = Bitmap::liveCount();
        p.backColor(ClrBlue);
        EXPECT_EQ(Bitmap::liveCount(), bitmaps);  // the old thumb went
        const Surface& thumb = p.thumbBitmap()->surface();
        EXPECT_EQ(thumb.extent(), c.extent) << orientation(c.vertical);
        EXPECT_EQ(thumb.pixel(0, 0), c.outline) << orientation(c.vertical);
        EXPECT_EQ(thumb.pixel(c.dark), ClrBlack) << orientation(c.vertical);
        EXPECT_EQ(thumb.pixel(c.light), ClrWhite) << orientation(c.vertical);
        EXPECT_EQ(thumb.pixel(4, 4), ClrBlue) << orientation(c.vertical);
        EXPECT_EQ(thumb.pixel(1, 1), ClrWhite) << orientation(c.vertical);  // raised edge
    }
}

TEST_F(CPSliderTest, ThumbIsRebuiltOnResizeAndReleasedOnClose) {
    const int bitmaps = Bitmap::liveCount();
    WindowSystem::current().moveWindow(horizontal->handle(), Rectangle(20, 20, 220, 50));
    Notifier::run();
    EXPECT_EQ(Bitmap::liveCount(), bitmaps);
    EXPECT_EQ(horizontal->thumbBitmap()->extent(), Point(21, 26));
    EXPECT_EQ(horizontal->thumbOrigin(), Point(2 + (2 * 175) / 9, 2));
    horizontal->close();
    EXPECT_EQ(Bitmap::liveCount(), bitmaps - 1);
    EXPECT_EQ(horizontal->thumbBitmap(), nullptr);
}

TEST_F(CPSliderTest, TooSmallToMoveTheThumb) {
    // Travel below 0, a thumb with no height, and a range of zero width: every input is
    // taken without a fault.
    auto narrow = place(std::make_shared<CPHorizontalSlider>(), {20, 60, 42, 80});
    narrow->value(7);
    auto flat = place(std::make_shared<CPHorizontalSlider>(), {60, 60, 160, 63});
    auto still = place(std::make_shared<CPVerticalSlider>(), {200, 20, 220, 120});
    still->min(4);
    still->max(4);
    Notifier::run();
    EventRecorder narrowLog;
    listenToValues(narrowLog, *narrow);
    Notifier::script().at(start).click(*narrow, {15, 10})
        .wait(600).press(*narrow, {5, 10}).wait(100).move(*narrow, {40, 10})
        .wait(100).release(*narrow, {40, 10})
        .wait(600).click(*flat, {80, 1})
        .wait(600).click(*still, {10, 10})
        .wait(600).press(*still, {10, 80}).wait(100).move(*still, {10, 0})
        .wait(100).release(*still, {10, 0});
    Notifier::run();
    EXPECT_EQ(narrow->value(), 7);  // no place on the track means a value: kept
    EXPECT_TRUE(narrowLog.entries.empty());
    EXPECT_TRUE(narrow->haveFocus() || still->haveFocus());
    EXPECT_EQ(narrow->thumbOrigin(), Point(2, 2));
    EXPECT_EQ(flat->value(), 9);  // a flat thumb cannot be grabbed, but the track still works
    EXPECT_EQ(still->value(), 4);
    EXPECT_EQ(Pen::liveRegionCount(), 0);
}

TEST_F(CPSliderTest, BuilderAnswers) {
    EXPECT_EQ(horizontal->minSize(), Point(25, 7));
    EXPECT_EQ(vertical->minSize(), Point(7, 25));
    EXPECT_EQ(horizontal->suggestedSize(), Point(100, 20));
    EXPECT_EQ(vertical->suggestedSize(), Point(20, 100));
    EXPECT_EQ(horizontal->mutationRotationList(),
              (CPSubPane::Names{"DXVerticalScrollBar", "CPVerticalBarGauge", "CPVerticalSlider"}));
    EXPECT_EQ(vertical->mutationRotationList(),
              (CPSubPane::Names{"DXHorizontalScrollBar", "CPHorizontalBarGauge", "CPHorizontalSlider"}));
    EXPECT_FALSE(horizontal->usesMenu());
    EXPECT_EQ(CPSlider::supportedEvents(),
              (CPSubPane::EventNames{"getContents", "getPopupMenu", "valueChanged", "valueChanging"}));
    vertical->max(20);
    const std::string text = builderText(*vertical, "\t");
    EXPECT_EQ(text, ";\n\tmax: 20");
}

// A valueChanging handler may disable, recolour, resize or close the slider in the middle of
// a drag, which builds a new thumb picture (or none): every later step of the drag draws the
// thumb the pane has at that moment.
TEST_F(CPSliderTest, DragDrawsTheThumbThePaneHasAtEachStep) {
    struct Case {
        const char* change;
        std::function<void(CPSlider&)> apply;
        Point probe;     // a pixel of the moved thumb after the change (pane coordinates)
        Color expected;
    };
    const Case cases[] = {
        {"disable", [](CPSlider& s) { s.disable(); }, {64, 10}, ClrDarkgray},
        {"recolour", [](CPSlider& s) { s.backColor(ClrRed); }, {64, 10}, ClrRed},
        // 6 pixels taller, the thumb 22 high: its groove (at its centre, x 70) runs from y 5
        // down to y 20, below the old thumb's bottom (y 17).
        {"resize", [](CPSlider& s) {
             WindowSystem::current().moveWindow(s.handle(), Rectangle(180, 130, 280, 156));
         }, {70, 20}, ClrBlack},
    };
    for (const Case& c : cases) {
        auto pane = place(std::make_shared<CPHorizontalSlider>(), {180, 130, 280, 150});
        pane->max(10);
        pane->min(1);
        pane->value(3);
        Notifier::run();
        bool changed = false;
        std::optional<Color> seen;
        pane->when("valueChanging", [&] {
            if (!changed) {
                changed = true;
                c.apply(*pane);
            } else if (!seen && pane->value() == 7) {
                seen = screenPixel(*pane, c.probe);
            }
        });
        // The thumb spans 18..39; grabbed 10 pixels into it, it goes to 40, then to 60.
        Notifier::script().at(start).press(*pane, {28, 10})
            .wait(100).move(*pane, {50, 10})
            .wait(100).move(*pane, {70, 10})
            .wait(100).release(*pane, {70, 10});
        Notifier::run();
        start = Notifier::millisecondClockValue() + 600;
        EXPECT_EQ(seen, c.expected) << c.change;
        window->removeSubpane(*pane);
    }
    // A handler that closes the pane leaves the drag nothing to draw: it ends without a fault.
    auto pane = place(std::make_shared<CPHorizontalSlider>(), {180, 130, 280, 150});
    pane->when("valueChanging", [&] { pane->close(); });
    Notifier::script().at(start).press(*pane, {28, 10})
        .wait(100).move(*pane, {50, 10})
        .wait(100).move(*pane, {70, 10})
        .wait(100).release(*pane, {70, 10});
    EXPECT_NO_THROW(Notifier::run());
    EXPECT_EQ(pane->thumbBitmap(), nullptr);
}
