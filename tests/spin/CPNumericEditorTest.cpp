/*
 * Checks the numeric editor's entry, bounds, Backspace, rejected characters, step keys, builder
 * output and access by name. The fixture opens and focuses an editor and appends the contents to
 * `seen` at every valueChanged event, so each test compares the whole sequence of reported values.
 * bounds sets min and then max, where nullopt means no bound on that side.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "SpinTestKit.h"
#include "quorvel/spin/CPNumericEditor.h"

using namespace quorvel;
using namespace quorvel::host;
using namespace quorvel::testing;
using State = SpinField::InputState;

// An open numeric editor, focused, recording valueChanged with the contents at each event.
class CPNumericEditorTest : public SpinFixture {
protected:
    void SetUp() override {
        SpinFixture::SetUp();
        editor = open(std::make_shared<CPNumericEditor>());
        editor->setFocus();
        editor->when("valueChanged", [this] { seen.push_back(editor->contents()); });
    }
    void bounds(std::optional<std::int64_t> min, std::optional<std::int64_t> max) {
        editor->min(min);
        editor->max(max);
    }
    std::shared_ptr<CPNumericEditor> editor;
    std::vector<std::int64_t> seen;
};

// With bounds 0 to 100, "4" and "42" each fire. "427" is clamped to 100 and ends the entry,
// returning the field to Focus. The next "5" therefore starts a new number instead of appending.
TEST_F(CPNumericEditorTest, EveryDigitFiresAndTheEntryEndsOnlyAtABound) {
    bounds(0, 100);
    type("42");
    EXPECT_EQ(seen, (std::vector<std::int64_t>{4, 42}));
    type("7");
    EXPECT_EQ(editor->contents(), 100);
    EXPECT_EQ(editor->currentField()->inputState(), State::Focus);
    type("5");  // a new number
    EXPECT_EQ(seen, (std::vector<std::int64_t>{4, 42, 100, 5}));
}

// Each round calls gettingFocus so "-" starts a new entry. The field shows "-" while the contents
// read as in the table: with bounds 5 to 10 the contents are 5, and with bounds -10 to -3 they are
// -3.
TEST_F(CPNumericEditorTest, LoneMinusAnswersZeroBroughtIntoTheBounds) {
    struct Case {
        std::optional<std::int64_t> min;
        std::optional<std::int64_t> max;
        std::int64_t contents;
    };
    const Case cases[] = {{std::nullopt, std::nullopt, 0}, {5, 10, 5}, {std::nullopt, -3, 0},
                          {-10, -3, -3}};
    for (const Case& c : cases) {
        bounds(c.min, c.max);
        editor->setFocus();
        editor->currentField()->gettingFocus();
        type("-");
        EXPECT_EQ(editor->currentField()->valueString(), "-");
        EXPECT_EQ(editor->contents(), c.contents);
    }
    // With the bounds cleared, the pending "-" combines with "7" into -7.
    bounds(std::nullopt, std::nullopt);
    type("7");
    EXPECT_EQ(editor->contents(), -7);
}

// Backspacing "42" gives 4 and then an empty field that reads 0. Outside an entry Backspace still
// fires, while Tab fires nothing.
TEST_F(CPNumericEditorTest, BackspaceErasesAndAlwaysFires) {
    type("42");
    seen.clear();
    keys({VK_BACK});
    EXPECT_EQ(editor->contents(), 4);
    keys({VK_BACK});
    EXPECT_EQ(editor->contents(), 0);
    EXPECT_EQ(editor->currentField()->valueString(), "");
    editor->currentField()->gettingFocus();  // outside an entry
    keys({VK_BACK});
    EXPECT_EQ(editor->contents(), 0);
    EXPECT_EQ(seen, (std::vector<std::int64_t>{4, 0, 0}));
    editor->controlKeyInput(U'\t');
    EXPECT_EQ(seen.size(), 3u);
}

// The rejected "a" rings the bell once and still fires, with the unchanged 12.
TEST_F(CPNumericEditorTest, RejectedCharacterRingsAndFires) {
    editor->contents(12);
    type("a");
    EXPECT_EQ(Terminal::bellCount(), 1);
    EXPECT_EQ(seen, (std::vector<std::int64_t>{12}));
}

// With bounds -2 to 3 and a start at 2, Up reaches 3 and stays there while still firing. Home
// jumps to -2, Down at the minimum stays at -2, and End jumps to 3.
TEST_F(CPNumericEditorTest, KeysStepWithinTheBoundsAndJumpToThem) {
    bounds(-2, 3);
    editor->contents(2);
    keys({VK_UP, VK_UP, VK_UP, VK_HOME, VK_DOWN, VK_END});
    EXPECT_EQ(seen, (std::vector<std::int64_t>{3, 3, 3, -2, -2, 3}));
}

TEST(CPNumericEditorBuilder, WritesBoundsAndANonZeroValue) {
    CPNumericEditor editor;
    const std::string defaults = builderText(editor, "  ");
    EXPECT_EQ(defaults, "");

    editor.min(1);
    editor.max(100);
    // Only these three settings are written, in the order min, max, contents. A new editor writes
    // nothing.
    editor.value(50);
    const std::string all = builderText(editor, "  ");
    EXPECT_EQ(all, ";\n  min: 1;\n  max: 100;\n  contents: 50");

    CPNumericEditor copy;
    editor.copySpecificsTo(copy);
    EXPECT_EQ(copy.min(), 1);
    EXPECT_EQ(copy.max(), 100);
    EXPECT_EQ(copy.value(), 50);
    EXPECT_FALSE(copy.canShowPercentage());
    EXPECT_EQ(copy.attributeEditorName(), "DXValuatorEditor");
}

// A selector ending in ":" sets with its argument; the others read. An unset max reads as an
// absent Value, and "value" and "contents" read the same number.
TEST(CPNumericEditorBuilder, AnswersItsValueAndBoundsByName) {
    CPNumericEditor editor;
    editor.perform("min:", {Value(-5)});
    editor.perform("value:", {Value(7)});
    EXPECT_EQ(editor.perform("min"), Value(-5));
    EXPECT_TRUE(editor.perform("max").isAbsent());
    EXPECT_EQ(editor.perform("value"), Value(7));
    EXPECT_EQ(editor.perform("contents"), Value(7));
}

// With no field at all (`fields:` with an empty list) digits, Backspace and the keys change
// nothing; the contents read 0.
TEST_F(CPNumericEditorTest, WithoutAFieldKeysAndCharactersDoNothing) {
    // An empty list removes every field, so contents(5) is ignored and the contents read 0.
    // Notifier::run also carries out anything the keys queued.
    editor->fields({});
    type("42-x\b");
    keys({VK_UP, VK_DOWN, VK_HOME, VK_END, VK_LEFT, VK_RIGHT, VK_BACK});
    editor->contents(5);
    EXPECT_EQ(editor->contents(), 0);
    std::ostringstream text;
    editor->storeSpecificsOnIndentString(text, "  ");
    EXPECT_EQ(text.str(), "");
    Notifier::run();
}
