/*
 * Checks the date editor's stepping, carries, typing, settings and builder output. The helper
 * calendarStep models the expected calendar with std::chrono. The helper walkDays drives a fresh
 * editor one increment or decrement at a time and compares every result with that model. The carry
 * tests start editors at chosen dates and fields, while the typing tests use SpinFixture's open,
 * focused editor and count valueChanged events with an EventRecorder. The settings and builder
 * tests use editors outside any window.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

#include "SpinTestKit.h"
#include "quorvel/host/graphics/Font.h"
#include "quorvel/spin/CPDateEditor.h"

using namespace quorvel;
using namespace quorvel::host;
using namespace quorvel::testing;

namespace {

namespace chrono = std::chrono;

// The date editor's calendar: the proleptic Gregorian calendar, except that two-digit years
// wrap within their century (after 31 December 99 comes 1 January 0, and back).
chrono::year_month_day calendarStep(chrono::year_month_day date, bool forward) {
    using chrono::day;
    using chrono::month;
    using chrono::year;
    // Without this case, 31 December 99 would step to 1 January 100 rather than wrapping to year
    // 0.
    if (forward && date == year(99) / month(12) / day(31)) return year(0) / month(1) / day(1);
    if (!forward && date == year(0) / month(1) / day(1)) return year(99) / month(12) / day(31);
    // Stepping through sys_days turns the date into a day count, so month lengths and leap years
    // come from std::chrono. For example, 28 February 1900 steps to 1 March 1900, because 1900 is
    // no leap year.
    return chrono::sys_days(date) + chrono::days(forward ? 1 : -1);
}

// The day and month of year_month_day are unsigned and must be cast twice, while the year converts
// to int directly.
Date hostDate(chrono::year_month_day date) {
    return Date::newDayMonthYear(static_cast<int>(static_cast<unsigned>(date.day())),
                                 static_cast<int>(static_cast<unsigned>(date.month())),
                                 static_cast<int>(date.year()));
}

// A date editor outside any window, at the date, with `part` as its current field.
std::shared_ptr<CPDateEditor> editorAt(const Date& date, const std::string& part = "day") {
    // The "dmy" format fixes the field order as day, month, year, which the target lookup below
    // relies on.
    auto editor = std::make_shared<CPDateEditor>();
    editor->format("dmy");
    editor->contents(date);
    const auto& target = part == "day" ? editor->dayField()
                         : part == "month" ? editor->monthField() : editor->yearField();
    while (editor->currentField() != target) editor->shiftRight();
    return editor;
}

// Steps a date editor through `count` days from `from` and compares each date with the
// calendar; answers the number of mismatches (reporting the first few).
int walkDays(chrono::year_month_day from, int count, bool forward) {
    auto editor = editorAt(hostDate(from));
    int mismatches = 0;
    chrono::year_month_day expected = from;
    // The editor and the model advance together. After a mismatch the editor is not reset, so
    // later steps may keep mismatching; this is why only the first three failures are reported.
    for (int i = 0; i < count; ++i) {
        forward ? editor->increment() : editor->decrement();
        expected = calendarStep(expected, forward);
        if (editor->contents() == hostDate(expected)) continue;
        if (++mismatches <= 3)
            ADD_FAILURE() << "after " << hostDate(calendarStep(expected, !forward)).printString()
                          << " came " << editor->contents().printString() << ", expected "
                          << hostDate(expected).printString();
    }
    return mismatches;
}

}  // namespace

// --- Cross-check against the standard calendar ------------------------------------------------------

TEST(CPDateEditorCalendar, DayStepsFollowTheCalendarAcrossFiveCenturies) {
    using namespace std::chrono;
    const year_month_day start = year(1799) / month(12) / day(25);
    // The span from 25 December 1799 to 1 January 2301 crosses the non-leap century years 1800,
    // 1900, 2100, 2200 and 2300 as well as the leap year 2000. The backward walk covers the same
    // span from the other end.
    const int days = static_cast<int>((sys_days(year(2301) / 1 / 1) - sys_days(start)).count());
    EXPECT_EQ(walkDays(start, days, true), 0);
    EXPECT_EQ(walkDays(year(2301) / 1 / 1, days, false), 0);
}

TEST(CPDateEditorCalendar, TwoDigitYearsWrapBetween99And0) {
    using namespace std::chrono;
    // 7320 days forward from 1 January 90 pass 31 December 99 into year 0 and run on to about year
    // 10. The backward walk makes the same crossing the other way.
    EXPECT_EQ(walkDays(year(90) / 1 / 1, 20 * 366, true), 0);
    EXPECT_EQ(walkDays(year(10) / 12 / 31, 20 * 366, false), 0);
}

// --- Carries ------------------------------------------------------------------------------------------

TEST(CPDateEditorSteps, CarriesBetweenDayMonthAndYear) {
    struct Case {
        Date from;
        const char* part;
        bool up;
        Date to;
    };
    auto d = [](int day, int month, int year) { return Date::newDayMonthYear(day, month, year); };
    // Month steps clamp the day to the new month's length: from 31 January, the month goes up to
    // 28 February in 1993 but 29 February in 1996. A year step from 29 February 1996 gives 28
    // February 1997. Year 99 wraps to 0, but 1999 carries on to 2000.
    const Case cases[] = {
        {d(31, 1, 1993), "day", true, d(1, 2, 1993)},
        {d(31, 12, 1993), "day", true, d(1, 1, 1994)},
        {d(31, 1, 1993), "month", true, d(28, 2, 1993)},
        {d(31, 1, 1996), "month", true, d(29, 2, 1996)},
        {d(1, 3, 1993), "day", false, d(28, 2, 1993)},
        {d(1, 3, 1996), "day", false, d(29, 2, 1996)},
        {d(1, 1, 1993), "day", false, d(31, 12, 1992)},
        {d(15, 12, 1993), "month", true, d(15, 1, 1994)},
        {d(15, 1, 1993), "month", false, d(15, 12, 1992)},
        {d(29, 2, 1996), "year", true, d(28, 2, 1997)},
        {d(15, 6, 99), "year", true, d(15, 6, 0)},
        {d(15, 6, 0), "year", false, d(15, 6, 99)},
        {d(15, 6, 1999), "year", true, d(15, 6, 2000)},
    };
    for (const Case& c : cases) {
        auto editor = editorAt(c.from, c.part);
        c.up ? editor->increment() : editor->decrement();
        EXPECT_EQ(editor->contents(), c.to)
            << c.from.printString() << " " << c.part << (c.up ? " up" : " down");
    }
}

TEST(CPDateEditorSteps, OutOfRangeMonthIsRepairedBeforeTheDayMoves) {
    auto editor = editorAt(Date::newDayMonthYear(10, 5, 2001));
    // Writing to the fields directly leaves month 14 in place until the editor's next step.
    editor->monthField()->value(Value(14));
    editor->dayField()->value(Value(31));
    editor->increment();  // month 14 becomes 12; 31 December steps into the next year
    EXPECT_EQ(editor->contents(), Date::newDayMonthYear(1, 1, 2002));
}

// --- Typing ---------------------------------------------------------------------------------------------

// An open date editor in day-month-year order at 10 January 1993, focused, recording events.
class CPDateEditorTest : public SpinFixture {
protected:
    // The format is set before the contents so the date fills the day-month-year fields. The
    // recorder listens last, so changes made during setup are not logged.
    void SetUp() override {
        SpinFixture::SetUp();
        editor = std::make_shared<CPDateEditor>();
        editor->format("dmy");
        editor->contents(Date::newDayMonthYear(10, 1, 1993));
        open(editor, {20, 20, 160, 44});
        editor->setFocus();
        log.listenTo(*editor, {"valueChanged"});
    }
    std::shared_ptr<CPDateEditor> editor;
    EventRecorder log;
};

// One digit does not end the entry, so nothing fires. "45" is beyond January's 31 days, so it is
// clamped, the entry ends, focus moves to the month and exactly one event fires.
TEST_F(CPDateEditorTest, DayTypedBeyondTheMonthIsClampedWhenTheEntryEnds) {
    type("4");
    EXPECT_TRUE(log.entries.empty());
    type("5");
    EXPECT_EQ(editor->dayField()->value(), Value(31));
    EXPECT_EQ(editor->currentField(), editor->monthField());
    EXPECT_EQ(log.count(), 1u);
}

// Right moves from the day to the month; "00" ends the month entry, is read as 1 and moves on to
// the year.
TEST_F(CPDateEditorTest, MonthTypedAsZeroBecomesOne) {
    keys({VK_RIGHT});
    type("00");
    EXPECT_EQ(editor->monthField()->value(), Value(1));
    EXPECT_EQ(editor->currentField(), editor->yearField());
    EXPECT_EQ(log.count(), 1u);
}

// Century only changes how the year is shown, two digits or four. The year typed as "07" is stored
// as year 7, not 2007.
TEST_F(CPDateEditorTest, TwoDigitYearGoesToTheHostUnchanged) {
    EXPECT_EQ(editor->yearField()->valueString(), "93");
    editor->century(true);
    EXPECT_EQ(editor->yearField()->valueString(), "1993");
    editor->century(false);
    keys({VK_RIGHT, VK_RIGHT});
    type("07");
    EXPECT_EQ(editor->contents(), Date::newDayMonthYear(10, 1, 7));
}

// From the month, two Down steps take January 1993 to December 1992 and then to November 1992, one
// event per key.
TEST_F(CPDateEditorTest, UpAndDownStepTheCurrentPartWithOneEventEach) {
    keys({VK_RIGHT, VK_DOWN, VK_DOWN});
    EXPECT_EQ(editor->contents(), Date::newDayMonthYear(10, 11, 1992));
    EXPECT_EQ(log.count(), 2u);
}

// --- Settings -------------------------------------------------------------------------------------------

TEST(CPDateEditorSettings, FormatOrdersTheParts) {
    struct Case {
        const char* format;
        const char* stored;
        const char* order;
    };
    // Capitals are stored in lower case, and "iso" is stored as given while ordering the parts
    // year, month, day.
    const Case cases[] = {{"dmy", "dmy", "dmy"}, {"DMY", "dmy", "dmy"}, {"mdy", "mdy", "mdy"},
                          {"Mdy", "mdy", "mdy"}, {"ymd", "ymd", "ymd"}, {"iso", "iso", "ymd"}};
    for (const Case& c : cases) {
        CPDateEditor editor;
        editor.format(c.format);
        EXPECT_EQ(editor.format(), c.stored);
        std::string order;
        // The date parts sit at even indices 0, 2 and 4, with the separators at 1 and 3 between
        // them.
        for (std::size_t i : {0u, 2u, 4u}) {
            const auto& field = editor.fields()[i];
            order += field == editor.dayField() ? 'd' : field == editor.monthField() ? 'm' : 'y';
        }
        EXPECT_EQ(order, c.order) << c.format;
        EXPECT_EQ(editor.currentField(), editor.fields()[0]) << c.format;
        EXPECT_TRUE(editor.fields()[1]->isStatic());
    }
}

TEST(CPDateEditorSettings, DefaultsAndLeadingZeros) {
    CPDateEditor editor;
    EXPECT_EQ(editor.format(), "mdy");
    EXPECT_EQ(editor.separator(), "/");
    EXPECT_FALSE(editor.century());
    // A new editor shows today's date. Passing nullopt to contents further down leaves the date it
    // already holds.
    EXPECT_EQ(editor.contents(), Date::today());
    editor.contents(Date::newDayMonthYear(5, 3, 2004));
    EXPECT_EQ(editor.dayField()->valueString(), "05");
    EXPECT_EQ(editor.monthField()->valueString(), "03");
    editor.dayLeadingZero(false);
    editor.monthLeadingZero(false);
    EXPECT_EQ(editor.dayField()->valueString(), "5");
    EXPECT_EQ(editor.monthField()->valueString(), "3");
    editor.contents(std::nullopt);
    EXPECT_EQ(editor.contents(), Date::newDayMonthYear(5, 3, 2004));
}

TEST(CPDateEditorSettings, SeparatorChangesBothSeparatorFields) {
    CPDateEditor editor;
    editor.separator("-");
    EXPECT_EQ(editor.fields()[1]->value(), Value("-"));
    EXPECT_EQ(editor.fields()[3]->value(), Value("-"));
    // Changing the format rebuilds the separator fields, and the new ones still carry "-".
    editor.format("ymd");  // new separator fields keep the separator
    EXPECT_EQ(editor.fields()[3]->value(), Value("-"));
}

TEST(CPDateEditorBuilder, WritesOnlyWhatDiffersFromTheDefaults) {
    CPDateEditor editor;
    const std::string defaults = builderText(editor, "    ");
    EXPECT_EQ(defaults, "");

    // The separator holds a quote, so the builder text must double it, as 'it''s'. The format
    // given as "DMY" is written back as #dmy.
    editor.separator("it's");
    editor.format("DMY");
    editor.dayLeadingZero(false);
    editor.monthLeadingZero(false);
    editor.century(true);
    const std::string all = builderText(editor, "  ");
    EXPECT_EQ(all,
              ";\n  separator: 'it''s';\n  format: #dmy;\n  dayLeadingZero: false;\n"
              "  monthLeadingZero: false;\n  century: true");

    // copySpecificsTo pushes settings into another editor, while readSpecificsFrom pulls them from
    // one. Both paths must reproduce the same builder text.
    CPDateEditor copy;
    editor.copySpecificsTo(copy);
    CPDateEditor read;
    read.readSpecificsFrom(editor);
    for (CPDateEditor* other : {&copy, &read}) {
        const std::string text = builderText(*other, "  ");
        EXPECT_EQ(text, all);
    }
}

TEST(CPDateEditorBuilder, SizesFollowTheFontAndTheCentury) {
    CPDateEditor editor;
    const Font& font = *editor.font();
    // The suggested size is the font extent of a sample of zeros plus (33, 8). With century on and
    // " - " as the separator, the sample becomes "00 - 00 - 0000".
    EXPECT_EQ(editor.suggestedSize(), font.stringExtent("00/00/00") + Point(33, 8));
    editor.century(true);
    editor.separator(" - ");
    EXPECT_EQ(editor.suggestedSize(), font.stringExtent("00 - 00 - 0000") + Point(33, 8));
    EXPECT_EQ(editor.minSize(), editor.suggestedSize());
    EXPECT_EQ(editor.maxSize(), Point(30000, editor.suggestedSize().y));
    EXPECT_EQ(editor.attributeEditorName(), "DXDateEditorEditor");
}
