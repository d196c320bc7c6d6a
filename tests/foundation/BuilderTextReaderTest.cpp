// The reader's accepted forms beyond what the round trip covers, and its answers to bad input:
// each fault names the line, the column and what was expected, and no pane comes out.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/HostAccess.h"
#include "quorvel/catalogue/PaneCatalogue.h"
#include "quorvel/foundation/BuilderTextError.h"
#include "quorvel/foundation/BuilderTextReader.h"
#include "quorvel/foundation/CPSubPane.h"
#include "quorvel/foundation/QuorvelLibrary.h"
#include "quorvel/host/objects/Object.h"
#include "quorvel/host/objects/Registry.h"

namespace quorvel {
namespace {

using host::Value;

// Each test starts from a fresh host with the library loaded and the catalogue's classes
// registered, so the reader can resolve the pane class names used below.
class BuilderTextReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::HostAccess::freshHost();
        QuorvelLibrary::ensureLoaded();
        PaneCatalogue::registerClasses();
    }
};

// The first pane's settings span lines and cascade after `yourself;`, and the blank line between
// the two periods is accepted.
TEST_F(BuilderTextReaderTest, ReadsSeveralPanesSeparatedByPeriods) {
    const auto panes = BuilderTextReader::readPanes(
        "CPValuator new\n    yourself;\n    max: 10.\n\nCP3DFrame new yourself.\n");
    ASSERT_EQ(panes.size(), 2u);
    EXPECT_EQ(panes[0]->className(), "CPValuator");
    EXPECT_EQ(panes[0]->perform("max"), Value(10));
    EXPECT_EQ(panes[1]->className(), "CP3DFrame");
}

// A parenthesised OrderedCollection built with add: reads back as an ordered collection of the
// quoted texts, in their order.
TEST_F(BuilderTextReaderTest, ReadsTheLiteralCollectionForm) {
    auto pane = BuilderTextReader::readPane(
        "CPSpinButton new\n    yourself;\n    contents: (\n        OrderedCollection new\n"
        "            add: 'Jan';\n            add: 'Feb';\n            yourself\n    )");
    EXPECT_EQ(pane->perform("contents"),
              Value::orderedCollection({Value("Jan"), Value("Feb")}));
}

// Elements written with addLast: are objects made by their own creation expression.
TEST_F(BuilderTextReaderTest, ReadsTheElementCollectionForm) {
    // Field is a class defined only for this test: header: and header share one Value captured by
    // both lambdas, so what the text sets is what header answers.
    host::Registry::global().registerClass("Field", [] {
        auto field = std::make_shared<host::DynamicObject>("Field");
        auto header = std::make_shared<Value>();
        field->define("header:", [header](host::Object&, const auto& args) {
            *header = args.at(0);
            return Value();
        });
        field->define("header", [header](host::Object&, const auto&) { return *header; });
        return field;
    });
    auto pane = BuilderTextReader::readPane(
        "CPSpinButton new\n    yourself;\n    contents: (\n        OrderedCollection new\n"
        "        addLast: (\n            Field new\n                header: 'Name'\n        );\n"
        "        yourself\n    )");
    const Value contents = pane->perform("contents");
    ASSERT_EQ(contents.items().size(), 1u);
    // The element is the object Field's factory made, answering the 'Name' that the text passed to
    // header:.
    EXPECT_EQ(contents.items()[0].asObject()->perform("header"), Value("Name"));
    host::Registry::global().unregisterClass("Field");
}

// A pane is made only when the whole text has been read: a fault at the end leaves no pane
// made, not even the ones written before it.
TEST_F(BuilderTextReaderTest, MakesNoPaneWhenTheTextFailsLater) {
    int made = 0;
    // The factory counts each pane it makes, so a count of zero shows that even the first,
    // well-formed pane was never built.
    host::Registry::global().registerClass("CountedPane", [&made] {
        ++made;
        return std::make_shared<CPSubPane>();
    });
    // The second pane's quote is never closed, so the fault comes after the first pane's period.
    EXPECT_THROW(BuilderTextReader::readPanes("CountedPane new yourself.\n"
                                              "CountedPane new yourself; x: 'open"),
                 BuilderTextError);
    EXPECT_EQ(made, 0);
    host::Registry::global().unregisterClass("CountedPane");
}

struct BadInput {
    std::string label;
    std::string text;
    // The text at the place the error names (its first occurrence), and a part of the problem.
    std::string place;
    std::string problem;
};

// Lets gtest messages show a parameter row by its label instead of by its bytes.
void PrintTo(const BadInput& row, std::ostream* os) {
    *os << row.label;
}

// Builds 20 levels, two open parentheses each, around spin button contents, and closes none of
// them; the expected problem mentions levels of parentheses.
std::string deepNesting() {
    std::string text = "CPSpinButton new yourself; contents: ";
    for (int level = 0; level < 20; ++level)
        text += "(OrderedCollection new addLast: (CPSpinButton new contents: ";
    return text + "1";
}

