/*
 * Exercises CPTimeEditor, a spin editor that shows a Time in an hour field, a minute field and, in
 * the 12-hour format, an AM/PM field. Free-standing editors from editorAt are stepped across a
 * whole day and checked against plain minute-of-day arithmetic. Table cases check carries across
 * 11 and 12, the 24-hour showing of midnight as 24, format switches, the AM/PM and separator
 * texts, and the builder text and sizes. A windowed, focused fixture then checks clamping of typed
 * hours and minutes and meridian type-ahead.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "SpinTestKit.h"
#include "quorvel/host/graphics/Font.h"
#include "quorvel/spin/CPTimeEditor.h"

using namespace quorvel;
using namespace quorvel::host;
using namespace quorvel::testing;

namespace {

constexpr int MinutesPerDay = 24 * 60;

// Seconds are dropped, since the editor shows and steps only hours and minutes.
int minutesOf(const Time& t) {
    return t.hours() * 60 + t.minutes();
}

// A time editor outside any window, in the format, at the time, with `part` current.
std::shared_ptr<CPTimeEditor> editorAt(const char* format, int hours, int minutes,
                                       const std::string& part = "minute") {
    // The format is set before the contents, so the fields exist for that format before the time
    // is spread over them. The loop shifts right until part's field is current, so part must name
    // a field the format has.
    auto editor = std::make_shared<CPTimeEditor>();
    editor->format(format);
    editor->contents(Time::hoursMinutesSeconds(hours, minutes, 0));
    const auto& target = part == "hour" ? editor->hourField()
                         : part == "minute" ? editor->minuteField() : editor->meridianField();
    while (editor->currentField() != target) editor->shiftRight();
    return editor;
}

// What the fields should show for a minute of the day: the hour and, in the 12-hour format,
// the AM/PM choice.
std::pair<long long, long long> shownHour(int minuteOfDay, bool is24) {
    // In the 24-hour format, hour 0 shows as 24 and the second member is unused. In the 12-hour
    // format, (h + 11) % 12 + 1 maps 0 to 12, 12 to 12 and 13 to 1, and the meridian is 1 for AM
    // and 2 for PM.
    const int h = minuteOfDay / 60;
    if (is24) return {h == 0 ? 24 : h, 0};
    return {(h + 11) % 12 + 1, h < 12 ? 1 : 2};
}

}  // namespace

// --- Cross-check against arithmetic on minutes ----------------------------------------------------------

TEST(CPTimeEditorClock, MinuteStepsWalkAWholeDayInBothFormats) {
    for (const char* format : {"hour12", "hour24"}) {
        for (bool forward : {true, false}) {
            SCOPED_TRACE(std::string(format) + (forward ? " forward" : " backward"));
            const bool is24 = std::string(format) == "hour24";
            auto editor = editorAt(format, 17, 45);
            int expected = 17 * 60 + 45;
            int mismatches = 0;
            // Running five steps past a full day crosses midnight and returns past 17:45, checking
            // the wrap in both directions.
            for (int i = 0; i < MinutesPerDay + 5; ++i) {
                forward ? editor->increment() : editor->decrement();
                // A step back adds MinutesPerDay - 1 rather than subtracting 1, so the value stays
                // non-negative under %: from 0 it gives 1439.
                expected = (expected + (forward ? 1 : MinutesPerDay - 1)) % MinutesPerDay;
                const auto [hour, meridian] = shownHour(expected, is24);
                const bool fieldsAgree =
                    editor->hourField()->value() == Value(hour) &&
                    editor->minuteField()->value() == Value(expected % 60) &&
                    (is24 || editor->meridianField()->value() == Value(meridian));
                if (minutesOf(editor->contents()) == expected && fieldsAgree) continue;
                // Only the first three mismatches are reported, so one wrong carry cannot flood
                // the output over 1445 steps.
                if (++mismatches <= 3)
                    ADD_FAILURE() << "expected minute " << expected << ", got "
                                  << editor->contents().printString();
            }
            EXPECT_EQ(mismatches, 0);
        }
    }
}

TEST(CPTimeEditorClock, HourStepsWalkAWholeDayInBothFormats) {
    for (const char* format : {"hour12", "hour24"}) {
        for (bool forward : {true, false}) {
            // Thirty hour steps from 0:30 pass a day boundary in either direction; the minutes
            // must stay at 30.
            auto editor = editorAt(format, 0, 30, "hour");
            int expected = 30;
            for (int i = 0; i < 30; ++i) {
                forward ? editor->increment() : editor->decrement();
                expected = (expected + (forward ? 60 : MinutesPerDay - 60)) % MinutesPerDay;
                EXPECT_EQ(minutesOf(editor->contents()), expected) << format << " step " << i;
            }
        }
    }
}

// --- Carries and conversion ----------------------------------------------------------------------------

TEST(CPTimeEditorSteps, MeridianFlipsBetween11And12) {
    struct Case {
        int hours, minutes;
        const char* part;
        bool up;
        int toHours, toMinutes;
    };
    // Minute steps must carry into the hour and meridian. Hour steps from 11 to 12 and back must
    // flip AM and PM. Meridian steps move by exactly twelve hours.
    const Case cases[] = {
        {23, 59, "minute", true, 0, 0},   // 11:59 PM -> 12:00 AM
        {0, 59, "minute", true, 1, 0},    // 12:59 AM -> 1:00 AM
        {12, 0, "minute", false, 11, 59}, // 12:00 PM -> 11:59 AM
        {13, 0, "minute", false, 12, 59}, // 1:00 PM -> 12:59 PM
        {11, 10, "hour", true, 12, 10},   // 11 AM -> 12 PM
        {12, 10, "hour", true, 13, 10},   // 12 PM -> 1 PM
        {0, 10, "hour", false, 23, 10},   // 12 AM -> 11 PM
        {1, 10, "hour", false, 0, 10},    // 1 AM -> 12 AM
        {9, 10, "meridian", true, 21, 10},
        {21, 10, "meridian", true, 9, 10},
    };
    for (const Case& c : cases) {
        auto editor = editorAt("hour12", c.hours, c.minutes, c.part);
        c.up ? editor->increment() : editor->decrement();
        EXPECT_EQ(editor->contents(), Time::hoursMinutesSeconds(c.toHours, c.toMinutes, 0))
            << c.hours << ":" << c.minutes << " " << c.part << (c.up ? " up" : " down");
    }
}

TEST(CPTimeEditorSteps, TwentyFourHourFormatRunsFrom1To24) {
    // The 24-hour hour field runs 1..24, so from 23 a step shows 24 while the contents read 0:00,
    // and the next step wraps to 1.
    auto editor = editorAt("hour24", 23, 0, "hour");
    editor->increment();
    EXPECT_EQ(editor->hourField()->value(), Value(24));
    EXPECT_EQ(editor->contents(), Time::hoursMinutesSeconds(0, 0, 0));
    editor->increment();
    EXPECT_EQ(editor->hourField()->value(), Value(1));
    editor->decrement();
    EXPECT_EQ(editor->hourField()->value(), Value(24));
}

TEST(CPTimeEditorSteps, TimesShowAsHourMinuteAndMeridian) {
    struct Case {
        const char* format;
        int hours, minutes;
        long long hour;
        const char* minute;
        const char* meridian;
    };
    // In the 24-hour rows the meridian column is never read, because the check below is skipped
    // for that format.
    const Case cases[] = {
        {"hour12", 0, 5, 12, "05", "AM"},  {"hour12", 13, 30, 1, "30", "PM"},
        {"hour12", 12, 0, 12, "00", "PM"}, {"hour12", 11, 59, 11, "59", "AM"},
        {"hour24", 0, 0, 24, "00", "AM"},  {"hour24", 13, 7, 13, "07", "AM"},
    };
    for (const Case& c : cases) {
        auto editor = editorAt(c.format, c.hours, c.minutes);
        SCOPED_TRACE(editor->contents().printString());
        EXPECT_EQ(editor->hourField()->value(), Value(c.hour));
        EXPECT_EQ(editor->minuteField()->valueString(), c.minute);
        if (!editor->is24Hour()) {
            EXPECT_EQ(editor->meridianField()->valueString(), c.meridian);
        }
        EXPECT_EQ(editor->contents(), Time::hoursMinutesSeconds(c.hours, c.minutes, 0));
    }
}

TEST(CPTimeEditorSettings, SwitchingFormatsKeepsTheHourAsItStands) {
    auto editor = editorAt("hour12", 15, 0);
    // The meridian field is replaced by a static field, and the hour field keeps its shown 3, so
    // 15:00 becomes 3:00. Switching back restores the kept PM choice and 15:00.
    editor->format("hour24");
    EXPECT_EQ(editor->fields().size(), 4u);
    EXPECT_TRUE(editor->fields().back()->isStatic());
    EXPECT_EQ(editor->contents(), Time::hoursMinutesSeconds(3, 0, 0));
    editor->format("hour12");
    EXPECT_EQ(editor->fields().back(), editor->meridianField());
    EXPECT_EQ(editor->contents(), Time::hoursMinutesSeconds(15, 0, 0));
}

TEST(CPTimeEditorSettings, TakingOutTheCurrentMeridianFieldMovesToTheMinutes) {
    // When the current meridian field is taken out, the minute field becomes current.
    auto editor = editorAt("hour12", 9, 0, "meridian");
    editor->format("hour24");
    EXPECT_EQ(editor->currentField(), editor->minuteField());
}

TEST(CPTimeEditorSettings, AmAndPmTexts) {
    auto editor = editorAt("hour12", 15, 0);
    // New texts reset the choice to AM, and the field is as wide as the longer text: "nachm." has
    // six characters.
    editor->amStringPmString("vorm.", "nachm.");
    EXPECT_EQ(editor->amString(), "vorm.");
    EXPECT_EQ(editor->pmString(), "nachm.");
    EXPECT_EQ(editor->meridianField()->value(), Value(1));  // back to AM
    EXPECT_EQ(editor->meridianField()->width(), 6);
    // Only the separator between hour and minute changes; the static space before the meridian
    // stays.
    editor->separator(".");
    EXPECT_EQ(editor->fields()[1]->value(), Value("."));
    EXPECT_EQ(editor->fields()[3]->value(), Value(" "));
}

TEST(CPTimeEditorBuilder, WritesOnlyWhatDiffersFromTheDefaults) {
    CPTimeEditor editor;
    const std::string defaults = builderText(editor, "  ");
    EXPECT_EQ(defaults, "");

    // An AM text equal to the default suppresses the whole pair, even with a PM text that differs.
    editor.amStringPmString("AM", "p.m.");  // the pair is written only for another AM text
    const std::string pmOnly = builderText(editor, "  ");
    EXPECT_EQ(pmOnly, "");

    editor.separator(".");
    editor.amStringPmString("am", "pm");
    editor.format("hour24");
    editor.leadingZero(true);
    // Settings are written in a fixed order after a leading ";", each on its own indented line,
    // with the AM and PM texts together on one line.
    const std::string all = builderText(editor, "  ");
    EXPECT_EQ(all, ";\n  separator: '.';\n  amString: 'am' pmString: 'pm';\n"
                   "  format: #hour24;\n  leadingZero: true");

    CPTimeEditor read;
    // readSpecificsFrom copies every setting, so the copy writes the same text.
    read.readSpecificsFrom(editor);
    const std::string copied = builderText(read, "  ");
    EXPECT_EQ(copied, all);
}

TEST(CPTimeEditorBuilder, SizesLeaveRoomForTheMeridian) {
    CPTimeEditor editor;
    const Font& font = *editor.font();
    // The base size is the extent of "00:00 " plus 33 pixels of width and 8 of height; the 12-hour
    // format adds the width of "AM".
    const Point base = font.stringExtent("00:00 ") + Point(33, 8);
    EXPECT_EQ(editor.suggestedSize(), base + Point(font.stringWidth("AM"), 0));
    editor.format("hour24");
    EXPECT_EQ(editor.suggestedSize(), base);
    EXPECT_EQ(editor.maxSize(), Point(30000, base.y));
    EXPECT_EQ(editor.attributeEditorName(), "DXCPTimeEditorEditor");
}

// --- Typing ---------------------------------------------------------------------------------------------

// An open time editor at 9:41 AM, focused, recording events.
class CPTimeEditorTest : public SpinFixture {
protected:
    // The editor starts at 9:41 AM and is focused with the hour field current; events are recorded
    // only after that.
    void SetUp() override {
        SpinFixture::SetUp();
        editor = std::make_shared<CPTimeEditor>();
        editor->contents(Time::hoursMinutesSeconds(9, 41, 0));
        open(editor, {20, 20, 160, 44});
        editor->setFocus();
        log.listenTo(*editor, {"valueChanged"});
    }
    std::shared_ptr<CPTimeEditor> editor;
    EventRecorder log;
};

TEST_F(CPTimeEditorTest, MinutesTypedBeyond59AreClamped) {
    // "7" cannot end the entry, but "75" fills both cells. The entry completes clamped to 59,
    // moves on to the meridian field, and fires one event.
    keys({VK_RIGHT});
    type("75");
    EXPECT_EQ(editor->minuteField()->value(), Value(59));
    EXPECT_EQ(editor->currentField(), editor->meridianField());
    EXPECT_EQ(log.count(), 1u);
}

TEST_F(CPTimeEditorTest, HoursTypedBeyond12AreClamped) {
    // "13" is clamped to 12, and 12 AM reads as 0:41.
    type("13");
    EXPECT_EQ(editor->hourField()->value(), Value(12));
    EXPECT_EQ(editor->contents(), Time::hoursMinutesSeconds(0, 41, 0));
}

TEST_F(CPTimeEditorTest, InitialsChooseAmOrPm) {
    keys({VK_RIGHT, VK_RIGHT});
    ASSERT_EQ(editor->currentField(), editor->meridianField());
    struct Step {
        const char* typed;
        const char* shown;
    };
    // 'x' matches neither text and leaves PM. Each character still fires valueChanged and none
    // rings the bell, so five characters give five events.
    const Step steps[] = {{"p", "PM"}, {"a", "AM"}, {"P", "PM"}, {"x", "PM"}, {"A", "AM"}};
    for (const Step& s : steps) {
        type(s.typed);
        EXPECT_EQ(editor->meridianField()->valueString(), s.shown) << s.typed;
    }
    EXPECT_EQ(log.count(), 5u);
    EXPECT_EQ(Terminal::bellCount(), 0);
}

TEST_F(CPTimeEditorTest, RightStopsAtTheMinutesIn24HourFormat) {
    // Without a meridian field the minutes are the last editable field, so further RIGHT keys stay
    // there.
    editor->format("hour24");
    keys({VK_RIGHT, VK_RIGHT, VK_RIGHT});
    EXPECT_EQ(editor->currentField(), editor->minuteField());
}
