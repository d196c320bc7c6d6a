/*
 * Checks the spin button's list stepping, clicks, typed initials, event naming, selection,
 * justification and builder output. The fixture's button holds five weekdays, Monday to Friday,
 * with 1-based indices, and starts at Monday. The recorder logs both "select" and "valueChanged",
 * so the tests can check that every change is reported only as "select".
 */
#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "SpinTestKit.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/spin/CPSpinButton.h"

using namespace quorvel;
using namespace quorvel::host;
using namespace quorvel::testing;

// An open spin button over the weekdays at Monday, focused, recording select and
// valueChanged.
class CPSpinButtonTest : public SpinFixture {
protected:
    void SetUp() override {
        SpinFixture::SetUp();
        button = open(std::make_shared<CPSpinButton>());
        button->setFocus();
        log.listenTo(*button, {"select", "valueChanged"});
    }
    std::string chosen() const { return button->selectedItem().asString(); }

    std::shared_ptr<CPSpinButton> button;
    EventRecorder log;
};

// Up from Monday wraps to Friday, and each Down moves one day later. Home, End and Right change
// nothing and fire nothing, which leaves three selects in the log.
TEST_F(CPSpinButtonTest, UpIsThePreviousItemAndDownTheNextBothWrapping) {
    struct Step {
        int key;
        const char* chosen;
    };
    const Step steps[] = {{VK_UP, "Friday"}, {VK_DOWN, "Monday"}, {VK_DOWN, "Tuesday"},
                          {VK_HOME, "Tuesday"}, {VK_END, "Tuesday"}, {VK_RIGHT, "Tuesday"}};
    for (const Step& s : steps) {
        keys({s.key});
        EXPECT_EQ(chosen(), s.chosen) << "key " << s.key;
    }
    EXPECT_EQ(log.names(), (std::vector<std::string>{"select", "select", "select"}));
}

TEST_F(CPSpinButtonTest, ArrowsStepAndReportSelect) {
    // Three clicks on the arrows, the last after a 600 ms wait, net one step from Monday to
    // Tuesday, each click reporting select.
    Notifier::script().click(*button, {130, 4}).wait(10).click(*button, {130, 20});
    Notifier::script().wait(600).click(*button, {130, 20});
    Notifier::run();
    EXPECT_EQ(chosen(), "Tuesday");
    EXPECT_EQ(log.names(), (std::vector<std::string>{"select", "select", "select"}));
}

// "t" lands on Tuesday. "q" matches no weekday, so the selection stays, yet select is still
// reported and the bell does not ring.
TEST_F(CPSpinButtonTest, TypingAnInitialSelectsAndAlwaysReportsSelect) {
    type("t");
    EXPECT_EQ(chosen(), "Tuesday");
    type("q");
    EXPECT_EQ(chosen(), "Tuesday");
    EXPECT_EQ(log.names(), (std::vector<std::string>{"select", "select"}));
    EXPECT_EQ(Terminal::bellCount(), 0);
}

// All four ways of firing valueChanged, including through the Window base, are logged as select.
// supportedEvents lists no valueChanged.
TEST_F(CPSpinButtonTest, ValueChangedIsReportedAsSelect) {
    button->event("valueChanged");
    button->valueChanged();
    button->perform("valueChanged");
    static_cast<Window&>(*button).event("valueChanged");  // as the host fires it
    EXPECT_EQ(log.names(), (std::vector<std::string>{"select", "select", "select", "select"}));
    EXPECT_EQ(CPSpinButton::supportedEvents(),
              (CPSubPane::EventNames{"getContents", "getPopupMenu", "select"}));
}

// New contents reset the selection to index 1 and fire no event.
TEST_F(CPSpinButtonTest, NewListSelectsItsFirstItem) {
    button->selection(Value(3));
    button->contents(Value::array({Value("red"), Value("green"), Value("blue")}));
    EXPECT_EQ(button->selection(), 1);
    EXPECT_EQ(chosen(), "red");
    EXPECT_EQ(button->contents().items().size(), 3u);
    EXPECT_TRUE(log.entries.empty());
}

