/*
 * Exercises SpinField alone and inside a CPSpinEditor. Numeric entries are typed character by
 * character and complete by count or by passing a bound, with checks on backspace, minus signs and
 * 64-bit overflow. The file also covers the shown text with padding, cutting and leading zeros,
 * static text fields, choice lists with type-ahead and wrap-around steps, stepping at bounds, and
 * redrawing only on change. The fixture puts the field under test first in a focused editor, so
 * completing an entry shows as the editor's current field moving on to next.
 */
#include <gtest/gtest.h>

#include <limits>

#include "SpinTestKit.h"
#include "quorvel/host/objects/HostError.h"

using namespace quorvel;
using namespace quorvel::host;
using quorvel::testing::screenPixel;
using quorvel::testing::SpinFixture;
using State = SpinField::InputState;

namespace {

// Choice values are 1-based indices into this five-item list.
Value weekdays() {
    return Value::array({Value("Monday"), Value("Tuesday"), Value("Wednesday"),
                         Value("Thursday"), Value("Friday")});
}

}  // namespace

// An open, focused editor of two numeric fields with a static "/" between them: the field
// under test first, then the one an entry moves on to.
class SpinFieldTest : public SpinFixture {
protected:
    void SetUp() override {
        SpinFixture::SetUp();
        editor = open(std::make_shared<CPSpinEditor>());
        field = std::make_shared<SpinField>();
        field->value(Value(7));
        auto slash = std::make_shared<SpinField>();
        slash->value(Value("/"));
        next = std::make_shared<SpinField>();
        next->width(2);
        next->value(Value(1));
        editor->fields({field, slash, next});
        editor->reframe();
        editor->setFocus();
    }
    // Types the text into the field; '\b' is a backspace.
    void typeIntoField(const std::string& text) {
        // Characters go straight to the field's own methods, not through the editor's key
        // handling.
        for (char c : text) {
            if (c == '\b')
                field->backspace();
            else
                field->characterInput(static_cast<unsigned char>(c));
        }
    }
    std::shared_ptr<CPSpinEditor> editor;
    std::shared_ptr<SpinField> field;
    std::shared_ptr<SpinField> next;
};