std::vector<BadInput> badInputs() {
    // In InvalidUtf8InText the place is the bad byte itself, which follows the 39 characters of
    // "CPDateEditor new yourself; separator: '", so the expected column is 40.
    return {
        {"UnknownClass", "CPNoSuchPane new\n    yourself", "CPNoSuchPane",
         "expected the name of a class known to the registry, found the word CPNoSuchPane"},
        {"NoNew", "CPValuator yourself", "yourself", "expected the word new"},
        {"NoFirstMessage", "CPValuator new", "", "expected the first message to the new CPValuator"},
        {"UnknownMessage", "CPValuator new\n    yourself;\n    minimum: 5", "minimum:",
         "expected a message that CPValuator understands, found minimum:"},
        {"WrongKindNumber", "CPValuator new\n    yourself;\n    min: 'five'", "min:",
         "expected a number for min:, found a quoted text"},
        {"WrongKindBoolean", "CPGauge new\n    yourself;\n    showPercentage: 3", "showPercentage:",
         "expected true or false for showPercentage:, found a number"},
        {"RefusedByThePane", "CPValueSet new\n    yourself;\n    rows: 0 columns: 3", "rows:",
         "CPValueSet accepts for rows:columns:"},
        {"ValueSetBeyondMemory", "CPValueSet new yourself; rows: 100000 columns: 100000", "rows:",
         "CPValueSet accepts for rows:columns:, but Invalid value set size"},
        {"UnterminatedQuote", "CPDateEditor new\n    yourself;\n    separator: '-", "'-",
         "expected a closing quote"},
        {"UnterminatedArray", "CPSpinButton new\n    yourself;\n    contents: #( 'a' 'b'", "",
         "expected \")\" to close the literal array, found the end of the text"},
        {"UnterminatedCollection",
         "CPSpinButton new\n    yourself;\n    contents: (\n        OrderedCollection new\n"
         "            add: 'Jan';",
         "", "expected add:, addLast: or yourself in the collection"},
        {"CollectionWithoutYourself",
         "CPSpinButton new yourself; contents: (OrderedCollection new add: 'Jan')", ")",
         "expected \";\" after the element"},
        {"UnknownColour",
         "CPValueSet new\n    yourself;\n    colorItem: (ColorConstants at: 'ClrNoSuch') row: 1 column: 1",
         "'ClrNoSuch'", "expected the name of a colour in ColorConstants"},
        {"UnknownBitmap", "CPBitmapPane new\n    yourself;\n    contents: (CPBitmapDict at: 'nothing')",
         "'nothing'", "expected the name of a bitmap in CPBitmapDict"},
        {"UnknownParenthesised", "CPValuator new yourself; min: (Smalltalk at: #x)", "Smalltalk",
         "expected ColorConstants, CPBitmapDict or OrderedCollection"},
        {"DeepNesting", deepNesting(), "", "levels of parentheses"},
        {"HugeNumber", "CPValuator new\n    yourself;\n    max: 99999999999999999999", "9999",
         "expected a number between"},
        {"InvalidUtf8InText", "CPDateEditor new yourself; separator: '\xff'", "\xff",
         "expected UTF-8 text, found the byte 0xFF"},
        {"OverlongUtf8", "CPDateEditor new yourself; separator: '\xc0\xaf'", "\xc0",
         "expected UTF-8 text"},
        {"StrayCharacter", "CPValuator new yourself; min: 5 @ 6", "@",
         "found \"@\""},
        {"TextAfterThePane", "CPValuator new yourself; min: 1 max", "max",
         "expected the end of the text after the pane's settings"},
        {"Comment", "\"a comment\" CPValuator new yourself", "\"",
         "expected a word, a number"},
    };
}

class BuilderTextReaderBadInput : public ::testing::TestWithParam<BadInput> {
protected:
    // The same set-up as the fixture above, repeated because the parameterised suite derives from
    // TestWithParam and needs its own fixture class.
    void SetUp() override {
        testing::HostAccess::freshHost();
        QuorvelLibrary::ensureLoaded();
        PaneCatalogue::registerClasses();
    }
};

// Line and column (in characters, counting from 1) of the first occurrence of `place`; the
// end of the text when `place` is empty.
std::pair<int, int> placeOf(const std::string& text, const std::string& place) {
    // A non-empty place must occur in the text; each row's place is taken from its own text.
    const std::size_t offset = place.empty() ? text.size() : text.find(place);
    int line = 1, column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return {line, column};
}

TEST_P(BuilderTextReaderBadInput, NamesLineColumnAndWhatWasExpected) {
    const BadInput& row = GetParam();
    try {
        BuilderTextReader::readPane(row.text);
        // Reaching this line means the reader accepted a faulty text.
        FAIL() << "no error for\n" << row.text;
    } catch (const BuilderTextError& error) {
        EXPECT_NE(error.problem().find(row.problem), std::string::npos) << error.what();
        // DeepNesting's row names no place to check, so only its problem and the message's form
        // are tested.
        if (row.label != "DeepNesting") {
            const auto [line, column] = placeOf(row.text, row.place);
            EXPECT_EQ(error.line(), line) << error.what();
            EXPECT_EQ(error.column(), column) << error.what();
        }
        // rfind from position 0 can only match at the start, so this checks that the message
        // begins with the error's own line and column followed by ": expected".
        EXPECT_EQ(std::string(error.what()).rfind("line " + std::to_string(error.line()) +
                                                      ", column " + std::to_string(error.column()) +
                                                      ": expected",
                                                  0),
                  0u)
            << error.what();
    }
}

// Each row's label names its instantiated test, so the labels must be unique and consist of
// characters valid in test names.
INSTANTIATE_TEST_SUITE_P(Faults, BuilderTextReaderBadInput, ::testing::ValuesIn(badInputs()),
                         [](const ::testing::TestParamInfo<BadInput>& info) {
                             return info.param.label;
                         });

}  // namespace
}  // namespace quorvel
