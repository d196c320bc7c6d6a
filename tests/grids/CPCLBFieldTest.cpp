/*
 * Checks one column description of the columnar list box: its header, its row selector, its width
 * in characters or automatic, and its justification. Widths and offsets come out in pixels once a
 * font is set. The tests use a fixed font 7 pixels wide and 13 high, so every expected number is a
 * count of characters times 7 or of lines times 13. Later tests cover the printed form, the
 * builder text the field stores, and the named operations that set and answer each setting.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "quorvel/grids/CPCLBField.h"
#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/objects/HostError.h"

using namespace quorvel;
using namespace quorvel::host;

namespace {

// Every character 7 pixels wide, 13 high.
std::shared_ptr<Font> font7() {
    // Header lines come out 13 high, the sum of the last two arguments.
    return Font::fixed(7, 10, 3);
}

}  // namespace

TEST(CPCLBFieldTest, NewFieldIsAutomaticLeftAndEmpty) {
    CPCLBField field;
    EXPECT_TRUE(field.autoFieldWidth());
    EXPECT_EQ(field.justification(), "left");
    EXPECT_FALSE(field.header());
    EXPECT_FALSE(field.selector());
    // Nothing to compute a width from: 0, never a fault.
    EXPECT_EQ(field.fieldPixelWidth(), 0);
    EXPECT_EQ(field.headerLineCount(), 1);
    // Without a font the height is 0 even though there is one line; once a font is set, that line
    // is 13 high.
    EXPECT_EQ(field.headerHeight(), 0);
    EXPECT_EQ(field.headerWidth(), 0);
    field.font(font7());
    EXPECT_EQ(field.fieldPixelWidth(), 0);
    EXPECT_EQ(field.headerHeight(), 13);
}

TEST(CPCLBFieldTest, HeaderLinesHeightAndWidth) {
    struct Case {
        std::string header;
        int lines;
        int widest;   // characters of the widest line
    };
    // An empty header still counts as one line, and a trailing newline adds an empty one:
    // "trailing\n" is 2 lines, 26 pixels high and 8 characters (56 pixels) wide.
    const std::vector<Case> cases = {
        {"", 1, 0},
        {"Name", 1, 4},
        {"Atomic\nnumber", 2, 6},
        {"a\n\nlongest", 3, 7},
        {"trailing\n", 2, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        CPCLBField field;
        field.header(c.header);
        field.font(font7());
        EXPECT_EQ(field.headerLineCount(), c.lines);
        EXPECT_EQ(field.headerHeight(), 13 * c.lines);
        EXPECT_EQ(field.headerWidth(), 7 * c.widest);
    }
}

TEST(CPCLBFieldTest, FixedWidthFollowsTheFontNotTheLastWidthSet) {
    auto field = CPCLBField::make("Total", "total", 12);
    field->font(font7());
    // 12 characters at 7 pixels give 84.
    EXPECT_EQ(field->fieldPixelWidth(), 84);
    field->fieldWidth(20);
    // Setting the width in characters keeps the old pixel width until the font is set again, which
    // then gives 20 * 7 = 140.
    EXPECT_EQ(field->fieldPixelWidth(), 84);
    field->font(font7());
    EXPECT_EQ(field->fieldPixelWidth(), 140);
    field->fieldWidth(-5);
    field->font(font7());
    // A negative width in characters becomes 0, and so does a negative pixel width.
    EXPECT_EQ(field->fieldPixelWidth(), 0);
    EXPECT_EQ(field->fieldWidth(), 0);
    field->fieldPixelWidth(-30);
    EXPECT_EQ(field->fieldPixelWidth(), 0);
}

TEST(CPCLBFieldTest, JustificationOffsetsAndFormats) {
    struct Case {
        std::string justification;
        int offsetNarrow;   // 2 characters (14 px) in 84 px
        int offsetWide;     // 14 characters (98 px) in 84 px
        int format;         // -1: refused
        std::string shown;
    };
    // The field is 84 pixels wide. Right puts "ab" (14 px) at 84 - 14 = 70 and 98 px of text at
    // -14; center halves those, to 35 and -7. An unknown justification offsets like center and
    // draws as DT_CENTER, but its Windows format is refused.
    const std::vector<Case> cases = {
        {"left", 0, 0, DT_LEFT, "Left"},
        {"right", 70, -14, DT_RIGHT, "Right"},
        {"center", 35, -7, DT_CENTER, "Center"},
        {"diagonal", 35, -7, -1, "Diagonal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.justification);
        auto field = CPCLBField::make("", "", 12, c.justification);
        field->font(font7());
        EXPECT_EQ(field->justificationOffsetFor("ab"), c.offsetNarrow);
        EXPECT_EQ(field->justificationOffsetFor(std::string(14, 'x')), c.offsetWide);
        EXPECT_EQ(field->justificationString(), c.shown);
        if (c.format < 0) {
            // The inner catch checks the message and rethrows, so EXPECT_THROW still sees the
            // HostError.
            EXPECT_THROW(
                {
                    try {
                        field->windowsJustification();
                    } catch (const HostError& e) {
                        EXPECT_STREQ(e.what(), "Invalid Justification");
                        throw;
                    }
                },
                HostError);
            EXPECT_EQ(field->drawFormat(), DT_CENTER);
        } else {
            EXPECT_EQ(field->windowsJustification(), c.format);
        }
    }
}

TEST(CPCLBFieldTest, PrintedAndStoredForms) {
    struct Case {
        std::string name;
        std::shared_ptr<CPCLBField> field;
        std::string printed;
        std::string stored;   // with an indent of 8 spaces
    };
    const std::string i8(8, ' ');
    const std::string i12(12, ' ');
    // The printed form is (header,#selector,width or Auto,justification), with quotes in the
    // header doubled. Stored text puts the class on the given indent and each setting four spaces
    // deeper, separated by ";\n" with no closing newline. The header is always written, fieldWidth
    // only when fixed, justification only when not left, and selector only when set.
    const std::vector<Case> cases = {
        {"automatic left with selector", CPCLBField::make("Name", "name"),
         "('Name',#name,Auto,left)",
         i8 + "CPCLBField new\n" + i12 + "header: 'Name';\n" + i12 + "selector: #name"},
        {"fixed centred", CPCLBField::make("Total", "total", 10, "center"),
         "('Total',#total,10,center)",
         i8 + "CPCLBField new\n" + i12 + "header: 'Total';\n" + i12 + "fieldWidth: 10;\n" + i12 +
             "justification: #center;\n" + i12 + "selector: #total"},
        {"plain: class and header only", CPCLBField::make("It's"), "('It''s',,Auto,left)",
         i8 + "CPCLBField new\n" + i12 + "header: 'It''s'"},
        {"absent header written empty", std::make_shared<CPCLBField>(), "('',,Auto,left)",
         i8 + "CPCLBField new\n" + i12 + "header: ''"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.field->printString(), c.printed);
        std::ostringstream stored;
        c.field->storeOnIndentString(stored, i8);
        EXPECT_EQ(stored.str(), c.stored);
    }
}

TEST(CPCLBFieldTest, NamedOperationsSetAndAnswerTheSettings) {
    CPCLBField field;
    field.perform("header:", {Value("Mass")});
    field.perform("selector:", {Value::name("mass")});
    field.perform("fieldWidth:", {Value(9)});
    field.perform("justification:", {Value::name("right")});
    EXPECT_EQ(field.perform("header"), Value("Mass"));
    EXPECT_EQ(field.perform("selector"), Value::name("mass"));
    EXPECT_EQ(field.perform("fieldWidth"), Value(9));
    EXPECT_EQ(field.perform("justification"), Value::name("right"));
    // An absent width makes the field automatic again.
    field.perform("fieldWidth:", {Value()});
    EXPECT_TRUE(field.autoFieldWidth());
    // A deep copy prints the same as the field it came from.
    auto copy = field.deepCopy();
    EXPECT_EQ(copy->printString(), field.printString());
}
