/*
 * Tests of CPValuator and its gauge and slider subclasses, each run in a PaneFixture with helpers
 * from ValuatorTestKit. The tests cover the default range, clamping of the value into min..max,
 * and the rule that only internalValue fires events, valueChanged then valueChanging. They also
 * cover keyboard stepping and focus, the repaint area, drawing on the builder canvas, builder
 * text, and copying or mutating settings from other panes. Each test builds its own panes. place()
 * puts a shared pane at a rectangle so that it can take focus and keys, and EventRecorder with
 * listenToValues collects the events a pane fires.
 */
#include <gtest/gtest.h>

#include <climits>
#include <sstream>

#include "ValuatorTestKit.h"
#include "kit/HostAccess.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/objects/Object.h"
#include "quorvel/host/windows/WindowConstants.h"
#include "quorvel/host/windows/WindowSystem.h"
#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/objects/ColorConstants.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/valuators/CPCircularGauge.h"
#include "quorvel/valuators/CPGauge.h"
#include "quorvel/valuators/CPHorizontalBarGauge.h"
#include "quorvel/valuators/CPHorizontalSlider.h"
#include "quorvel/valuators/CPValuator.h"
#include "quorvel/valuators/CPVerticalBarGauge.h"
#include "quorvel/valuators/CPVerticalSlider.h"

using namespace quorvel;
using namespace quorvel::host;
using namespace quorvel::testing;

using CPValuatorTest = PaneFixture;

// A fresh valuator has range 1..10 and value 3, and contents reads the same value. Its builder
// text is empty because nothing differs from the defaults.
TEST_F(CPValuatorTest, NewValuatorHasTheDefaultsAndWritesNothing) {
    CPValuator pane;
    EXPECT_EQ(pane.min(), 1);
    EXPECT_EQ(pane.max(), 10);
    EXPECT_EQ(pane.value(), 3);
    EXPECT_EQ(pane.contents(), 3);
    EXPECT_EQ(builderText(pane, "  "), "");
}

TEST_F(CPValuatorTest, AssignmentClampsAndAnswersWhetherItChanged) {
    // stored is what value() reads back after assigning: 50 clamps down to 10, and -4 clamps up to
    // 1. With min 20 above max 10, both 5 and 15 end at 10, so the maximum takes precedence. A
    // range of a single point holds only that point.
    struct Case { int min; int max; int assigned; int stored; };
    const Case cases[] = {
        {1, 10, 50, 10},  {1, 10, -4, 1}, {1, 10, 7, 7},
        {20, 10, 5, 10},  {20, 10, 15, 10},  // min above max: the maximum wins
        {-5, -5, 0, -5},
    };
    // max is set before min, so the case -5..-5 never passes through a range whose max is below
    // the default min of 1.
    for (const Case& c : cases) {
        CPValuator pane;
        pane.max(c.max);
        pane.min(c.min);
        pane.value(c.assigned);
        EXPECT_EQ(pane.value(), c.stored) << c.min << ".." << c.max << " := " << c.assigned;
    }
    // The setter answers whether the stored value changed. 50 clamps to 10, a change from 3.
    // Assigning 10 again is no change, and contents(12) clamps to the same 10, so it is no change
    // either.
    CPValuator pane;
    EXPECT_TRUE(pane.value(50));
    EXPECT_FALSE(pane.value(10));
    EXPECT_FALSE(pane.contents(12));
}

// value() and contents() stay silent. internalValue fires the pair with the clamped new value, but
// only when that value differs.
TEST_F(CPValuatorTest, ProgramAssignmentFiresNothingUserAssignmentFiresBothInOrder) {
    CPValuator pane;
    EventRecorder log;
    listenToValues(log, pane);
    pane.value(8);
    pane.contents(9);
    EXPECT_TRUE(log.entries.empty());
    pane.internalValue(4);
    EXPECT_EQ(log.readings(), (std::vector<EventRecorder::Reading>{{"valueChanged", 4}, {"valueChanging", 4}}));
    log.clear();
    // Of these three calls only -100 changes the value, from 4 to 1, so exactly one pair of names
    // is logged.
    pane.internalValue(4);
    pane.internalValue(-100);  // clamped to 1: a change
    pane.internalValue(0);     // clamped to 1 again: none
    EXPECT_EQ(log.names(), (std::vector<std::string>{"valueChanged", "valueChanging"}));
}