TEST_F(SpinFieldTest, EntriesCompleteByCountOrByClamping) {
    using Bound = std::optional<std::int64_t>;
    struct Case {
        const char* name;
        Bound min;
        Bound max;
        double width;
        bool leadingZeros;
        std::string typed;
        Value value;
        State state;  // a completed entry has moved the focus on to the next field
        std::string shown;
        bool movedOn;
    };
    constexpr auto none = std::nullopt;
    // Each row resets the field and types into a fresh entry. The proportional 0.99 rows can
    // complete only by passing the maximum. In the "12\b3" row, backspace does not lower the
    // character count, so the third character completes the 3-wide entry as 13.
    const Case cases[] = {
        {"a first digit below the minimum is clamped at once", 10, none, 2, false, "1",
         Value(10), State::Normal, "10", true},
        {"a proportional entry ends when it passes the maximum", none, 100, 0.99, false, "150",
         Value(100), State::Normal, "100", true},
        {"digits within the bounds keep the entry open", none, 100, 0.99, false, "15",
         Value(15), State::Editing, "15", false},
        {"a minus alone in a one-wide field completes as 0", none, none, 1, false, "-",
         Value(0), State::Normal, "0", true},
        {"backspace does not lower the count", none, none, 3, false, "12\b3",
         Value(13), State::Normal, "13", true},
        {"backspace on the only digit empties the field", none, none, 2, false, "5\b",
         Value(0), State::Nothing, "", false},
        {"backspace on the entry 0 empties the field", none, none, 2, true, "0\b",
         Value(0), State::Nothing, "", false},
        {"a minus then a digit is negative", none, none, 4, false, "-7",
         Value(-7), State::Editing, "-7", false},
        {"leading zeros go in front of the minus", none, none, 3, true, "-5",
         Value(-5), State::Editing, "0-5", false},
        {"a minus mid-entry keeps the number", none, none, 3, false, "4-",
         Value(4), State::Editing, "4", false},
        {"a lone minus left by backspace reads as 0", none, none, 3, false, "-5\b",
         Value(0), State::Editing, "0", false},
        {"two minus signs read as 0", none, none, 3, false, "--",
         Value(0), State::Editing, "0", false},
        {"a new entry replaces the value", none, none, 2, false, "4",
         Value(4), State::Editing, "4", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Bounds, width and leading zeros are set before the value 7 so the value is normalized
        // against them. Reframing then resizes the field.
        field->minMax(c.min, c.max);
        field->width(c.width);
        field->showLeadingZeros(c.leadingZeros);
        field->value(Value(7));
        editor->reframe();
        // next leaves focus, and the same list is assigned again so that field, the first editable
        // one, is current again. gettingFocus then opens a fresh entry whose first character
        // replaces 7.
        next->losingFocus();
        editor->fields(editor->fields());
        field->gettingFocus();
        typeIntoField(c.typed);
        EXPECT_EQ(field->value(), c.value);
        EXPECT_EQ(field->inputState(), c.state);
        EXPECT_EQ(field->valueString(), c.shown);
        EXPECT_EQ(editor->currentField() == next, c.movedOn);
        EXPECT_EQ(next->inputState(), c.movedOn ? State::Focus : State::Normal);
        // next is returned to Normal, so the following row starts from the same state.
        if (c.movedOn) next->losingFocus();
    }
    EXPECT_EQ(Terminal::bellCount(), 0);
}

TEST_F(SpinFieldTest, RejectedCharacterRingsAndChangesNothing) {
    field->width(2);
    typeIntoField("4");
    // Each rejected character rings once and is not counted: the count stays at the single digit
    // typed.
    for (char32_t c : {U'x', U'+', U' ', U'.'}) field->characterInput(c);
    EXPECT_EQ(Terminal::bellCount(), 4);
    EXPECT_EQ(field->value(), Value(4));
    EXPECT_EQ(field->inputState(), State::Editing);
    EXPECT_EQ(field->charactersTyped(), 1);
}

TEST_F(SpinFieldTest, DigitBeyondSixtyFourBitsRingsAndKeepsTheNumber) {
    // With a proportional width and no maximum, only overflow can stop the entry, so all nineteen
    // digits of the largest int64 go in without a bell.
    field->width(0.99);
    const std::string largest = std::to_string(std::numeric_limits<std::int64_t>::max());
    typeIntoField(largest);
    ASSERT_EQ(Terminal::bellCount(), 0);
    typeIntoField("1");
    EXPECT_EQ(Terminal::bellCount(), 1);
    EXPECT_EQ(field->value(), Value(static_cast<long long>(std::numeric_limits<std::int64_t>::max())));
    // Stepping up from the largest value leaves it unchanged rather than wrapping to the smallest.
    field->increment();  // no wrap past the largest number either
    EXPECT_EQ(field->value(), Value(static_cast<long long>(std::numeric_limits<std::int64_t>::max())));
}

TEST_F(SpinFieldTest, StepsKeepTheEntryOpenAndTreatALoneMinusAsZero) {
    struct Case {
        const char* typed;
        bool up;
        Value value;
    };
    // A lone "-" steps as 0, so up gives 1 and down gives -1; "4" up gives 5.
    const Case cases[] = {{"-", true, Value(1)}, {"-", false, Value(-1)}, {"4", true, Value(5)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        field->width(3);
        field->gettingFocus();
        typeIntoField(c.typed);
        c.up ? field->increment() : field->decrement();
        EXPECT_EQ(field->value(), c.value);
        EXPECT_EQ(field->inputState(), State::Editing);
        EXPECT_FALSE(field->isStatic());
        typeIntoField("2");  // the entry goes on from the stepped number
        // The next digit extends the stepped number with its sign: 1 becomes 12, -1 becomes -12,
        // and 5 becomes 52.
        EXPECT_EQ(field->value(), Value(c.value.asInteger() * 10 + (c.value.asInteger() < 0 ? -2 : 2)));
    }
}

TEST_F(SpinFieldTest, LeavingAnEntryTurnsALoneMinusIntoZero) {
    field->width(3);
    field->showLeadingZeros(true);
    typeIntoField("-");
    // While the entry is open, the lone minus is kept as the text "-" rather than a number.
    EXPECT_EQ(field->value(), Value("-"));
    EXPECT_EQ(field->valueString(), "-");
    field->losingFocus();
    // Leaving the entry turns the minus into 0, shown with leading zeros over the width of three.
    EXPECT_EQ(field->value(), Value(0));
    EXPECT_EQ(field->inputState(), State::Normal);
    EXPECT_EQ(field->valueString(), "000");
}

TEST_F(SpinFieldTest, EmptiedFieldShowsItsNumberAgainAfterLosingFocus) {
    field->width(2);
    field->showLeadingZeros(true);
    // After backspace empties the field, valueString is blank until focus leaves and the number is
    // drawn again with its zeros.
    typeIntoField("5\b");
    ASSERT_EQ(field->valueString(), "");
    field->losingFocus();
    EXPECT_EQ(field->valueString(), "00");
}

TEST(SpinFieldText, ValueStringPadsCutsAndClamps) {
    struct Case {
        double width;
        bool leadingZeros;
        std::optional<std::int64_t> max;
        long long value;
        std::string shown;
        long long valueAfter;
    };
    // A 2-wide field shows the last two digits of 1993 but keeps 1993. Leading zeros go before the
    // minus, and a maximum of 10 clamps the stored value 50 itself.
    const Case cases[] = {
        {2, true, std::nullopt, 5, "05", 5},
        {2, false, std::nullopt, 1993, "93", 1993},
        {4, false, std::nullopt, 1993, "1993", 1993},
        {3, true, std::nullopt, -5, "0-5", -5},
        {0.99, true, std::nullopt, 42, "42", 42},
        {2, false, 10, 50, "10", 10},
    };
    for (const Case& c : cases) {
        SpinField field;
        field.width(c.width);
        field.showLeadingZeros(c.leadingZeros);
        field.max(c.max);
        field.value(Value(c.value));
        EXPECT_EQ(field.valueString(), c.shown) << c.value;
        EXPECT_EQ(field.value(), Value(c.valueAfter));
    }
}

TEST(SpinFieldText, NormalizeLetsTheMinimumWinOverTheMaximum) {
    SpinField field;
    // The bounds contradict each other; the minimum is applied last, so 7 ends at 10 and not at 5.
    field.minMax(10, 5);
    field.value(Value(7));
    field.normalizeValue();
    EXPECT_EQ(field.value(), Value(10));
}

TEST(SpinFieldText, TextValueMakesTheFieldStaticAsWideAsTheText) {
    SpinField field;
    // A new field has no input state until a value gives it one.
    EXPECT_FALSE(field.inputState().has_value());
    field.value(Value(" - "));
    EXPECT_TRUE(field.isStatic());
    EXPECT_EQ(field.width(), 3);
    EXPECT_EQ(field.valueString(), " - ");
}

TEST(SpinFieldText, MalformedEntriesReadAsTheirWellFormedBeginning) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> number;
    };
    // Parsing keeps the longest well-formed beginning: "-4-2" reads as -4, while "-", "" and "--3"
    // read as 0. A number too large for 64 bits gives no value.
    const Case cases[] = {{"42", 42}, {"-7", -7}, {"-", 0}, {"", 0}, {"4-", 4}, {"-4-2", -4},
                          {"--3", 0}, {"99999999999999999999", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(SpinField::entryInteger(c.text), c.number) << c.text;
}

TEST(SpinFieldChoice, TypeAheadMovesToTheNextItemWithTheInitial) {
    SpinField field;
    field.choices(weekdays());
    ASSERT_EQ(field.valueString(), "Monday");
    struct Step {
        char32_t typed;
        const char* shown;
    };
    // Each letter moves to the next item after the current one with that initial, ignoring case
    // and wrapping: from Tuesday, 'T' finds Thursday and the next 't' wraps round to Tuesday.
    // Letters with no match ('x', '7') and the only match ('W' on Wednesday) leave the value.
    const Step steps[] = {{U't', "Tuesday"}, {U'T', "Thursday"}, {U't', "Tuesday"},
                          {U'x', "Tuesday"}, {U'w', "Wednesday"}, {U'W', "Wednesday"},
                          {U'm', "Monday"}, {U'7', "Monday"}};
    for (const Step& s : steps) {
        field.characterInput(s.typed);
        EXPECT_EQ(field.valueString(), s.shown) << static_cast<char>(s.typed);
    }
    EXPECT_EQ(Terminal::bellCount(), 0);
}

TEST(SpinFieldChoice, StepsWrapAtBothEnds) {
    SpinField field;
    field.choices(weekdays());
    field.decrement();
    EXPECT_EQ(field.valueString(), "Friday");
    field.increment();
    EXPECT_EQ(field.valueString(), "Monday");
    // Index 9 is past the list, so nothing is shown; a step up comes back in at the first item.
    field.value(Value(9));  // outside the list: shows nothing, steps back into it
    EXPECT_EQ(field.valueString(), "");
    field.increment();
    EXPECT_EQ(field.value(), Value(1));
}

TEST(SpinFieldChoice, TypeAheadFromOutsideTheListEnds) {
    SpinField field;
    field.choices(weekdays());
    field.value(Value(0));
    // With no item starting with 'z', the search makes one pass through the list and stops,
    // leaving the index at 0.
    field.characterInput(U'z');  // no item has it: one round through the list, then stop
    EXPECT_EQ(field.value(), Value(0));
    field.characterInput(U'f');
    EXPECT_EQ(field.valueString(), "Friday");
}

TEST(SpinFieldChoice, EmptyListOrNoListIsHarmless) {
    SpinField field;
    // With no items, the value stays at 1 after steps and typing. A choices value that is not an
    // array throws HostError.
    field.choices(Value::array({}));
    field.increment();
    field.decrement();
    field.characterInput(U'a');
    EXPECT_EQ(field.value(), Value(1));
    EXPECT_THROW(field.choices(Value("Monday")), HostError);
}

TEST(SpinFieldStep, NumbersStopAtTheirBounds) {
    SpinField field;
    field.minMax(0, 2);
    field.value(Value(2));
    field.increment();
    EXPECT_EQ(field.value(), Value(2));
    field.value(Value(0));
    field.decrement();
    EXPECT_EQ(field.value(), Value(0));
    // Without a minimum, decrement goes below 0 freely.
    field.min(std::nullopt);
    field.decrement();
    EXPECT_EQ(field.value(), Value(-1));
}

TEST_F(SpinFieldTest, ValueRedrawsOnlyWhenItChanges) {
    field->width(2);
    editor->reframe();
    // Pending paints are run first, so they cannot overwrite the red mark and mislead the check.
    Notifier::run();
    const Point inside = field->rect()->origin + Point(3, 3);
    auto mark = [&] {
        editor->doGraphics([&] { editor->pen()->fillColor(Rectangle(inside, inside + 1), ClrRed); });
    };
    mark();
    // Setting the value it already has must not repaint, so the mark survives; a new value
    // repaints over it.
    field->value(Value(7));
    EXPECT_EQ(screenPixel(*editor, inside), ClrRed);
    field->value(Value(8));
    EXPECT_NE(screenPixel(*editor, inside), ClrRed);
    EXPECT_EQ(Pen::liveRegionCount(), 0);
}

// A stored index at the ends of the 64-bit range counts as just past the nearer end of the
// list: stepping from there comes back into it without overflowing.
TEST(SpinFieldChoice, StepsFromTheEndsOfTheIntegersComeBackIntoTheList) {
    constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t Smallest = std::numeric_limits<std::int64_t>::min();
    struct Case {
        std::int64_t stored;
        bool up;
        std::int64_t index;
    };
    // Largest counts as past Friday, so up wraps to 1 and down gives 5. Smallest counts as before
    // Monday, so up gives 1 and down wraps to 5.
    const Case cases[] = {{Largest, true, 1}, {Largest, false, 5},
                          {Smallest, true, 1}, {Smallest, false, 5}};
    for (const Case& c : cases) {
        SpinField field;
        field.choices(weekdays());
        field.value(Value(static_cast<long long>(c.stored)));
        if (c.up)
            field.increment();
        else
            field.decrement();
        EXPECT_EQ(field.value(), Value(static_cast<long long>(c.index)))
            << c.stored << (c.up ? " up" : " down");
    }
}

// Type-ahead compares initials without case for every letter that has one, whatever the
// process locale; items that are not valid UTF-8 are passed over, never a crash.
TEST(SpinFieldChoice, TypeAheadIgnoresTheCaseOfAnyLetter) {
    struct Case {
        const char* item;
        char32_t typed;
    };
    const Case cases[] = {
        {"\xC3\xA9t\xC3\xA9", U'\u00C9'},            // été by É
        {"\xC3\x84rger", U'\u00E4'},                 // Ärger by ä
        {"\xC3\xB6l", U'\u00D6'},                    // öl by Ö
        {"\xC5\x81\xC3\xB3" "d\xC5\xBA", U'\u0142'}, // Łódź by ł
        {"\xC5\xB8", U'\u00FF'},                     // Ÿ by ÿ
        {"\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1", U'\u03C9'},   // Ωμέγα by ω
        {"\xCE\x86\xCE\xBB\xCF\x86\xCE\xB1", U'\u03AC'},           // Άλφα by ά
        {"\xD0\xB6\xD1\x83\xD0\xBA", U'\u0416'},                   // жук by Ж
        {"\xD0\x81\xD0\xB6", U'\u0451'},                           // Ёж by ё
    };
    for (const Case& c : cases) {
        SpinField field;
        // Two items come before the target, so a match must skip them both and land on index 3
        // starting from the first item.
        field.choices(Value::array({Value("\xFF\xFE"), Value("zebra"), Value(c.item)}));
        field.characterInput(c.typed);
        EXPECT_EQ(field.value(), Value(3)) << c.item;
    }
    SpinField field;
    // Starting on the first item, 'o' finds no other item with that initial, so the value stays 1.
    field.choices(Value::array({Value("Ober"), Value("\xC3\xB6l")}));
    field.characterInput(U'o');   // case folds, accents stay: o is not ö
    EXPECT_EQ(field.value(), Value(1));
}
