// The host's entry field in a window at virtual time: the notifications its parent gets for
// typing and for WM_SETTEXT, selection by mouse and by Shift with the keys, the clipboard,
// scrolling of long text, the caret's blink and how the field looks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/HostAccess.h"
#include "quorvel/host/objects/Registry.h"
#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/graphics/Surface.h"
#include "quorvel/host/graphics/SystemColors.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/windows/EntryField.h"
#include "quorvel/host/windows/ExternalMemory.h"
#include "quorvel/host/windows/HostContext.h"
#include "quorvel/host/windows/MainWindow.h"
#include "quorvel/host/windows/WindowSystem.h"

using namespace quorvel::host;

namespace {

// One WM_COMMAND as the owner receives it. The id and code are unpacked from WParam and the
// control is the sender's handle from LParam.
struct Command {
    int id;
    int code;
    LParam control;
    // The defaulted equality lets the tests compare whole records.
    bool operator==(const Command&) const = default;
};

// A dialog that records the WM_COMMAND messages its controls send it.
class Owner : public MainWindow {
public:
    // Splits WParam into its low word (the control id) and its high word (the notification code),
    // and keeps the LParam as the control. It then passes the message to MainWindow, so the
    // dialog's own handling still runs.
    Value wmCommandWith(WParam w, LParam l) override {
        commands.push_back({loWord(w), hiWord(w), l});
        return MainWindow::wmCommandWith(w, l);
    }
    std::vector<Command> commands;
};

// A field that records the codes that reach `asyncControlEvent:`, with the text at the time.
class Field : public EntryField {
public:
    // Takes a copy of `contents()` at the moment each code arrives. This lets a test see which
    // text the field held when it heard of a change, not only the final text.
    void asyncControlEvent(int code) override {
        events.push_back(code);
        textsSeen.push_back(contents());
    }
    std::vector<int> events;
    std::vector<std::string> textsSeen;
};

// Given to the field in SetUp. `codes()` checks every recorded command against this id.
constexpr int FieldId = 7;
// The width of every glyph in the fixed font. `gap` and the pixel test turn character indices into
// x offsets with it: for example, index 3 lies at Margin + 24.
constexpr int CharWidth = 8;

class EntryFieldTest : public ::testing::Test {
protected:
    // A fresh host first, so no window, timer or script from an earlier test is left. The field is
    // added as a subpane before `owner->open()`, so it is created together with its parent.
    void SetUp() override {
        quorvel::testing::HostAccess::freshHost();
        owner = std::make_shared<Owner>();
        owner->frame(Rectangle(0, 0, 200, 60));
        field = std::make_shared<Field>();
        field->framingBlock(Rectangle(10, 10, 110, 32));
        field->curFont(Font::fixed(CharWidth, 10, 3));
        field->id(FieldId);
        owner->addSubpane(field);
        owner->open();
    }
    // Resets the host again, so the windows this test opened do not reach the next test.
    void TearDown() override { quorvel::testing::HostAccess::freshHost(); }

    // The client point of the gap before position `index` of the unscrolled text.
    static Point gap(int index) { return {EntryField::Margin + index * CharWidth, 5}; }

    // Returns only the notification codes, in the order they arrived. On the way it checks that
    // each command came from this field's id and handle, so a stray sender makes the test fail.
    std::vector<int> codes() const {
        std::vector<int> found;
        for (const Command& c : owner->commands) {
            EXPECT_EQ(c.id, FieldId);
            EXPECT_EQ(c.control, field->handle());
            found.push_back(c.code);
        }
        return found;
    }