TEST_F(CPValuatorTest, ChangingABoundClampsTheValueWithEvents) {
    CPValuator pane;
    EventRecorder log;
    listenToValues(log, pane);
    // Lowering max below the current value 3 pulls the value to 2 and fires the same pair of
    // events as a user change.
    pane.max(2);
    EXPECT_EQ(pane.max(), 2);
    EXPECT_EQ(log.readings(), (std::vector<EventRecorder::Reading>{{"valueChanged", 2}, {"valueChanging", 2}}));
    log.clear();
    pane.max(50);  // the value fits: no event
    pane.min(0);
    EXPECT_TRUE(log.entries.empty());
    // With min 20 and max 10, every assignment lands on 10, whether it is below, between or above
    // the bounds.
    pane.min(20);
    pane.max(10);
    for (int v : {-3, 15, 99}) {
        pane.value(v);
        EXPECT_EQ(pane.value(), 10);
    }
}

TEST_F(CPValuatorTest, AbsentBoundsImposeNoLimitUntilReadBack) {
    CPValuator pane;
    // With both bounds absent, -500 is kept unclamped and bounded() passes values through,
    // including an absent one.
    pane.min(std::nullopt);
    pane.max(std::nullopt);
    pane.value(-500);
    EXPECT_EQ(pane.bounded(1000), 1000);
    EXPECT_EQ(pane.value(), -500);
    EXPECT_EQ(pane.bounded(std::nullopt), std::nullopt);
    // The readers put the defaults back.
    EXPECT_EQ(pane.min(), 1);
    EXPECT_EQ(pane.max(), 10);
    EXPECT_EQ(pane.bounded(1000), 10);
    // Assigning no value reads back as the default value 3.
    pane.value(std::nullopt);
    EXPECT_EQ(pane.value(), 3);
}

TEST_F(CPValuatorTest, KeysStepWithinTheBounds) {
    auto pane = place(std::make_shared<CPValuator>(), {10, 10, 110, 30});
    pane->setFocus();
    EventRecorder log;
    listenToValues(log, *pane);
    struct Case { int key; int value; bool fires; };
    // The value carries from one case to the next, starting at 3. Up and Right add one, Down and
    // Left subtract one, Home jumps to min and End to max. Every change fires two events. A step
    // past an end, End at the max, Page Up and a letter change nothing and fire nothing.
    const Case cases[] = {
        {VK_UP, 4, true},     {VK_RIGHT, 5, true}, {VK_DOWN, 4, true}, {VK_LEFT, 3, true},
        {VK_HOME, 1, true},   {VK_LEFT, 1, false}, {VK_DOWN, 1, false},
        {VK_END, 10, true},   {VK_UP, 10, false},  {VK_RIGHT, 10, false}, {VK_END, 10, false},
        {VK_PRIOR, 10, false}, {'A', 10, false},
    };
    for (const Case& c : cases) {
        log.clear();
        Notifier::script().key(c.key);
        Notifier::run();
        EXPECT_EQ(pane->value(), c.value) << "key " << c.key;
        EXPECT_EQ(log.entries.size(), c.fires ? 2u : 0u) << "key " << c.key;
    }
    // Arrow keys never moved the focus to another pane during the whole sequence.
    EXPECT_TRUE(pane->haveFocus());  // the arrows step the value instead of moving the focus
}

TEST_F(CPValuatorTest, StepsAtTheEndsOfTheIntegersDoNotWrapRound) {
    struct Case { int value; bool up; int expected; };
    // The range is the full int range, so the ends are INT_MIN and INT_MAX. A step outward at an
    // end must stay put rather than overflow, while a step inward moves by one.
    const Case cases[] = {
        {INT_MAX, true, INT_MAX},      {INT_MIN, false, INT_MIN},
        {INT_MAX, false, INT_MAX - 1}, {INT_MIN, true, INT_MIN + 1},
    };
    for (const Case& c : cases) {
        CPValuator pane;
        pane.max(INT_MAX);
        pane.min(INT_MIN);
        pane.value(c.value);
        c.up ? pane.increment() : pane.decrement();
        EXPECT_EQ(pane.value(), c.expected) << c.value << (c.up ? " up" : " down");
    }
}