// Thursday is index 4. "Sunday" is not in the list, 0 and 6 fall outside 1 to 5, and true is
// neither an index nor an item, so each throws HostError and leaves Tuesday chosen.
TEST_F(CPSpinButtonTest, SelectionTakesAnIndexOrAnItem) {
    button->selection(Value("Thursday"));
    EXPECT_EQ(button->selection(), 4);
    button->selection(Value(2));
    EXPECT_EQ(chosen(), "Tuesday");
    for (const Value& bad : {Value("Sunday"), Value(0), Value(6), Value(true)}) {
        EXPECT_THROW(button->selection(bad), HostError) << bad.printString();
        EXPECT_EQ(chosen(), "Tuesday");
    }
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(CPSpinButtonTest, JustificationAndStyle) {
    struct Case {
        const char* style;
        const char* justification;
    };
    const Case cases[] = {{"leftJustified", "left"}, {"rightJustified", "right"},
                          {"centered", "center"}};
    // The style starts as centered, and each style selector sets the matching justification of the
    // current field.
    EXPECT_EQ(button->cpStyle(), Value::name("centered"));
    for (const Case& c : cases) {
        button->perform(c.style);
        EXPECT_EQ(button->currentField()->justification(), c.justification);
        EXPECT_EQ(button->cpStyle(), Value::name(c.style));
    }
    try {
        button->justification("middle");
        FAIL() << "an unknown justification was taken";
    } catch (const HostError& e) {
        EXPECT_STREQ(e.what(), "Invalid Justification");
    }
    EXPECT_EQ(button->currentField()->justification(), "center");
    // A justification the button does not know makes cpStyle throw, and a cleared one reads as
    // leftJustified.
    button->currentField()->justification("middle");  // set behind the button's back
    EXPECT_THROW(button->cpStyle(), HostError);
    button->currentField()->justification(std::nullopt);
    EXPECT_EQ(button->cpStyle(), Value::name("leftJustified"));
}

TEST(CPSpinButtonBuilder, WritesTheListAsALiteralArray) {
    CPSpinButton button;
    std::ostringstream text;
    // Items are written as quoted literals with inner quotes doubled. The empty array and the
    // ordered collection below write nothing.
    button.contents(Value::array({Value("Monday"), Value("it's")}));
    button.storeSpecificsOnIndentString(text, "    ");
    EXPECT_EQ(text.str(), ";\n    contents: #( 'Monday' 'it''s' )");

    for (const Value& list : {Value::array({}), Value::orderedCollection({Value("a")})}) {
        button.contents(list);
        const std::string none = builderText(button, "    ");
        EXPECT_EQ(none, "") << list.printString();
    }
}

// The copy gets an equal list, not the same object, along with the right justification.
TEST(CPSpinButtonBuilder, CopyTakesJustificationAndItsOwnList) {
    CPSpinButton source;
    source.rightJustified();
    source.contents(Value::array({Value("a"), Value("b")}));
    CPSpinButton copy;
    source.copySpecificsTo(copy);
    EXPECT_EQ(copy.cpStyle(), Value::name("rightJustified"));
    EXPECT_EQ(copy.contents(), source.contents());
    EXPECT_FALSE(copy.contents().isIdenticalTo(source.contents()));
    EXPECT_EQ(copy.styles(), (CPSubPane::Names{"centered", "leftJustified", "rightJustified"}));
    EXPECT_TRUE(copy.usesContents());
    EXPECT_EQ(copy.attributeEditorName(), "DXListEditor");
}

// Up and Down from an index stored at the ends of the 64-bit range come back into the list.
TEST_F(CPSpinButtonTest, StepsFromTheEndsOfTheIntegersComeBackIntoTheList) {
    struct Case {
        long long stored;
        int key;
        const char* chosen;
    };
    const Case cases[] = {{std::numeric_limits<long long>::max(), VK_UP, "Friday"},
                          {std::numeric_limits<long long>::max(), VK_DOWN, "Monday"},
                          {std::numeric_limits<long long>::min(), VK_UP, "Friday"},
                          {std::numeric_limits<long long>::min(), VK_DOWN, "Monday"}};
    for (const Case& c : cases) {
        // Going through CPSpinEditor::contents stores a raw index beyond the list. From either end
        // of the 64-bit range, Up gives Friday and Down gives Monday.
        button->CPSpinEditor::contents(Value(c.stored));
        keys({c.key});
        EXPECT_EQ(chosen(), c.chosen) << c.stored << " key " << c.key;
    }
}

// With no field at all (`fields:` with an empty list) every key, character and operation
// answers without a field: nothing is chosen and nothing breaks.
TEST_F(CPSpinButtonTest, WithoutAFieldKeysAndOperationsDoNothing) {
    // With no fields, nothing is chosen: selection reads 0, setting 1 throws, and centered leaves
    // cpStyle at leftJustified. A copy into a new button leaves its default Monday.
    button->fields({});
    keys({VK_UP, VK_DOWN, VK_HOME, VK_END, VK_LEFT, VK_RIGHT});
    type("t7-");
    button->increment();
    button->decrement();
    EXPECT_TRUE(button->contents().isAbsent());
    EXPECT_EQ(button->selection(), 0);
    EXPECT_TRUE(button->selectedItem().isAbsent());
    EXPECT_THROW(button->selection(Value(1)), HostError);
    button->contents(Value::array({Value("a")}));
    button->centered();
    EXPECT_EQ(button->cpStyle(), Value::name("leftJustified"));
    CPSpinButton other;
    button->copySpecificsTo(other);
    EXPECT_EQ(other.selectedItem(), Value("Monday"));
    Notifier::run();
}

// A selection that is no index and no item fails with an error naming the operation and
// the pane, quoting the value briefly.
TEST_F(CPSpinButtonTest, BadSelectionErrorNamesTheOperationAndQuotesBriefly) {
    // The bad values are 20000 q's, the same run behind two bytes outside ASCII, and the largest
    // 64-bit integer. Each must fail both directly and through perform, with a message under 200
    // characters that names the operation and pane and contains no 0xFF byte.
    const Value cases[] = {Value(std::string(20000, 'q')),
                           Value(std::string("\xFF\xFEq") + std::string(20000, 'q')),
                           Value(static_cast<long long>(std::numeric_limits<long long>::max()))};
    for (const Value& bad : cases) {
        for (bool byName : {false, true}) {
            try {
                if (byName)
                    button->perform("selection:", {bad});
                else
                    button->selection(bad);
                ADD_FAILURE() << "taken";
            } catch (const HostError& e) {
                const std::string text = e.what();
                EXPECT_NE(text.find("selection:"), std::string::npos) << text;
                EXPECT_NE(text.find("CPSpinButton"), std::string::npos) << text;
                EXPECT_LT(text.size(), 200u);
                EXPECT_EQ(text.find('\xFF'), std::string::npos);
            }
        }
    }
    // None of the failures changed the selection, so Monday is still chosen.
    EXPECT_EQ(chosen(), "Monday");
}
