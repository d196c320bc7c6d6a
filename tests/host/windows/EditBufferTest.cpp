// The single-line edit's text without a window: editing keys and typing against the
// selection, the program's selection rules, the clipboard, malformed and very long text,
// and horizontal scrolling that keeps the caret in view.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/windows/Clipboard.h"
#include "quorvel/host/windows/EditBuffer.h"

using namespace quorvel::host;

namespace {

// A buffer holding `text` with the selection from `anchor` to `caret`, an action on it,
// and what must follow: the text, the anchor and caret, and whether the action answered
// that the text changed.
struct EditCase {
    // This name becomes the test's name through the generator passed to INSTANTIATE_TEST_SUITE_P,
    // so it must be a unique identifier.
    std::string name;
    std::string text;
    // Positions count characters, not bytes: typing é into "ab" at 1 leaves the caret at 2. An
    // anchor greater than the caret is a backward selection.
    int anchor;
    int caret;
    // Answers what the edit call answered. Movement calls report nothing, so their lambdas answer
    // false by hand.
    std::function<bool(EditBuffer&)> action;
    std::string expectedText;
    int expectedAnchor;
    int expectedCaret;
    bool changed;
};

// Takes no action, for cases that check only what select() did in bufferWith.
bool none(EditBuffer&) { return false; }

// The text is set before the selection because setting text resets the selection to 0.
EditBuffer bufferWith(const std::string& text, int anchor, int caret) {
    EditBuffer buffer;
    buffer.text(text);
    buffer.select(anchor, caret);
    return buffer;
}

// Traced cases: selecting 3 back to 1 in "abcd" and typing x replaces "bc", which gives "axd" with
// the caret at 2. select(0, -1) selects all, and 99 clamps to the length 3. select(-1, 0)
// collapses the selection at the caret 3. Inserting "x\xFFy" adds three characters, so the caret
// moves from 1 to 4. A surrogate or a value past the Unicode range is typed as U+FFFD.
const std::vector<EditCase>& editCases() {
    static const std::vector<EditCase> cases = {
        {"TypingInsertsAtTheCaret", "abc", 1, 1, [](EditBuffer& b) { return b.type(U'x'); }, "axbc", 2, 2, true},
        {"TypingReplacesTheSelection", "abcd", 3, 1, [](EditBuffer& b) { return b.type(U'x'); }, "axd", 2, 2, true},
        {"ControlCharactersAreNotTyped", "abc", 1, 1, [](EditBuffer& b) { return b.type(8); }, "abc", 1, 1, false},
        {"SurrogateTypedBecomesReplacement", "ab", 2, 2, [](EditBuffer& b) { return b.type(0xD800); }, "ab\xEF\xBF\xBD", 3, 3, true},
        {"BeyondUnicodeTypedBecomesReplacement", "", 0, 0, [](EditBuffer& b) { return b.type(0x110000); }, "\xEF\xBF\xBD", 1, 1, true},
        {"WideCharacterIsOnePosition", "ab", 1, 1, [](EditBuffer& b) { return b.type(U'\u00E9'); }, "a\xC3\xA9" "b", 2, 2, true},
        {"BackspaceRemovesTheCharacterBefore", "abc", 2, 2, [](EditBuffer& b) { return b.deleteBackward(); }, "ac", 1, 1, true},
        {"BackspaceAtTheStartChangesNothing", "abc", 0, 0, [](EditBuffer& b) { return b.deleteBackward(); }, "abc", 0, 0, false},
        {"BackspaceRemovesTheSelection", "abcd", 1, 3, [](EditBuffer& b) { return b.deleteBackward(); }, "ad", 1, 1, true},
        {"DeleteRemovesTheCharacterAfter", "abc", 1, 1, [](EditBuffer& b) { return b.deleteForward(); }, "ac", 1, 1, true},
        {"DeleteAtTheEndChangesNothing", "abc", 3, 3, [](EditBuffer& b) { return b.deleteForward(); }, "abc", 3, 3, false},
        {"DeleteRemovesABackwardSelection", "abcd", 3, 1, [](EditBuffer& b) { return b.deleteForward(); }, "ad", 1, 1, true},
        {"BackspaceRemovesAWholeMultiByteCharacter", "a\xE2\x82\xAC", 2, 2, [](EditBuffer& b) { return b.deleteBackward(); }, "a", 1, 1, true},
        {"HomeMovesToTheStart", "abc", 2, 2, [](EditBuffer& b) { b.home(false); return false; }, "abc", 0, 0, false},
        {"ShiftHomeSelectsToTheStart", "abc", 2, 2, [](EditBuffer& b) { b.home(true); return false; }, "abc", 2, 0, false},
        {"EndDropsTheSelection", "abc", 0, 1, [](EditBuffer& b) { b.end(false); return false; }, "abc", 3, 3, false},
        {"ShiftEndSelectsToTheEnd", "abc", 1, 1, [](EditBuffer& b) { b.end(true); return false; }, "abc", 1, 3, false},
        {"ShiftRightExtendsFromTheAnchor", "abc", 1, 2, [](EditBuffer& b) { b.moveRight(true); return false; }, "abc", 1, 3, false},
        {"ShiftLeftCanCrossTheAnchor", "abc", 1, 1, [](EditBuffer& b) { b.moveLeft(true); return false; }, "abc", 1, 0, false},
        {"LeftCollapsesToTheSelectionStart", "abcd", 1, 3, [](EditBuffer& b) { b.moveLeft(false); return false; }, "abcd", 1, 1, false},
        {"RightCollapsesToTheSelectionEnd", "abcd", 3, 1, [](EditBuffer& b) { b.moveRight(false); return false; }, "abcd", 3, 3, false},
        {"LeftStopsAtTheStart", "abc", 0, 0, [](EditBuffer& b) { b.moveLeft(false); return false; }, "abc", 0, 0, false},
        {"RightStopsAtTheEnd", "abc", 3, 3, [](EditBuffer& b) { b.moveRight(true); return false; }, "abc", 3, 3, false},
        {"SelectAllWithZeroAndMinusOne", "abc", 0, -1, none, "abc", 0, 3, false},
        {"SelectionIsClamped", "abc", 2, 99, none, "abc", 2, 3, false},
        {"CaretGoesToTheEndGivenLast", "abcd", 3, 1, none, "abcd", 3, 1, false},
        {"StartMinusOneDeselectsAtTheCaret", "abcd", 1, 3, [](EditBuffer& b) { b.select(-1, 0); return false; }, "abcd", 3, 3, false},
        {"DoubleClickSelectsAWord", "one two", 0, 0, [](EditBuffer& b) { b.selectWordAt(5); return false; }, "one two", 4, 7, false},
        {"DoubleClickAtTheEndSelectsTheLastWord", "one two", 0, 0, [](EditBuffer& b) { b.selectWordAt(7); return false; }, "one two", 4, 7, false},
        {"DoubleClickOnPunctuationSelectsIt", "a,b", 0, 0, [](EditBuffer& b) { b.selectWordAt(1); return false; }, "a,b", 1, 2, false},
        {"DoubleClickOnSpacesSelectsThem", "a   b", 0, 0, [](EditBuffer& b) { b.selectWordAt(2); return false; }, "a   b", 1, 4, false},
        {"DoubleClickInEmptyTextSelectsNothing", "", 0, 0, [](EditBuffer& b) { b.selectWordAt(3); return false; }, "", 0, 0, false},
        {"InsertingNothingWithoutSelectionChangesNothing", "ab", 1, 1, [](EditBuffer& b) { return b.replaceSelection(""); }, "ab", 1, 1, false},
        {"InsertingMalformedBytesKeepsTheRest", "ab", 1, 1, [](EditBuffer& b) { return b.replaceSelection("x\xFFy"); }, "ax\xEF\xBF\xBDyb", 4, 4, true},
    };
    return cases;
}

class EditBufferEditing : public testing::TestWithParam<EditCase> {};

// Each case gets a fresh buffer, so no selection or scroll carries over between cases.
TEST_P(EditBufferEditing, LeavesTextAndSelection) {
    const EditCase& c = GetParam();
    EditBuffer buffer = bufferWith(c.text, c.anchor, c.caret);
    EXPECT_EQ(c.action(buffer), c.changed);
    EXPECT_EQ(buffer.text(), c.expectedText);
    EXPECT_EQ(buffer.anchor(), c.expectedAnchor);
    EXPECT_EQ(buffer.caret(), c.expectedCaret);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditBufferEditing, testing::ValuesIn(editCases()),
                         [](const testing::TestParamInfo<EditCase>& info) { return info.param.name; });

// Ten 8-pixel characters put the caret at x 80, past the 40-pixel window, so the buffer scrolls.
// Setting new text zeroes the anchor, the caret and the scroll.
TEST(EditBuffer, SettingTextResetsSelectionAndScroll) {
    auto font = Font::fixed(8, 10, 3);
    EditBuffer buffer = bufferWith("abcdefghij", 2, 10);
    buffer.keepCaretVisible(*font, 40);
    ASSERT_GT(buffer.scrollOffset(), 0);
    buffer.text("xyz");
    EXPECT_EQ(buffer.anchor(), 0);
    EXPECT_EQ(buffer.caret(), 0);
    EXPECT_EQ(buffer.scrollOffset(), 0);
}

// Each malformed run becomes one U+FFFD and the bytes after it are kept, as the expected code
// points show.
TEST(EditBuffer, MalformedTextIsReplacedNotDropped) {
    EditBuffer buffer;
    buffer.text("a\xC3(b\xE2\x82");
    EXPECT_EQ(buffer.codePoints(), std::u32string(U"a\uFFFD(b\uFFFD"));
    EXPECT_EQ(buffer.text(), "a\xEF\xBF\xBD(b\xEF\xBF\xBD");
}

// 70000 ASCII characters plus one three-byte character make 70001 positions. Typing at the end
// keeps all of the text, which is longer than 65535 bytes.
TEST(EditBuffer, TextOverSixtyFourKilobytesIsKeptWhole) {
    std::string big(70000, 'a');
    big += "\xE2\x82\xAC";
    EditBuffer buffer;
    buffer.text(big);
    EXPECT_EQ(buffer.length(), 70001);
    buffer.end(false);
    EXPECT_TRUE(buffer.type(U'z'));
    EXPECT_EQ(buffer.text(), big + "z");
}

// Cutting 6 to 11 moves "world" to the clipboard. Pasting at the start leaves the caret after the
// 5 pasted characters, and copy changes only the clipboard.
TEST(EditBuffer, ClipboardRoundTrip) {
    Clipboard clipboard;
    EditBuffer buffer = bufferWith("hello world", 6, 11);
    EXPECT_TRUE(buffer.cut(clipboard));
    EXPECT_EQ(clipboard.text(), "world");
    EXPECT_EQ(buffer.text(), "hello ");
    buffer.home(false);
    EXPECT_TRUE(buffer.paste(clipboard));
    EXPECT_EQ(buffer.text(), "worldhello ");
    EXPECT_EQ(buffer.caret(), 5);

    buffer.select(0, 5);
    buffer.copy(clipboard);
    EXPECT_EQ(buffer.text(), "worldhello ");
    EXPECT_EQ(clipboard.text(), "world");
}

// With nothing selected, copy leaves the clipboard alone and cut answers false.
TEST(EditBuffer, CopyAndCutWithoutSelectionLeaveTheClipboard) {
    Clipboard clipboard;
    clipboard.text("kept");
    EditBuffer buffer = bufferWith("abc", 1, 1);
    buffer.copy(clipboard);
    EXPECT_FALSE(buffer.cut(clipboard));
    EXPECT_EQ(clipboard.text(), "kept");
}

// Only the text before the first line break is inserted.
TEST(EditBuffer, PasteTakesTheFirstLineOnly) {
    Clipboard clipboard;
    clipboard.text("one\r\ntwo");
    EditBuffer buffer = bufferWith("[]", 1, 1);
    EXPECT_TRUE(buffer.paste(clipboard));
    EXPECT_EQ(buffer.text(), "[one]");
}

// An empty clipboard still replaces a selection with nothing, which counts as a change. Without a
// selection, pasting it changes nothing and answers false.
TEST(EditBuffer, PastingAnEmptyClipboardOverASelectionDeletesIt) {
    Clipboard clipboard;
    EditBuffer buffer = bufferWith("abc", 0, 2);
    EXPECT_TRUE(buffer.paste(clipboard));
    EXPECT_EQ(buffer.text(), "c");
    EditBuffer plain = bufferWith("abc", 1, 1);
    EXPECT_FALSE(plain.paste(clipboard));
}

// Eight-pixel characters in a window 40 pixels wide: the caret may stand on pixels 0..39
// of the window.
struct ScrollCase {
    std::string name;
    int textLength;
    std::vector<int> caretMoves;   // caret positions in turn, each followed by keepCaretVisible
    // The expected scroll offset in pixels after the last move.
    int expectedScroll;
};

class EditBufferScrolling : public testing::TestWithParam<ScrollCase> {};

TEST_P(EditBufferScrolling, KeepsTheCaretInView) {
    const ScrollCase& c = GetParam();
    auto font = Font::fixed(8, 10, 3);
    EditBuffer buffer;
    buffer.text(std::string(c.textLength, 'm'));
    for (int caret : c.caretMoves) {
        buffer.moveTo(caret, false);
        buffer.keepCaretVisible(*font, 40);
        // The caret's pixel within the window is its text x minus the scroll offset. It must lie
        // in 0 to 39.
        int caretX = buffer.xOfIndex(*font, buffer.caret()) - buffer.scrollOffset();
        EXPECT_GE(caretX, 0);
        EXPECT_LT(caretX, 40);
    }
    EXPECT_EQ(buffer.scrollOffset(), c.expectedScroll);
}

// The caret at 10 sits at x 80, and the least scroll that shows it at pixel 39 is 41. Back at 8,
// the caret is at x 64, which shows at pixel 23, so the scroll stays. Caret 2 at x 16 lies left of
// the view, so the scroll becomes 16 and puts the caret at pixel 0. 9000 characters end at x
// 72000.
INSTANTIATE_TEST_SUITE_P(Cases, EditBufferScrolling,
                         testing::ValuesIn(std::vector<ScrollCase>{
                             {"ShortTextNeverScrolls", 3, {3, 0}, 0},
                             {"CaretAtTheEndScrollsJustEnough", 10, {10}, 80 - 39},
                             {"CaretBackInViewDoesNotScroll", 10, {10, 8}, 41},
                             {"CaretLeftOfViewScrollsBack", 10, {10, 2}, 16},
                             {"LongTextScrollsFarRight", 9000, {9000}, 72000 - 39},
                             {"HomeScrollsToTheStart", 9000, {9000, 0}, 0},
                         }),
                         [](const testing::TestParamInfo<ScrollCase>& info) { return info.param.name; });

// The caret at 10 scrolls the view to 41. Deleting 4 to 10 leaves 32 pixels of text, which fit in
// the window. The expected 0, not the 32 that the caret position alone would suggest, shows that
// no scroll is kept once the text fits.
TEST(EditBuffer, ScrollComesBackWhenTheTextShrinks) {
    auto font = Font::fixed(8, 10, 3);
    EditBuffer buffer = bufferWith("mmmmmmmmmm", 10, 10);
    buffer.keepCaretVisible(*font, 40);
    buffer.select(4, 10);
    buffer.deleteBackward();
    buffer.keepCaretVisible(*font, 40);
    EXPECT_EQ(buffer.scrollOffset(), 0);
}

// With 8-pixel characters, xOfIndex is 8 times the index, and an index past the end clamps to 4,
// giving 32. indexAtX rounds to the nearer boundary, with x 4 going to index 1 and x 28 to index
// 4, and clamps below 0 and past the end.
TEST(EditBuffer, PixelsAndPositionsAgree) {
    auto font = Font::fixed(8, 10, 3);
    EditBuffer buffer;
    buffer.text("abcd");
    EXPECT_EQ(buffer.xOfIndex(*font, 3), 24);
    EXPECT_EQ(buffer.xOfIndex(*font, 99), 32);
    EXPECT_EQ(buffer.indexAtX(*font, -5), 0);
    EXPECT_EQ(buffer.indexAtX(*font, 3), 0);
    EXPECT_EQ(buffer.indexAtX(*font, 4), 1);
    EXPECT_EQ(buffer.indexAtX(*font, 28), 4);
    EXPECT_EQ(buffer.indexAtX(*font, 500), 4);
}

}  // namespace