// The valuator gives every arrow a meaning: an arrow at the end of the range changes nothing
// and still stays with the pane, never moving the focus within the group as a plain pane's
// Up and Down do.
TEST_F(CPValuatorTest, ArrowsAtTheEndsOfTheRangeKeepTheFocus) {
    auto first = std::make_shared<CPValuator>();
    auto second = std::make_shared<CPValuator>();
    // Both panes are tab stops and the first starts a group, so the second belongs to the same
    // group.
    first->style(first->defaultStyle() | WS_TABSTOP | WS_GROUP);
    second->style(second->defaultStyle() | WS_TABSTOP);
    place(first, {10, 10, 110, 30});
    place(second, {10, 40, 110, 60});
    struct Case { int value; int key; };
    // The class constants are the defaults seen in the first test, 10 and 1.
    const int top = CPValuator::DefaultMax;
    const int bottom = CPValuator::DefaultMin;
    const Case cases[] = {{top, VK_UP},   {top, VK_RIGHT},   {bottom, VK_DOWN},
                          {bottom, VK_LEFT}, {top, VK_END}, {bottom, VK_HOME}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        first->setFocus();
        first->value(c.value);
        // A present answer means the pane took the key, even though the value cannot move.
        EXPECT_TRUE(first->virtualKeyInputWithKeys(c.key, 0).isPresent());
        EXPECT_EQ(first->value(), c.value);
        EXPECT_TRUE(first->haveFocus());
    }
}

// Unlike the arrows, Tab is not kept by the pane. It moves the focus to the next tab stop and
// leaves the value at its default 3.
TEST_F(CPValuatorTest, TabMovesTheFocusOn) {
    auto first = std::make_shared<CPValuator>();
    auto second = std::make_shared<CPValuator>();
    for (auto& pane : {first, second}) pane->style(pane->defaultStyle() | WS_TABSTOP);
    place(first, {10, 10, 110, 30});
    place(second, {10, 40, 110, 60});
    first->setFocus();
    first->virtualKeyInputWithKeys(VK_TAB, 0);
    EXPECT_TRUE(second->haveFocus());
    EXPECT_EQ(first->value(), 3);
}

TEST_F(CPValuatorTest, ValueChangeRepaintsTheInnerArea) {
    auto pane = place(std::make_shared<CPValuator>(), {10, 10, 110, 40});
    // Right after placement nothing is waiting to be repainted.
    ASSERT_TRUE(HostAccess::updateRegion(*pane).isEmpty());
    // Assigning the current value 3 is no change, so it invalidates nothing.
    pane->value(3);
    EXPECT_TRUE(HostAccess::updateRegion(*pane).isEmpty());
    // A real change invalidates exactly the Rectangle(2, 2, 98, 28) area, compared by area with
    // sameArea.
    pane->value(4);
    EXPECT_TRUE(HostAccess::updateRegion(*pane)
                    .sameArea(Region(Rectangle(2, 2, 98, 28))));
}

