/*
 * Exercises CPSpinEditor and its SpinField children through the SpinFixture harness, covering
 * arrow and field layout, painting read back pixel by pixel, mouse presses and auto-repeat on a
 * scripted virtual clock, keyboard moves and typing, and the builder answers. The fixture builds
 * an editor of an hours and a minutes field with static text between, opens it in a window, and
 * records valueChanged events, so tests can count steps and read their times against t0. Pixels
 * are read in editor-local coordinates, and several tests end by checking that
 * Pen::liveRegionCount() is zero, so drawing leaves no region objects alive.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SpinTestKit.h"
#include "quorvel/host/graphics/BitmapDictionary.h"
#include "quorvel/host/objects/ColorConstants.h"
#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/windows/InputScript.h"

using namespace quorvel;
using namespace quorvel::host;
using namespace quorvel::testing;
using State = SpinField::InputState;

namespace {

// The grey of the dark edge of the 3D borders checked in the painting tests.
constexpr Color Shadow = rgb(128, 128, 128);
// Flips the low 24 colour bits and keeps the top byte, matching what an XOR inversion of a pixel
// yields.
constexpr Color Inverted(Color c) { return c ^ 0x00FFFFFF; }

// Bounds are set before the value so the value is normalized against them, as the clamping cases
// in SpinFieldTest show; a width of 2 gives two digit cells.
std::shared_ptr<SpinField> numberField(std::int64_t value, std::int64_t min, std::int64_t max) {
    auto field = std::make_shared<SpinField>();
    field->width(2);
    field->minMax(min, max);
    field->value(Value(static_cast<long long>(value)));
    return field;
}

// A text value makes the field static and as wide as its text, so these fields are never current
// and never step.
std::shared_ptr<SpinField> textField(const char* text) {
    auto field = std::make_shared<SpinField>();
    field->value(Value(text));
    return field;
}

}  // namespace

// An open editor 140 x 24 of hours 0..23 at 9 and minutes 0..59 at 30, with a ":" between
// them and a static space at the end; it records its valueChanged events.
class CPSpinEditorTest : public SpinFixture {
protected:
    // The pane rectangle {20, 20, 160, 44} gives the 140 x 24 size that all the coordinates below
    // assume.
    void SetUp() override {
        SpinFixture::SetUp();
        hours = numberField(9, 0, 23);
        minutes = numberField(30, 0, 59);
        editor = std::make_shared<CPSpinEditor>();
        editor->fields({hours, textField(":"), minutes, textField(" ")});
        open(editor, {20, 20, 160, 44});
        // Listening starts after the fields and values are set, so setup fires nothing into the
        // log.
        log.listenTo(*editor, {"valueChanged"});
        // Scripted events use times relative to t0, which lies 10 ms past the current virtual
        // clock, so the script never schedules into the past.
        t0 = Notifier::millisecondClockValue() + 10;
    }
    // The virtual times of the steps, from t0.
    std::vector<std::int64_t> stepTimes() const { return log.timesAfter(t0); }

    std::shared_ptr<SpinField> hours;
    std::shared_ptr<SpinField> minutes;
    std::shared_ptr<CPSpinEditor> editor;
    EventRecorder log;
    std::int64_t t0 = 0;
};

// --- Geometry and layout --------------------------------------------------------------------------

TEST_F(CPSpinEditorTest, ArrowsShareTwoRowsAndFieldsSitInsideTheTextBox) {
    // The arrow rects overlap: rows 11 and 12 lie in both, which the overlap press test relies on.
    // The field rect is inset 4 from the left and ends 4 short of the arrows at 119, leaving 115
    // pixels of width for the proportional layout test.
    EXPECT_EQ(editor->incrementRect(), Rectangle(123, 0, 140, 13));
    EXPECT_EQ(editor->decrementRect(), Rectangle(123, 11, 140, 24));
    EXPECT_EQ(editor->fieldRect(), Rectangle(4, 6, 119, 19));
}

TEST_F(CPSpinEditorTest, FixedFieldsTakeTheirNaturalWidthSideBySide) {
    const Font& font = *editor->font();
    // A numeric field is its width count times the width of '0' plus 2 pixels; a static field is
    // its string width plus 2.
    const int digits = 2 * font.charWidth(U'0') + 2;
    const int widths[] = {digits, font.stringWidth(":") + 2, digits, font.stringWidth(" ") + 2};
    // Fields are placed left to right from x = 4, each one starting where the previous one ends,
    // all on rows 6 to 19.
    int x = 4;
    for (std::size_t i = 0; i < editor->fields().size(); ++i) {
        EXPECT_EQ(editor->fields()[i]->rect(), Rectangle(x, 6, x + widths[i], 19)) << i;
        x += widths[i];
    }
}

TEST_F(CPSpinEditorTest, ProportionalFieldSharesTheWidthLeftOver) {
    auto proportional = std::make_shared<SpinField>();
    proportional->width(0.5);
    proportional->value(Value(0));
    auto fixed = numberField(1, 0, 9);
    editor->fields({proportional, fixed});
    editor->reframe();
    const int fixedWidth = 2 * editor->font()->charWidth(U'0') + 2;
    // A proportional width takes its fraction of what the fixed fields leave of the 115 pixels,
    // rounded half away from zero; with a 7-pixel '0' the fixed field is 16 wide and the share is
    // lround(0.5 * 99) = lround(49.5) = 50.
    const int share = static_cast<int>(std::lround(0.5 * (115 - fixedWidth)));
    EXPECT_EQ(proportional->rect(), Rectangle(4, 6, 4 + share, 19));
    EXPECT_EQ(fixed->rect(), Rectangle(4 + share, 6, 4 + share + fixedWidth, 19));

    // Alone in the editor, the proportional field shares the whole 115 pixels: 0.99 * 115 =
    // 113.85, which rounds to 114.
    proportional->width(0.99);
    editor->fields({proportional});
    editor->reframe();
    EXPECT_EQ(proportional->rect()->width(), 114);  // 99 % of 115, rounded
}

// --- Painting -------------------------------------------------------------------------------------

TEST_F(CPSpinEditorTest, SunkenTextBoxAndRaisedArrowButtons) {
    // Row 1 is just inside the top of the pane and row 22 just inside the bottom, so each probe
    // lands on a border line: the text box is sunken (dark over light) and each arrow is raised
    // (light over dark).
    EXPECT_EQ(screenPixel(*editor, {5, 1}), Shadow);      // text box: shadow above
    EXPECT_EQ(screenPixel(*editor, {5, 22}), ClrWhite);   // and light below
    EXPECT_EQ(screenPixel(*editor, {125, 1}), ClrWhite);  // upper arrow: light above
    EXPECT_EQ(screenPixel(*editor, {125, 11}), Shadow);   // and shadow below
    EXPECT_EQ(screenPixel(*editor, {125, 12}), ClrWhite); // lower arrow starts light
    EXPECT_EQ(screenPixel(*editor, {125, 22}), Shadow);
    // A point inside the text box but clear of any field shows the pale grey face.
    EXPECT_EQ(screenPixel(*editor, {60, 12}), ClrPalegray);
}

// Every pixel of each system arrow bitmap is compared with the screen, so both its placement and
// its raster operation are checked.
TEST_F(CPSpinEditorTest, ArrowBitmapsAreAndedOntoTheButtonsCentred) {
    struct Arrow {
        const char* name;
        Rectangle button;
    };
    for (const Arrow& arrow : {Arrow{"littleUpArrow", editor->incrementRect()},
                               Arrow{"littleDownArrow", editor->decrementRect()}}) {
        auto bitmap = BitmapDictionary::global()->sysAt(arrow.name);
        ASSERT_TRUE(bitmap) << arrow.name;
        // Centring floors the half difference, so an odd leftover puts the extra pixel below and
        // to the right of the bitmap.
        const Point at = arrow.button.origin + (arrow.button.extent() - bitmap->extent()).floorDivBy(2);
        int dark = 0;
        for (int y = 0; y < bitmap->height(); ++y) {
            for (int x = 0; x < bitmap->width(); ++x) {
                const Color source = bitmap->surface().pixel(x, y);
                // ANDing with the face keeps black pixels black and lets white pixels show the
                // face colour.
                const Color expected = source & ClrPalegray;  // SRCAND on the grey face
                EXPECT_EQ(screenPixel(*editor, at + Point(x, y)), expected) << arrow.name;
                if (source == ClrBlack) ++dark;
            }
        }
        // More than three black pixels are required so that a blank or missing bitmap cannot pass
        // the pixel loop trivially.
        EXPECT_GT(dark, 3) << arrow.name;
    }
}

// The probe is one row above each field's rect; it turns black only for the current field while
// the editor has focus, so it tracks the highlight and not the field's text.
TEST_F(CPSpinEditorTest, CurrentFieldIsInvertedOnlyWhileFocused) {
    const Point hourCorner = hours->rect()->origin + Point(0, -1);
    const Point minuteCorner = minutes->rect()->origin + Point(0, -1);
    EXPECT_EQ(screenPixel(*editor, hourCorner), ClrPalegray);
    editor->setFocus();
    EXPECT_EQ(hours->inputState(), State::Focus);
    EXPECT_EQ(screenPixel(*editor, hourCorner), ClrBlack);
    EXPECT_EQ(screenPixel(*editor, minuteCorner), ClrPalegray);
    keys({VK_RIGHT});
    EXPECT_EQ(screenPixel(*editor, hourCorner), ClrPalegray);
    EXPECT_EQ(screenPixel(*editor, minuteCorner), ClrBlack);
    // Moving focus back to the window returns the current field to Normal and removes its
    // highlight; minutes stays current in the editor.
    window->setFocus();
    EXPECT_EQ(minutes->inputState(), State::Normal);
    EXPECT_EQ(screenPixel(*editor, minuteCorner), ClrPalegray);
    EXPECT_EQ(Pen::liveRegionCount(), 0);
}

// The editor is never opened in a window; its rectangle is set directly at an offset of (30, 10)
// and it paints into an offscreen 200 x 50 bitmap, as the builder does.
TEST(CPSpinEditorCanvas, BuilderDrawingAtAnOffsetShowsFieldsAndArrows) {
    auto editor = std::make_shared<CPSpinEditor>();
    auto field = numberField(42, 0, 99);
    editor->fields({field});
    const Point offset(30, 10);
    editor->rectanglePrivate(Rectangle::originExtent(offset, {140, 24}));
    editor->reframe();
    ASSERT_TRUE(editor->inDramyx());
    // The count is taken before the canvas exists, so the check after the block covers the canvas
    // bitmap and anything made while drawing.
    const int bitmapsBefore = Bitmap::liveCount();
    {
        auto canvas = Bitmap::screenExtent({200, 50});
        editor->displayWithInRectClipRect(*canvas->pen(), editor->rectangle(), editor->rectangle());
        const Surface& s = canvas->surface();
        // Counts pure black pixels in a canvas rectangle; the arrow rects are inset by 2 so their
        // border lines are not counted.
        auto darkIn = [&](const Rectangle& r) {
            int n = 0;
            for (int y = r.top(); y < r.bottom(); ++y)
                for (int x = r.left(); x < r.right(); ++x) n += s.pixel(x, y) == ClrBlack;
            return n;
        };
        // The fields are drawn first in the builder; the arrows after them must not be cut
        // off by the field's clip.
        EXPECT_GT(darkIn(editor->incrementRect().moveBy(offset).insetBy(2)), 3);
        EXPECT_GT(darkIn(editor->decrementRect().moveBy(offset).insetBy(2)), 3);
        EXPECT_GT(darkIn(field->rect()->moveBy(offset)), 10);  // the digits
        // The pixel just left of the pane stays white, so drawing does not reach past the editor's
        // rectangle on the canvas.
        EXPECT_EQ(s.pixel(offset.x - 1, offset.y), ClrWhite);   // nothing outside the pane
        EXPECT_EQ(Pen::liveRegionCount(), 0);
    }
    // Once the canvas goes out of scope, every bitmap created for drawing is gone again.
    EXPECT_EQ(Bitmap::liveCount(), bitmapsBefore);
}

// --- Mouse ----------------------------------------------------------------------------------------

TEST_F(CPSpinEditorTest, PressOnAFieldMakesItCurrent) {
    // A press in the middle of the minutes rect makes minutes current; a press on the static ":"
    // leaves minutes current. Neither press fires valueChanged.
    Notifier::script().click(*editor, minutes->rect()->center());
    Notifier::run();
    EXPECT_EQ(editor->currentField(), minutes);
    EXPECT_EQ(minutes->inputState(), State::Focus);
    EXPECT_EQ(hours->inputState(), State::Normal);
    Notifier::script().click(*editor, editor->fields()[1]->rect()->center());  // the ":"
    Notifier::run();
    EXPECT_EQ(editor->currentField(), minutes);
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(CPSpinEditorTest, ArrowHeldStepsAtOnceThenOnEveryTickAfter300ms) {
    // (130, 4) lies only in the increment arrow. The press steps at once, then the held button
    // steps on the 50 ms ticks from the first one after 300 ms: 350, 400, 450 and 500. That is
    // five steps, 9 + 5 = 14.
    Notifier::script().at(t0).press(*editor, {130, 4}).at(t0 + 500).release(*editor, {130, 4});
    Notifier::run();
    EXPECT_EQ(stepTimes(), (std::vector<std::int64_t>{0, 350, 400, 450, 500}));
    EXPECT_EQ(hours->value(), Value(14));
    // After the release the mouse capture is released and the repeat timer with id 0 no longer
    // exists, so killing it fails.
    EXPECT_EQ(UserLibrary::getCapture(), NullHandle);
    EXPECT_FALSE(UserLibrary::killTimer(editor->handle(), 0));
}

TEST_F(CPSpinEditorTest, ArrowRepeatPausesWhileThePointerIsOffTheArrow) {
    // While the pointer is away (360 to 480) no steps come. Moving back onto the arrow steps at
    // once at 480, and the ticks resume on the same 50 ms grid (500, 550) rather than restarting
    // from 480. Six steps in all give 9 + 6 = 15.
    Notifier::script().at(t0).press(*editor, {130, 4})
        .at(t0 + 360).move(*editor, {60, 4})
        .at(t0 + 480).move(*editor, {131, 5})
        .at(t0 + 575).release(*editor, {131, 5});
    Notifier::run();
    EXPECT_EQ(stepTimes(), (std::vector<std::int64_t>{0, 350, 480, 500, 550, 575}));
    EXPECT_EQ(hours->value(), Value(15));
}

TEST_F(CPSpinEditorTest, ArrowFaceIsInvertedWhileHeldAndRestoredAfter) {
    // (125, 16) is inside the decrement arrow's face but clear of its bitmap. The handler samples
    // it during the step, so it sees the held state.
    const Point face(125, 16);
    std::vector<Color> seen;
    editor->when("valueChanged", [&] { seen.push_back(screenPixel(*editor, face)); });
    // The 100 ms hold is shorter than the 300 ms repeat delay, so exactly one step is taken: 9 - 1
    // = 8.
    Notifier::script().at(t0).press(*editor, {130, 20}).wait(100).release(*editor, {130, 20});
    Notifier::run();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], Inverted(ClrPalegray));
    EXPECT_EQ(screenPixel(*editor, face), ClrPalegray);
    EXPECT_EQ(hours->value(), Value(8));
    EXPECT_EQ(Pen::liveRegionCount(), 0);
}

TEST_F(CPSpinEditorTest, PressWhereTheArrowsOverlapStepsDown) {
    // Rows 11 and 12 are in both arrow rects; each click steps hours down, 9 - 2 = 7, so the
    // decrement arrow wins where they overlap.
    for (int row : {11, 12}) {
        Notifier::script().click(*editor, {130, row});
        Notifier::run();
    }
    EXPECT_EQ(hours->value(), Value(7));
    EXPECT_EQ(log.count(), 2u);
}

TEST_F(CPSpinEditorTest, DoubleClickOnAnArrowStepsTwiceAsTwoPresses) {
    // Two clicks 100 ms apart are each handled as a separate press, each stepping once.
    Notifier::script().at(t0).click(*editor, {130, 20}).at(t0 + 100).click(*editor, {130, 20});
    Notifier::run();
    EXPECT_EQ(hours->value(), Value(7));
    EXPECT_EQ(log.count(), 2u);
}

// --- Keys and characters --------------------------------------------------------------------------

TEST_F(CPSpinEditorTest, KeysMoveBetweenFieldsStepAndJumpToBounds) {
    // Each row is a key and the state expected after it: the current field, both values, and the
    // running total of valueChanged events.
    struct Step {
        int key;
        std::shared_ptr<SpinField> current;
        long long hour;
        long long minute;
        std::size_t events;
    };
    editor->setFocus();
    // LEFT on the first field and RIGHT on the last editable field stay put (the trailing " " is
    // static); END and HOME jump to 23 and 0; PRIOR changes nothing and fires nothing.
    const Step steps[] = {
        {VK_LEFT, hours, 9, 30, 0},    {VK_UP, hours, 10, 30, 1},    {VK_DOWN, hours, 9, 30, 2},
        {VK_END, hours, 23, 30, 3},    {VK_HOME, hours, 0, 30, 4},   {VK_RIGHT, minutes, 0, 30, 4},
        {VK_RIGHT, minutes, 0, 30, 4}, {VK_UP, minutes, 0, 31, 5},   {VK_PRIOR, minutes, 0, 31, 5},
        {VK_LEFT, hours, 0, 31, 5},
    };
    for (const Step& s : steps) {
        keys({s.key});
        EXPECT_EQ(editor->currentField(), s.current) << "key " << s.key;
        EXPECT_EQ(hours->value(), Value(s.hour)) << "key " << s.key;
        EXPECT_EQ(minutes->value(), Value(s.minute)) << "key " << s.key;
        EXPECT_EQ(log.count(), s.events) << "key " << s.key;
    }
}

TEST_F(CPSpinEditorTest, HomeAndEndWithoutABoundDoNothing) {
    // With both bounds removed there is nothing to jump to, so the value stays at 9 and no event
    // is fired.
    hours->minMax(std::nullopt, std::nullopt);
    editor->setFocus();
    keys({VK_HOME, VK_END});
    EXPECT_EQ(hours->value(), Value(9));
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(CPSpinEditorTest, CharactersFireValueChangedOnlyOutsideAnEntry) {
    editor->setFocus();
    // Hours is two wide with a maximum of 23. "1" opens an entry without an event; "5" fills the
    // second cell, completes 15, moves on to minutes and fires one event.
    type("1");
    EXPECT_EQ(hours->inputState(), State::Editing);
    EXPECT_TRUE(log.entries.empty());
    type("5");
    EXPECT_EQ(hours->value(), Value(15));
    EXPECT_EQ(editor->currentField(), minutes);
    EXPECT_EQ(log.count(), 1u);
    // On minutes no entry is open, so "x" rings the bell, leaves 30, and still fires a second
    // event.
    type("x");  // rejected outside an entry: bell, and the event all the same
    EXPECT_EQ(Terminal::bellCount(), 1);
    EXPECT_EQ(minutes->value(), Value(30));
    EXPECT_EQ(log.count(), 2u);
}

TEST_F(CPSpinEditorTest, LosingFocusEndsAnEntryAsTypedAndClamped) {
    editor->setFocus();
    keys({VK_RIGHT});
    // One digit of two, 9 is within 0..59, so the entry stays open until focus leaves. Leaving
    // keeps 9 and fires no event.
    type("9");
    ASSERT_EQ(minutes->inputState(), State::Editing);
    window->setFocus();
    EXPECT_EQ(minutes->inputState(), State::Normal);
    EXPECT_EQ(minutes->value(), Value(9));
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(CPSpinEditorTest, FirstEditableFieldBecomesCurrent) {
    // The first field that is not static becomes current, whatever its place in the list; with
    // only static fields there is none.
    editor->fields({textField("<"), minutes, hours});
    EXPECT_EQ(editor->currentField(), minutes);
    editor->fields({textField("only text")});
    EXPECT_EQ(editor->currentField(), nullptr);
}

// A field the caller keeps after giving the editor other fields belongs to it no more: it
// neither paints over the new fields nor reaches back into an editor that is gone.
TEST_F(CPSpinEditorTest, FieldsTakenOutNoLongerDrawOnTheEditor) {
    // Red is painted at the removed hours field's old place. Later changes and focus calls on
    // hours must leave it, so a removed field draws nothing.
    const Point oldPlace = hours->rect()->origin + Point(3, 3);
    editor->fields({minutes});
    editor->reframe();
    editor->doGraphics([&] { editor->pen()->fillColor(Rectangle(oldPlace, oldPlace + 1), ClrRed); });
    hours->value(Value(11));
    hours->gettingFocus();
    EXPECT_EQ(screenPixel(*editor, oldPlace), ClrRed);
    editor->fields({hours, minutes});  // taken back in, it draws again
    // Once it is back in the editor, a changed value repaints over the red mark.
    hours->value(Value(12));
    EXPECT_NE(screenPixel(*editor, oldPlace), ClrRed);

    // Here kept is replaced in a lone editor, which is then destroyed; value changes and
    // losingFocus on kept must still work and keep its value.
    auto kept = numberField(1, 0, 9);
    auto lone = std::make_shared<CPSpinEditor>();
    lone->fields({kept});
    lone->fields({numberField(2, 0, 9)});
    lone.reset();
    kept->value(Value(3));
    kept->losingFocus();
    EXPECT_EQ(kept->value(), Value(3));
}

TEST_F(CPSpinEditorTest, EditorWithoutEditableFieldsIgnoresInput) {
    // With no fields, keys, typing and an arrow click are all absorbed: contents stays absent and
    // there is no minimum to report.
    editor->fields({});
    editor->reframe();
    editor->setFocus();
    keys({VK_UP, VK_DOWN, VK_HOME, VK_END, VK_LEFT, VK_RIGHT});
    type("5x");
    Notifier::script().click(*editor, {130, 4});
    Notifier::run();
    EXPECT_TRUE(editor->contents().isAbsent());
    EXPECT_FALSE(editor->min().has_value());
    EXPECT_EQ(Pen::liveRegionCount(), 0);
}

// --- Builder protocol --------------------------------------------------------------------------------

TEST_F(CPSpinEditorTest, BuilderAnswers) {
    // The height is always the font height plus 8, while the width ranges from 21 to 30000 with a
    // suggestion of 100.
    const int height = editor->font()->height() + 8;
    EXPECT_EQ(editor->suggestedSize(), Point(100, height));
    EXPECT_EQ(editor->minSize(), Point(21, height));
    EXPECT_EQ(editor->maxSize(), Point(30000, height));
    EXPECT_EQ(CPSpinEditor::supportedEvents(),
              (CPSubPane::EventNames{"getContents", "getPopupMenu", "valueChanged"}));
    EXPECT_EQ(editor->mutationTypes(),
              (CPSubPane::Names{"EntryField", "StaticText", "Toggle", "CPSpinEditor"}));
    EXPECT_EQ(editor->mutationExceptions(),
              (CPSubPane::Names{"CPChildEntryField", "Toggle", "CPSpinEditor"}));
    EXPECT_EQ(editor->attributeEditorName(), CPSubPane::HostAttributeEditor);
    // With every setting at its default, the builder writes no text at all.
    const std::string text = builderText(*editor, "    ");
    EXPECT_EQ(text, "");
    EXPECT_TRUE(editor->respondsTo("increment"));
    // perform("increment") acts on the current field, here hours: 9 becomes 10.
    editor->perform("increment");
    EXPECT_EQ(hours->value(), Value(10));
}