    std::shared_ptr<Owner> owner;
    std::shared_ptr<Field> field;
};

constexpr int Update = EntryField::EN_UPDATE;
constexpr int Change = EntryField::EN_CHANGE;

// Each typed character changes the text once, so "ab" yields two Update/Change pairs, both at the
// parent and at the field.
TEST_F(EntryFieldTest, TypingNotifiesTheParentAndThenTheField) {
    field->setFocus();
    Notifier::script().at(100).type("ab");
    Notifier::run();
    EXPECT_EQ(field->contents(), "ab");
    EXPECT_EQ(field->windowText(), "ab");
    EXPECT_EQ(codes(), (std::vector<int>{Update, Change, Update, Change}));
    EXPECT_EQ(field->events, (std::vector<int>{Update, Change, Update, Change}));
    // The field hears of each change after the message that made it was answered.
    EXPECT_EQ(field->textsSeen, (std::vector<std::string>{"a", "a", "ab", "ab"}));
}

// On an empty field with the caret at 0, Backspace and Delete remove nothing, and Left and Home do
// not move the caret. None of them may send a command.
TEST_F(EntryFieldTest, KeysThatChangeNothingSendNothing) {
    field->setFocus();
    Notifier::script().at(100).key(VK_BACK).key(VK_DELETE).key(VK_LEFT).key(VK_HOME);
    Notifier::run();
    EXPECT_TRUE(owner->commands.empty());
}

// The second `contents("hello")` sets identical text, yet the parent still gets Update then
// Change. The selection from 1 to 3 collapses to anchor 0 and caret 0.
TEST_F(EntryFieldTest, SetTextNotifiesEvenForTheSameTextAndResetsTheSelection) {
    field->contents("hello");
    field->setSelectionFromTo(1, 3);
    owner->commands.clear();
    field->contents("hello");
    EXPECT_EQ(codes(), (std::vector<int>{Update, Change}));
    EXPECT_EQ(field->buffer().anchor(), 0);
    EXPECT_EQ(field->buffer().caret(), 0);
    EXPECT_EQ(field->value().asText(), "hello");
}

// Here -1 acts as a bound: (0, -1) selects the whole text, and (-1, 0) leaves nothing selected.
// Neither call sends a command.
TEST_F(EntryFieldTest, SettingTheSelectionNeverNotifies) {
    field->contents("hello");
    owner->commands.clear();
    field->setSelectionFromTo(0, -1);
    EXPECT_EQ(field->buffer().selectedText(), "hello");
    field->setSelectionFromTo(-1, 0);
    EXPECT_FALSE(field->buffer().hasSelection());
    EXPECT_TRUE(owner->commands.empty());
}

// A WM_GETTEXT with a size of 3 copies only two characters and answers 2, leaving the last byte of
// the size for the terminator.
TEST_F(EntryFieldTest, GetTextTruncatesAndSetTextKeepsMalformedBytesAsReplacements) {
    field->contents("ab\xFF" "c");
    EXPECT_EQ(field->windowText(), "ab\xEF\xBF\xBD" "c");
    // Four bytes are allocated, one more than the size passed in the message, and the block is
    // freed after reading.
    std::int64_t buffer = ExternalMemory::allocate(4);
    EXPECT_EQ(field->sendMessage(WM_GETTEXT, 3, buffer), 2);
    EXPECT_EQ(ExternalMemory::readString(buffer), "ab");
    ExternalMemory::free(buffer);
}

// Pressing at gap 1 and releasing at gap 4 leaves anchor 1 and caret 4, and the press gives the
// field focus. The shift-click comes 1000 ms later, so it is not taken as a double click. It
// extends from anchor 1 to 6, giving "bcdef".
TEST_F(EntryFieldTest, DragSelectsAndShiftClickExtends) {
    field->contents("abcdefgh");
    Notifier::script().at(100).press(*field, gap(1)).move(*field, gap(4)).release(*field, gap(4));
    Notifier::run();
    EXPECT_TRUE(field->haveFocus());
    EXPECT_EQ(field->buffer().anchor(), 1);
    EXPECT_EQ(field->buffer().caret(), 4);

    Notifier::script().wait(1000).keyDown(VK_SHIFT).click(*field, gap(6)).keyUp(VK_SHIFT);
    Notifier::run();
    EXPECT_EQ(field->buffer().selectedText(), "bcdef");
}

// Gap 5 of "one two" falls inside the second word. The second click, 100 ms after the first,
// counts as a double click and selects "two".
TEST_F(EntryFieldTest, DoubleClickSelectsAWord) {
    field->contents("one two");
    Notifier::script().at(100).click(*field, gap(5)).wait(100).click(*field, gap(5));
    Notifier::run();
    EXPECT_EQ(field->buffer().selectedText(), "two");
}

// End puts the caret at 6, and two Shift+Left presses give anchor 6 and caret 4, which is "ef".
// Shift+Home then keeps anchor 6 and moves the caret to 0, covering all six characters.
TEST_F(EntryFieldTest, ShiftWithTheKeysSelects) {
    field->contents("abcdef");
    field->setFocus();
    Notifier::script().at(100).key(VK_END).keyDown(VK_SHIFT).key(VK_LEFT).key(VK_LEFT).keyUp(VK_SHIFT);
    Notifier::run();
    EXPECT_EQ(field->buffer().selectedText(), "ef");
    Notifier::script().wait(10).keyDown(VK_SHIFT).key(VK_HOME).keyUp(VK_SHIFT);
    Notifier::run();
    EXPECT_EQ(field->buffer().selectedText(), "abcdef");
    EXPECT_EQ(field->buffer().caret(), 0);
}

// Ctrl+C copies "abc", End and Ctrl+V paste it to give "abcabc", and Shift+Home selects it all.
// Shift+Delete cuts it, putting "abcabc" on the clipboard and emptying the field. Shift+Insert
// pastes it back. Only the paste, cut and paste change the text, so there are exactly three
// Update/Change pairs.
TEST_F(EntryFieldTest, ClipboardRoundTripThroughTheKeys) {
    field->contents("abc");
    field->setFocus();
    field->setSelectionFromTo(0, -1);
    owner->commands.clear();
    Notifier::script().at(100)
        .keyDown(VK_CONTROL).key('C').keyUp(VK_CONTROL)
        .key(VK_END)
        .keyDown(VK_CONTROL).key('V').keyUp(VK_CONTROL)
        .keyDown(VK_SHIFT).key(VK_HOME).key(VK_DELETE).keyUp(VK_SHIFT)
        .keyDown(VK_SHIFT).key(VK_INSERT).keyUp(VK_SHIFT);
    Notifier::run();
    EXPECT_EQ(HostContext::current().clipboard().text(), "abcabc");
    EXPECT_EQ(field->contents(), "abcabc");
    EXPECT_EQ(codes(), (std::vector<int>{Update, Change, Update, Change, Update, Change}));
}

// A text of 70000 characters is kept whole, past any 16-bit length. After End and typing, the
// caret's x minus the scroll offset must lie within the client width less both margins. Home
// brings the offset back to 0.
TEST_F(EntryFieldTest, LongTextIsKeptWholeAndScrollsToTheCaret) {
    std::string text(70000, 'x');
    field->contents(text);
    field->setFocus();
    Notifier::script().at(100).key(VK_END).type("y");
    Notifier::run();
    EXPECT_EQ(field->contents(), text + "y");
    const EditBuffer& b = field->buffer();
    int caretX = b.xOfIndex(*field->font(), b.caret()) - b.scrollOffset();
    EXPECT_GT(b.scrollOffset(), 0);
    EXPECT_GE(caretX, 0);
    EXPECT_LT(caretX, field->rectangle().width() - 2 * EntryField::Margin);

    Notifier::script().wait(10).key(VK_HOME);
    Notifier::run();
    EXPECT_EQ(b.scrollOffset(), 0);
}

// The caret shows as soon as the field has focus. It hides after one CaretBlink period of virtual
// time and shows again after two. Moving focus to the owner hides it at once.
TEST_F(EntryFieldTest, TheCaretBlinksOnTheClockWhileFocused) {
    field->setFocus();
    EXPECT_TRUE(field->caretShown());
    Notifier::runUntil(EntryField::CaretBlink);
    EXPECT_FALSE(field->caretShown());
    Notifier::runUntil(2 * EntryField::CaretBlink);
    EXPECT_TRUE(field->caretShown());
    owner->setFocus();
    EXPECT_FALSE(field->caretShown());
}

// The selection from 1 to 3 covers glyphs 1 and 2. Pixels are read from the owner's surface, so
// each point is made relative to the owner's screen origin. The last check requires that painting
// leaves no device context alive.
TEST_F(EntryFieldTest, ABorderedFieldHasTheSunkenEdgeAndTheSelectionInHighlightColours) {
    field->contents("abcdef");
    field->setFocus();
    field->setSelectionFromTo(1, 3);
    owner->updateWindow();
    field->updateWindow();
    Surface* s = owner->surface();
    EXPECT_EQ(field->style() & WS_BORDER, 0);
    WindowSystem& ws = WindowSystem::current();
    Point surfaceOrigin = ws.screenRect(owner->handle()).origin;
    Point frame = ws.screenRect(field->handle()).origin - surfaceOrigin;
    // The field's frame origin holds the outer line of the sunken edge, and the pixel one step
    // inward diagonally holds the inner line.
    EXPECT_EQ(s->pixel(frame.x, frame.y), SystemColors::shadow());              // outer edge
    EXPECT_EQ(s->pixel(frame.x + 1, frame.y + 1), SystemColors::darkShadow());  // inner edge
    Point client = field->clientToScreen(Point()) - surfaceOrigin;
    int top = (field->rectangle().height() - 13) / 2;
    // Inside a selected glyph box, on the highlight ground below it, and an unselected glyph.
    Point inSelected = client + Point(EntryField::Margin + CharWidth + 2, top + 2);
    Point belowSelected = client + Point(EntryField::Margin + CharWidth + 2, top + 11);
    Point inPlain = client + Point(EntryField::Margin + 4 * CharWidth + 2, top + 2);
    EXPECT_EQ(s->pixel(inSelected.x, inSelected.y), SystemColors::color(SystemColors::HighlightText));
    EXPECT_EQ(s->pixel(belowSelected.x, belowSelected.y), SystemColors::color(SystemColors::Highlight));
    EXPECT_EQ(s->pixel(inPlain.x, inPlain.y), field->foreColor());
    EXPECT_EQ(WindowSystem::current().contexts().liveCount(), 0);
}

// The field is created by name through `perform` with a selector and five arguments. The answer is
// the new handle. After `buildControl:`, the title "t" is both the window text and the contents.
TEST_F(EntryFieldTest, CreateByNameMakesAWindowOfTheClassOrAnswersTheNullHandle) {
    auto other = std::make_shared<EntryField>();
    const std::string create = "create:title:style:rectangle:parent:";
    Value parent(std::static_pointer_cast<Object>(owner));
    Value made = other->perform(create, {Value(other->winClass()), Value("t"),
                                         Value(WS_CHILD | WS_VISIBLE), Value(Rectangle(0, 0, 50, 20)), parent});
    ASSERT_NE(made.asInt(), NullHandle);
    EXPECT_EQ(made.asInt(), other->handle());
    other->perform("buildControl:", {parent});
    EXPECT_EQ(other->perform("windowText", {}).asText(), "t");
    EXPECT_EQ(other->contents(), "t");

    auto refused = std::make_shared<EntryField>();
    // An unknown class name, or a single argument, answers NullHandle and leaves the object
    // without a valid handle.
    EXPECT_EQ(refused->perform(create, {Value("NoSuchClass"), Value("t"), Value(WS_CHILD),
                                        Value(Rectangle(0, 0, 5, 5)), parent}).asInt(), NullHandle);
    EXPECT_EQ(refused->perform(create, {Value("t")}).asInt(), NullHandle);
    EXPECT_FALSE(refused->isHandleOk());
}

// The second field is added after `owner->open()` and gets its text through `value`. Tab moves
// focus into it and selects all of "second", and no command reaches the owner.
TEST_F(EntryFieldTest, TabIntoAFieldSelectsItsTextWithoutNotifying) {
    auto second = std::make_shared<Field>();
    second->framingBlock(Rectangle(10, 34, 110, 56));
    second->curFont(Font::fixed(CharWidth, 10, 3));
    second->value(Value("second"));
    owner->addSubpane(second);
    field->setFocus();
    owner->commands.clear();
    Notifier::script().at(100).key(VK_TAB);
    Notifier::run();
    EXPECT_TRUE(second->haveFocus());
    EXPECT_EQ(second->buffer().selectedText(), "second");
    EXPECT_TRUE(owner->commands.empty());
}

// The framing block is a function of the parent's rectangle rather than a fixed rectangle. For
// example, the field sits 4 pixels in from each side and is 20 high, ending 4 above the parent's
// bottom. After `resize` the function is applied again to the larger rectangle.
TEST_F(EntryFieldTest, AFramingOperationPlacesTheFieldAgainWhenTheParentResizes) {
    auto framed = std::make_shared<Field>();
    framed->framingBlock(SubPane::FramingBlock([](const Rectangle& r) {
        return Rectangle(r.left() + 4, r.bottom() - 24, r.right() - 4, r.bottom() - 4);
    }));
    owner->addSubpane(framed);
    WindowSystem& ws = WindowSystem::current();
    EXPECT_EQ(ws.windowRect(framed->handle()), Rectangle(4, owner->rectangle().bottom() - 24,
                                                         owner->rectangle().right() - 4,
                                                         owner->rectangle().bottom() - 4));
    Rectangle bigger(0, 0, owner->rectangle().right() + 40, owner->rectangle().bottom() + 20);
    framed->resize(bigger);
    EXPECT_EQ(ws.windowRect(framed->handle()), Rectangle(4, bigger.bottom() - 24, bigger.right() - 4,
                                                         bigger.bottom() - 4));
}

// A field made by name from the registry, never opened, still answers `contents:`, `contents` and
// `value` with the same text. Its frame style includes WS_BORDER.
TEST(EntryFieldByName, TheRegistryMakesOneAndItAnswersItsOperations) {
    quorvel::testing::HostAccess::freshHost();
    auto made = Registry::global().newInstanceOf("EntryField");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->className(), "EntryField");
    made->perform("contents:", {Value("kept")});
    EXPECT_EQ(made->perform("contents", {}).asText(), "kept");
    EXPECT_EQ(made->perform("value", {}).asText(), "kept");
    EXPECT_EQ(made->perform("frameStyle", {}).asInt() & WS_BORDER, WS_BORDER);
}

}  // namespace