TEST_F(CPValuatorTest, OnTheBuilderCanvasEveryValuatorLooksAsAtTheOrigin) {
    // The builder draws a pane at its place on the canvas: the picture must be the pane's own
    // picture moved there, fill, percentage, pie and thumb included, and nothing outside.
    const std::vector<std::pair<std::shared_ptr<CPValuator>, Point>> panes{
        {std::make_shared<CPHorizontalBarGauge>(), {100, 20}},
        {std::make_shared<CPVerticalBarGauge>(), {30, 100}},
        {std::make_shared<CPCircularGauge>(), {80, 60}},
        {std::make_shared<CPHorizontalSlider>(), {100, 20}},
        {std::make_shared<CPVerticalSlider>(), {20, 100}},
    };
    const Point place(37, 23);
    for (const auto& [pane, extent] : panes) {
        // Each pane is first laid out at the origin with value 6, and its picture there is the
        // reference.
        pane->rectanglePrivate(Rectangle(Point(), extent));
        pane->reframe();
        pane->value(6);
        auto atOrigin = quorvel::testing::picture(*pane);
        // The canvas covers the shifted pane plus a 10-pixel margin and is painted red. Any stray
        // drawing outside the pane's rectangle then shows up as a pixel that is not red.
        auto canvas = Bitmap::screenExtent(extent + place + Point(10, 10));
        canvas->pen()->fillColor(canvas->boundingBox(), ClrRed);
        pane->rectanglePrivate(Rectangle::originExtent(place, extent));
        // The pane's own rectangle serves both as the drawing rectangle and as the clip.
        pane->displayWithInRectClipRect(*canvas->pen(), pane->rectangle(), pane->rectangle());
        const Surface& moved = canvas->surface();
        // Inside the pane, each pixel must match the reference picture at the same point less the
        // offset (37, 23). Outside it, each pixel must still be red.
        const int differing = quorvel::testing::countWhere(moved.bounds(), [&](int x, int y) {
            const Point p(x, y);
            const bool inside = pane->rectangle().containsPoint(p);
            const Color expected = inside ? atOrigin->surface().pixel(p - place) : ClrRed;
            return moved.pixel(p) != expected;
        });
        EXPECT_EQ(differing, 0) << pane->className();
        // Both bitmaps are released and the pane closed in each round, so the next subclass starts
        // afresh.
        atOrigin->release();
        canvas->release();
        pane->close();
    }
}

// Builder text lists only min, max and contents where they differ from the defaults, in that
// order. Each entry starts with ";\n" and the indent.
TEST_F(CPValuatorTest, BuilderTextNamesOnlyWhatDiffers) {
    CPValuator pane;
    pane.max(100);
    EXPECT_EQ(builderText(pane, "  "), ";\n  max: 100");
    pane.min(0);
    EXPECT_EQ(builderText(pane, "  "), ";\n  min: 0;\n  max: 100");
    // -7 is below min 0, so it is stored as 0, and the text writes contents: 0. Once min is -10,
    // the same -7 fits and is written as it is.
    pane.value(-7);
    EXPECT_EQ(builderText(pane, "  "), ";\n  min: 0;\n  max: 100;\n  contents: 0");
    pane.min(-10);
    pane.value(-7);
    EXPECT_EQ(builderText(pane, "  "), ";\n  min: -10;\n  max: 100;\n  contents: -7");
}

TEST_F(CPValuatorTest, CopySpecificsSetsMinThenMaxThenValue) {
    CPValuator source;
    source.min(50);
    source.max(80);
    source.value(70);
    CPValuator target;
    // The value has to be applied after both bounds. Applied first, 70 would clamp to the default
    // max of 10.
    source.copySpecificsTo(target);
    EXPECT_EQ(target.min(), 50);
    EXPECT_EQ(target.max(), 80);
    EXPECT_EQ(target.value(), 70);
    CPSubPane plain;
    source.copySpecificsTo(plain);  // not a valuator: nothing to set
}

TEST_F(CPValuatorTest, MutationTakesBoundsAndValueFromTheOtherPane) {
    // DynamicObject answers the named messages it was given. A scroll bar answers minimum, maximum
    // and value, one source answers min and an empty max, and one answers nothing.
    auto scrollBar = std::make_shared<DynamicObject>("ScrollBar");
    scrollBar->answer("minimum", Value(0)).answer("maximum", Value(200)).answer("value", Value(150));
    auto minOnly = std::make_shared<DynamicObject>("Other");
    minOnly->answer("min", Value(5)).answer("max", Value());
    auto nothing = std::make_shared<DynamicObject>("Nothing");

    struct Case { Object* source; int min; int max; int value; };
    const Case cases[] = {
        {scrollBar.get(), 0, 200, 150},
        {minOnly.get(), 5, 10, 5},  // absent max: the default; no value: the new min
        {nothing.get(), 1, 10, 1},
    };
    for (const Case& c : cases) {
        // min -50 and a hidden percentage are set beforehand, to show that mutation first restores
        // every default: min comes back as 1 and the percentage shows again.
        CPGauge pane;
        pane.min(-50);
        pane.showPercentage(false);
        pane.mutateSpecificsFrom(*c.source);
        EXPECT_EQ(pane.min(), c.min) << c.source->className();
        EXPECT_EQ(pane.max(), c.max) << c.source->className();
        EXPECT_EQ(pane.value(), c.value) << c.source->className();
        EXPECT_TRUE(pane.showPercentage());  // the defaults came back first
    }
    // A valuator source gives -3 and -2 by name, while its max stays the default 10.
    CPValuator other;
    other.min(-3);
    other.value(-2);
    CPValuator pane;
    pane.mutateSpecificsFrom(other);  // a valuator answers min, max and value by name
    EXPECT_EQ(pane.min(), -3);
    EXPECT_EQ(pane.value(), -2);
}

