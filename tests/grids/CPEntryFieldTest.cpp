// The entry field that tells the program's changes from the user's: `textChanged` on every
// edit the user makes and never for `setContents:`, however the two interleave, and the
// text read back when the focus leaves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/EventRecorder.h"
#include "kit/HostAccess.h"
#include "quorvel/foundation/QuorvelLibrary.h"
#include "quorvel/grids/CPEntryField.h"
#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/windows/MainWindow.h"

using namespace quorvel;
using namespace quorvel::host;
using quorvel::testing::EventRecorder;

namespace {

class CPEntryFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        quorvel::testing::HostAccess::freshHost();
        QuorvelLibrary::load();
        window = std::make_shared<MainWindow>();
        window->frame(Rectangle(0, 0, 200, 80));
        field = std::make_shared<CPEntryField>();
        field->framingBlock(Rectangle(10, 10, 150, 32));
        field->curFont(Font::fixed(8, 10, 3));
        window->addSubpane(field);
        other = std::make_shared<CPEntryField>();
        other->framingBlock(Rectangle(10, 40, 150, 62));
        window->addSubpane(other);
        // Only this field's textChanged and losingFocus are recorded; the second field exists to
        // take the focus away, and its events are never listened to.
        events.listenTo(*field, {"textChanged", "losingFocus"});
    }
    void TearDown() override {
        window->close();
        // The host is reset both before and after each test, so windows, focus and queued
        // notifications cannot carry from one test into the next.
        quorvel::testing::HostAccess::freshHost();
    }
    void open() {
        window->open();
        // Running the queue here lets the notifications from opening finish before the test acts,
        // so they are never counted as edits.
        Notifier::run();
    }
    void typeIntoField(const std::string& text) {
        // The focus is set first so the scripted keys reach this field and not the other one.
        field->setFocus();
        // The keys are scheduled 10 ms after the current clock value and are only played when
        // run() drains the queue.
        Notifier::script().at(Notifier::millisecondClockValue() + 10).type(text);
        Notifier::run();
    }

    std::shared_ptr<MainWindow> window;
    std::shared_ptr<CPEntryField> field;
    std::shared_ptr<CPEntryField> other;
    EventRecorder events;
};

TEST_F(CPEntryFieldTest, EachKeystrokeFiresOnceAndTheProgramsTextNever) {
    open();
    // The queue must run before the check, because a program change only counts as an edit if
    // something it queued is taken for the user's.
    field->setContents("abc");
    Notifier::run();
    EXPECT_TRUE(events.names().empty());
    // Once the queue has run, the just-set flag is already clear, so it cannot swallow the next
    // real edit.
    EXPECT_FALSE(field->justSetContents());
    typeIntoField("xy");
    EXPECT_EQ(events.names(), (std::vector<std::string>{"textChanged", "textChanged"}));
    // Two keystrokes give two events, and the text shows they landed in front of the program's
    // text.
    EXPECT_EQ(field->contents(), "xyabc");
}

// Set by program before the queue runs, twice: both changes are the program's, and the
// queue holds nothing that would be taken for the user's.
TEST_F(CPEntryFieldTest, SeveralProgramChangesBeforeTheQueueRunsFireNothing) {
    open();
    field->setContents("one");
    field->setContents("two");
    // Setting the same text a second time is still a program change and adds nothing.
    field->setContents("two");
    Notifier::run();
    EXPECT_TRUE(events.names().empty());
    EXPECT_EQ(field->contents(), "two");
}

// Without a window the program's change makes no notification; the user's first edit
// afterwards is still an edit.
TEST_F(CPEntryFieldTest, AChangeWithoutWindowLeavesTheUsersFirstEditCounted) {
    // The field has no window yet, so nothing is queued and the flag stays clear.
    field->setContents("before");
    EXPECT_FALSE(field->justSetContents());
    open();
    EXPECT_EQ(field->contents(), "before");
    typeIntoField("z");
    EXPECT_EQ(events.names(), (std::vector<std::string>{"textChanged"}));
}

TEST_F(CPEntryFieldTest, OnlyTheChangeCodeFiresAnEvent) {
    open();
    // Neither EN_UPDATE nor an arbitrary other code may raise textChanged.
    field->asyncControlEvent(EntryField::EN_UPDATE);
    field->asyncControlEvent(0x0100);
    EXPECT_TRUE(events.names().empty());
    field->asyncControlEvent(EntryField::EN_CHANGE);
    EXPECT_EQ(events.names(), (std::vector<std::string>{"textChanged"}));
}

TEST_F(CPEntryFieldTest, SelectAllCountsCharactersNotBytes) {
    open();
    // The text is six bytes, and two of them make one character, so a byte count would give 6, not
    // 5.
    field->setContents("h\xC3\xA9llo");
    field->selectAll();
    EXPECT_EQ(field->buffer().selectionStart(), 0);
    EXPECT_EQ(field->buffer().selectionEnd(), 5);
    EXPECT_EQ(field->buffer().selectedText(), "h\xC3\xA9llo");
}

TEST_F(CPEntryFieldTest, LosingTheFocusKeepsTheTextShownAndDropsTheSelection) {
    open();
    typeIntoField("typed");
    field->selectAll();
    // Clearing the recorder means only the events from moving the focus are checked.
    events.clear();
    other->setFocus();
    Notifier::run();
    // The value read when the focus leaves is the typed text, and the modified flag is reset at
    // that point.
    EXPECT_EQ(field->value(), Value("typed"));
    EXPECT_FALSE(field->buffer().hasSelection());
    EXPECT_EQ(events.names(), (std::vector<std::string>{"losingFocus"}));
    EXPECT_FALSE(field->modified());
}

TEST_F(CPEntryFieldTest, FramingIsARectangleAnOperationOrTheParentsArea) {
    const Rectangle parent(0, 0, 200, 80);
    struct Case {
        const char* name;
        SubPane::Framing framing;
        Rectangle expected;
    };
    const Case cases[] = {
        {"rectangle", Rectangle(1, 2, 30, 40), Rectangle(1, 2, 30, 40)},
        {"operation", SubPane::FramingBlock([](const Rectangle& r) { return r.insetBy(5); }),
         Rectangle(5, 5, 195, 75)},
        {"nothing", std::monostate{}, parent},
    };
    // A framing given as nothing falls back to the parent's area; an operation gets the parent's
    // rectangle, here inset by 5 on each side.
    for (const Case& c : cases) {
        field->framingBlock(c.framing);
        // The case name is added to the failure message to show which framing failed.
        EXPECT_EQ(field->calcRectFromFramingBlockOldExtent(parent, parent.extent()), c.expected) << c.name;
    }
}

}  // namespace