TEST_F(CPValuatorTest, BuilderAnswers) {
    CPValuator pane;
    EXPECT_EQ(pane.attributeEditorName(), "DXValuatorEditor");
    EXPECT_EQ(pane.mutationTypes(), (CPSubPane::Names{"CPValuator", "ScrollBar"}));
    EXPECT_EQ(pane.mutationExceptions(), (CPSubPane::Names{"CPValuator", "CPGauge", "CPSlider"}));
    EXPECT_TRUE(pane.mutationRotationList().empty());
    EXPECT_FALSE(pane.usesFont());
    EXPECT_FALSE(pane.canShowPercentage());
    // A valuator suggests the same size as a plain CPSubPane.
    EXPECT_EQ(pane.suggestedSize(), CPSubPane().suggestedSize());
    EXPECT_EQ(CPValuator::supportedEvents(),
              (CPSubPane::EventNames{"getContents", "getPopupMenu", "valueChanged"}));
    // The builder text sets the value by name.
    pane.perform("contents:", {Value(7)});
    pane.perform("max:", {Value(6)});
    EXPECT_EQ(pane.perform("value"), Value(6));
}

// A track of no length has no offsets to read: every offset means the minimum, as the
// value's scaled place on such a track is always 0.
TEST_F(CPValuatorTest, OffsetOnATrackOfNoLengthMeansTheMinimum) {
    CPValuator pane;
    // With min at INT_MIN, the minimum is INT_MIN. The value 7 plays no part in what valueAtOffset
    // answers for an extent of zero or less.
    pane.max(INT_MAX);
    pane.min(INT_MIN);
    pane.value(7);
    for (int extent : {0, -1, INT_MIN})
        for (int offset : {0, 5, INT_MIN, INT_MAX})
            EXPECT_EQ(pane.valueAtOffset(offset, extent), INT_MIN)
                << "offset " << offset << " extent " << extent;
    EXPECT_EQ(pane.scaledValue(0), 0);
}

// Taking the settings of a pane whose `value` is no integer (a toggle answers a boolean)
// fails with an error that names the setting, the pane it came from and the one it went to.
TEST_F(CPValuatorTest, MutationFromAPaneWithANonIntegerSettingNamesTheSetting) {
    auto toggle = std::make_shared<DynamicObject>("CPBitmapToggle");
    toggle->answer("value", Value(false));
    auto badBound = std::make_shared<DynamicObject>("ScrollBar");
    // A minimum given as a string fails the same way as a boolean value does.
    badBound->answer("minimum", Value("low"));
    struct Case { Object* source; const char* setting; };
    const Case cases[] = {{toggle.get(), "value"}, {badBound.get(), "minimum"}};
    for (const Case& c : cases) {
        CPHorizontalSlider pane;
        // The mutation must throw a HostError. Its text must contain the target class
        // CPHorizontalSlider, the setting's name and the source's class name.
        try {
            pane.mutateSpecificsFrom(*c.source);
            ADD_FAILURE() << "no error for " << c.setting;
        } catch (const HostError& e) {
            const std::string text = e.what();
            for (const std::string& part : {std::string("CPHorizontalSlider"),
                                            std::string(c.setting), c.source->className()})
                EXPECT_NE(text.find(part), std::string::npos) << text;
        }
    }
}
