/*
 * Tests a bitmap button's press, release and click behaviour under mouse, space bar, messages and
 * the Return and Escape keys, then its layout, focus frame, suggested size, text query and builder
 * output. RecordingButton logs highlight, unhighlight and click in the order they happen, so each
 * test compares that log. The look helper reads one border pixel to tell a sunken face from a
 * raised one. The fixture places the recording button and a one-pixel probe whose timed callbacks
 * sample the screen while a script of input is still running. Notifier::run plays each script to
 * its end before the checks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PictureTestKit.h"
#include "foundation/PaneFixture.h"
#include "quorvel/host/graphics/BitmapDictionary.h"
#include "quorvel/host/objects/ColorConstants.h"
#include "quorvel/host/windows/ExternalMemory.h"
#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/windows/InputScript.h"
#include "quorvel/host/windows/MainWindow.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/graphics/SystemColors.h"
#include "quorvel/pictures/CPBitmapButton.h"

using namespace quorvel;
using namespace quorvel::host;
using namespace quorvel::testing;

namespace {

// A button that writes down its looks and its clicks in the order they happen.
class RecordingButton : public CPBitmapButton {
public:
    RecordingButton() {
        // Registered in the constructor, so "clicked" lands in the log after whatever "in" and
        // "out" entries the press has already written.
        when("clicked", [this] { log.push_back("clicked"); });
    }
    void highlight() override {
        // Logging before delegating puts "in" ahead of anything the base highlight itself causes.
        log.push_back("in");
        CPBitmapButton::highlight();
    }
    void unHighlight() override {
        log.push_back("out");
        CPBitmapButton::unHighlight();
    }
    // Shared by every case of a test, so tests clear it between cases.
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// The button's look as its top-left border pixel shows it.
std::string look(const Window& button) {
    // Pixel (1, 1) lies on the border: shadow on the top-left means held down, light means raised,
    // and any other colour gives "other", which fails every comparison.
    const Color corner = screenPixel(button, {1, 1});
    if (corner == SystemColors::shadow()) return "sunken";
    if (corner == SystemColors::light()) return "raised";
    return "other";
}

}  // namespace

// An 80 x 40 button at (20, 20) of the fixture's window, and a probe to look at the screen
// while the mouse is held.
class CPBitmapButtonTest : public PaneFixture {
protected:
    void SetUp() override {
        PaneFixture::SetUp();
        // 80 x 40 at (20, 20), so (10, 10) is inside the button and (-20, 10) is left of it.
        button = place(std::make_shared<RecordingButton>(), {20, 20, 100, 60});
        // One pixel in a far corner, so it never takes part in the input; it only runs timed
        // callbacks.
        probe = place(std::make_shared<Probe>(), {290, 190, 291, 191});
        // Taken after both panes are placed, so script times of start + N follow the setup.
        start = Notifier::millisecondClockValue();
    }
    // The fixed font: 7 pixels a character, 13 high.
    static std::shared_ptr<Font> fixedFont() { return Font::fixed(7, 10, 3); }

    std::shared_ptr<RecordingButton> button;
    std::shared_ptr<Probe> probe;
    std::int64_t start = 0;
};

TEST_F(CPBitmapButtonTest, MouseClicksOnlyWhenReleasedOverTheButton) {
    using Input = std::function<void(InputScript&, const Window&)>;
    struct Case {
        const char* name;
        Input input;              // at times relative to the case's start
        // Times from the case's start: with the press at 10, a move out at 110 and a move back at
        // 210, a sample at 160 sees "raised" and one at 260 sees "sunken".
        std::vector<int> sampleTimes;
        std::vector<std::string> looks;
        Log log;
    };
    const Point in{10, 10};
    const Point out{-20, 10};
    const Case cases[] = {
        {"press and release",
         [&](InputScript& s, const Window& b) { s.wait(10).press(b, in).wait(100).release(b, in); },
         {60}, {"sunken"}, {"in", "out", "clicked"}},
        {"press, drag out, release",
         [&](InputScript& s, const Window& b) {
             // Leaving the button unhighlights it, and a release outside gives no click.
             s.wait(10).press(b, in).wait(100).move(b, out).wait(100).release(b, out);
         },
         {60, 160}, {"sunken", "raised"}, {"in", "out"}},
        {"press, drag out, drag back, release",
         [&](InputScript& s, const Window& b) {
             // Coming back highlights it again, so the log holds a second "in" before the
             // releasing "out" and "clicked".
             s.wait(10).press(b, in).wait(100).move(b, out).wait(100).move(b, in)
                 .wait(100).release(b, in);
         },
         {160, 260}, {"raised", "sunken"}, {"in", "out", "in", "out", "clicked"}},
        {"released outside, then a key goes up",
         [&](InputScript& s, const Window& b) {
             // The key-up after a release outside must not complete the abandoned press.
             s.wait(10).press(b, in).wait(100).move(b, out).wait(100).release(b, out)
                 .wait(100).keyDown(VK_SHIFT).wait(10).keyUp(VK_SHIFT);
         },
         {}, {}, {"in", "out"}},
        {"a key goes up while the mouse holds the button",
         [&](InputScript& s, const Window& b) {
             // A key-up while the mouse holds the button does not end the press, and the release
             // still clicks once.
             s.wait(10).press(b, in).wait(50).keyDown(VK_SHIFT).wait(50).keyUp(VK_SHIFT)
                 .wait(100).release(b, in);
         },
         {150}, {"sunken"}, {"in", "out", "clicked"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button->log.clear();
        std::vector<std::string> looks;
        // The lambda writes into looks by reference; Notifier::run finishes before looks goes out
        // of scope.
        for (int t : c.sampleTimes) probe->after(t, [&] { looks.push_back(look(*button)); });
        // Each case starts at the current clock rather than at start, because earlier cases have
        // moved the clock on.
        c.input(Notifier::script().at(Notifier::millisecondClockValue()), *button);
        Notifier::run();
        EXPECT_EQ(button->log, c.log);
        EXPECT_EQ(looks, c.looks);
        // Whatever the input, each case must end raised and not pressed, ready for the next case.
        EXPECT_EQ(look(*button), "raised");
        EXPECT_FALSE(button->pressed());
    }
}

TEST_F(CPBitmapButtonTest, DoubleClickIsTwoCompletePresses) {
    // 100 ms apart; the expected log shows both as complete presses with no separate double-click
    // handling.
    Notifier::script().at(start + 10).click(*button, {10, 10}).at(start + 110)
        .click(*button, {10, 10});
    Notifier::run();
    EXPECT_EQ(button->log, (Log{"in", "out", "clicked", "in", "out", "clicked"}));
}

TEST_F(CPBitmapButtonTest, SpaceBarPressesOnKeyDownAndClicksOnTheNextKeyUp) {
    button->setFocus();
    std::vector<std::string> looks;
    // At 50 the space bar has been down since 10 and goes up at 100, so the button must be held.
    probe->after(50, [&] {
        looks.push_back(look(*button));
        looks.push_back(button->pressed() ? "pressed" : "not pressed");
    });
    Notifier::script().at(start + 10).keyDown(VK_SPACE).at(start + 100).keyUp(VK_SPACE)
        .at(start + 200).keyDown('A').at(start + 210).keyUp('A');
    Notifier::run();
    EXPECT_EQ(looks, (std::vector<std::string>{"sunken", "pressed"}));
    EXPECT_EQ(button->log.back(), "clicked");
    EXPECT_EQ(std::count(button->log.begin(), button->log.end(), "clicked"), 1);
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(look(*button), "raised");
}

TEST_F(CPBitmapButtonTest, LosingTheFocusWhileTheSpaceBarHoldsTheButtonEndsThePress) {
    auto other = place(std::make_shared<CPBitmapButton>(), {120, 20, 200, 60});
    button->setFocus();
    // The focus moves at 50, between the space key's down at 10 and its up at 100.
    probe->after(50, [&] { other->setFocus(); });
    Notifier::script().at(start + 10).keyDown(VK_SPACE).at(start + 100).keyUp(VK_SPACE);
    Notifier::run();
    ASSERT_TRUE(other->haveFocus());
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(look(*button), "raised");
    // If the press had survived the focus change, the 'A' key-up below would complete it.
    button->setFocus();   // a later key-up has no press to complete
    Notifier::script().at(start + 200).key('A');
    Notifier::run();
    EXPECT_EQ(std::count(button->log.begin(), button->log.end(), "clicked"), 0);
}

TEST_F(CPBitmapButtonTest, MessagesAndNotificationsClick) {
    // This message runs a whole press at once: the log is complete before sendMessage returns.
    button->sendMessage(WM_USER + 99);
    EXPECT_EQ(button->log, (Log{"in", "out", "clicked"}));
    button->log.clear();
    // BN_CLICKED is queued, so the log stays empty until Notifier::run.
    button->syncControlEvent(BN_CLICKED);
    EXPECT_TRUE(button->log.empty());   // handled after the current message
    Notifier::run();
    EXPECT_EQ(button->log, (Log{"clicked"}));
    button->log.clear();
    button->asyncControlEvent(1);
    EXPECT_TRUE(button->log.empty());
    EXPECT_EQ(button->sendMessage(WM_GETDLGCODE), DLGC_BUTTON);
}

TEST_F(CPBitmapButtonTest, ReturnAndEscapePressTheDefaultAndCancelButtons) {
    auto ok = std::make_shared<CPBitmapButton>();
    // Set before placing; the checks below show it gives IDOK, the style name and the window's
    // default button.
    ok->defaultPushButton();
    auto cancel = std::make_shared<CPBitmapButton>();
    cancel->cancelPushButton();
    place(ok, {120, 20, 180, 50});
    place(cancel, {120, 60, 180, 90});
    EXPECT_EQ(ok->id(), IDOK);
    EXPECT_EQ(cancel->id(), IDCANCEL);
    EXPECT_EQ(ok->cpStyle(), Value::name("defaultPushButton"));
    EXPECT_EQ(cancel->cpStyle(), Value::name("cancelPushButton"));
    EXPECT_EQ(window->defaultPushButton(), ok.get());
    Log clicks;
    ok->when("clicked", [&] { clicks.push_back("ok"); });
    cancel->when("clicked", [&] { clicks.push_back("cancel"); });
    auto elsewhere = place(CPSubPane::pObject(), {200, 20, 260, 50});
    // The focus goes to a third pane, so the keys reach neither button directly.
    elsewhere->setFocus();
    Notifier::script().at(start + 10).key(VK_RETURN).at(start + 50).key(VK_ESCAPE);
    Notifier::run();
    EXPECT_EQ(clicks, (Log{"ok", "cancel"}));
}

TEST_F(CPBitmapButtonTest, OnBitmapShowsOnlyWhileHeldDown) {
    auto normal = solidBitmap({10, 10}, ClrRed);
    button->bitmap(normal);
    button->onBitmap(solidBitmap({10, 10}, ClrBlue));
    button->invalidateRect();
    Notifier::run();
    // The middle of the 80 x 40 button, where the picture is drawn.
    const Point centre{40, 20};
    EXPECT_EQ(screenPixel(*button, centre), ClrRed);
    button->press();
    EXPECT_EQ(screenPixel(*button, centre), ClrBlue);
    EXPECT_EQ(look(*button), "sunken");   // the face repaint leaves the held-down border
    // The on bitmap only replaces the drawing; bitmap() still answers the normal picture.
    EXPECT_EQ(button->bitmap(), normal);
    button->releaseButton();
    EXPECT_EQ(screenPixel(*button, centre), ClrRed);
    EXPECT_EQ(look(*button), "raised");
}

TEST_F(CPBitmapButtonTest, PictureSitsAboveTheTitleNeverNearerThanTwoPixelsToTheTop) {
    struct Case {
        Point extent;
        const char* title;
        Point pictureExtent;     // (0, 0): no picture
        Point pictureAt;
        Point titleAt;
    };
    // Titles in the fixed font: 7 pixels a character, 13 high; glyphs are solid boxes from
    // the cell top to the baseline (10 rows).
    const Case cases[] = {
        {{60, 60}, "Go", {}, {}, {23, 23}},
        {{60, 60}, "", {16, 20}, {22, 20}, {}},
        {{60, 60}, "Go", {16, 20}, {22, 11}, {23, 36}},
        {{40, 36}, "Go", {16, 20}, {12, 2}, {13, 27}},   // (36 - 38) // 2 = -1: kept at 2
        {{60, 60}, "&Go", {}, {}, {23, 23}},             // centred without the marker
    };
    // Picture 16 x 20 and title 13 high take 38 rows: in a 60-high face the picture top is (60 -
    // 38) // 2 = 11 and the title 11 + 20 + 5 = 36; across, (60 - 16) / 2 = 22 and (60 - 14) / 2 =
    // 23.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " in " + c.extent.printString());
        CPBitmapButton pane;
        pane.rectanglePrivate(Rectangle(Point(), c.extent));
        pane.font(fixedFont());
        pane.contents(c.title);
        if (c.pictureExtent != Point()) pane.bitmap(solidBitmap(c.pictureExtent, ClrRed));
        const auto shot = picture(pane);
        // Inset by 3 to leave out the border, so the ink boxes find only picture and title.
        const Rectangle face = Rectangle(Point(), c.extent).insetBy(3);
        const Rectangle red = inkBox(shot->surface(), ClrRed, face);
        const Rectangle text = inkBox(shot->surface(), ClrBlack, face);
        if (c.pictureExtent != Point()) {
            // The picture's bottom-right corner, at + extent: (22, 11) + (16, 20) = (38, 31).
            EXPECT_EQ(red.corner, c.pictureAt + c.pictureExtent);
        } else {
            EXPECT_TRUE(red.isEmpty());
        }
        if (*c.title) {
            EXPECT_EQ(text.origin, c.titleAt);
        } else {
            EXPECT_TRUE(text.isEmpty());
        }
    }
    // Painting every case must leave no regions alive.
    EXPECT_EQ(Pen::liveRegionCount(), 0);
}

TEST_F(CPBitmapButtonTest, FocusFrameSurroundsTheTitleAsDrawn) {
    struct Case {
        Rectangle frame;
        Point extent;
        Rectangle focus;
    };
    const Case cases[] = {
        // Title box (23, 36) 14 x 13, grown by 1; the marker takes no room.
        {{120, 20, 180, 80}, {60, 60}, {22, 35, 38, 50}},
        // Kept 2 pixels from the top, the title starts at 27: the frame's top row is 26 and
        // the face (ending at row 33) cuts off the rest.
        {{120, 90, 160, 126}, {40, 36}, {12, 26, 28, 33}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extent.printString());
        auto pane = std::make_shared<CPBitmapButton>();
        pane->font(fixedFont());
        pane->contents("&Go");
        pane->bitmap(solidBitmap({16, 20}, ClrRed));
        place(pane, c.frame);
        // Screenshots before and after the focus change make the focus frame the only difference.
        const auto before = screenShot(*pane);
        pane->setFocus();
        const auto focused = screenShot(*pane);
        EXPECT_EQ(differenceBox(before, focused, c.extent), c.focus);
        pane->invalidateRect();
        Notifier::run();   // a repaint with the focus draws the same frame
        EXPECT_EQ(screenShot(*pane), focused);
        button->setFocus();
        // Moving the focus to the fixture's button must erase the frame exactly.
        EXPECT_EQ(screenShot(*pane), before);
    }
}

TEST_F(CPBitmapButtonTest, EmptyButtonPaintsItsFaceAndFramesTheMiddle) {
    button->contents("");
    // An empty title reads back as no contents.
    EXPECT_FALSE(button->contents());
    const auto before = screenShot(*button);
    EXPECT_EQ(screenPixel(*button, {40, 20}), ClrPalegray);
    EXPECT_EQ(screenPixel(*button, {0, 0}), ClrBlack);
    button->setFocus();
    // With no title or picture the focus frame sits 5 pixels inside the button.
    EXPECT_EQ(differenceBox(before, screenShot(*button), button->extent()),
              button->rect().insetBy(5));
}

TEST_F(CPBitmapButtonTest, SuggestedSizeFitsTitleAndPicture) {
    struct Case {
        const char* title;
        Point pictureExtent;
        Point size;
    };
    const Case cases[] = {
        {"Go", {}, {24, 23}},
        {"", {}, {10, 23}},
        {"", {16, 20}, {21, 25}},
        {"Go", {16, 20}, {21, 43}},
        {"Longer", {16, 20}, {47, 43}},
    };
    // With the 16 x 20 picture the width is the wider of picture and title plus 5 ("Longer": 42 +
    // 5 = 47) and the height 20 + 13 + 10 = 43; without it, "Go" gives 14 + 10 by 13 + 10.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        CPBitmapButton pane;
        pane.font(fixedFont());
        pane.contents(c.title);
        if (c.pictureExtent != Point()) pane.bitmap(solidBitmap(c.pictureExtent, ClrRed));
        EXPECT_EQ(pane.suggestedSize(), c.size);
    }
}

TEST_F(CPBitmapButtonTest, GetTextAnswersTheTitle) {
    button->contents("Hello");
    const std::int64_t buffer = ExternalMemory::allocate(8);
    // A length of 3 leaves room for two characters and the terminator, so 2 is answered and "He"
    // is written.
    EXPECT_EQ(button->sendMessage(WM_GETTEXT, 3, buffer), 2);
    EXPECT_EQ(ExternalMemory::readString(buffer), "He");
    ExternalMemory::free(buffer);
}

TEST_F(CPBitmapButtonTest, BuilderTextNamesOnlyPicturesOfTheDictionary) {
    auto disk = BitmapDictionary::global()->at("disk");
    auto folder = BitmapDictionary::global()->at("folder");
    ASSERT_TRUE(disk && folder);
    auto unnamed = solidBitmap({4, 4}, ClrRed);
    struct Case {
        std::shared_ptr<Bitmap> bitmap;
        std::shared_ptr<Bitmap> onBitmap;
        std::string text;
    };
    // Only pictures found in the dictionary are named; each entry starts with ";\n" and the given
    // indent.
    const Case cases[] = {
        {nullptr, nullptr, ""},
        {unnamed, unnamed, ""},
        {disk, nullptr, ";\n  bitmap: (CPBitmapDict at: 'disk')"},
        {unnamed, folder, ";\n  onBitmap: (CPBitmapDict at: 'folder')"},
        {disk, folder,
         ";\n  bitmap: (CPBitmapDict at: 'disk');\n  onBitmap: (CPBitmapDict at: 'folder')"},
    };
    for (const Case& c : cases) {
        CPBitmapButton pane;
        pane.bitmap(c.bitmap);
        pane.onBitmap(c.onBitmap);
        EXPECT_EQ(builderText(pane, "  "), c.text);
    }
}

TEST_F(CPBitmapButtonTest, BuilderCopiesPicturesAndStyleAndTakesPicturesFromOtherKinds) {
    auto red = solidBitmap({4, 4}, ClrRed);
    CPBitmapButton source;
    source.bitmap(red);
    CPBitmapButton target;
    target.cancelPushButton();
    target.onBitmap(red);
    // Copying carries both pictures, including a null on bitmap, and leaves the target's style
    // absent.
    source.copySpecificsTo(target);
    EXPECT_EQ(target.bitmap(), red);
    EXPECT_EQ(target.onBitmap(), nullptr);
    EXPECT_TRUE(target.cpStyle().isAbsent());

    auto blue = solidBitmap({4, 4}, ClrBlue);
    DynamicObject other("Button");
    other.answer("bitmap", Value(blue));
    // A "Button" source gives its bitmap; the "StaticText" one below changes nothing.
    target.mutateSpecificsFrom(other);
    EXPECT_EQ(target.bitmap(), blue);
    EXPECT_EQ(target.onBitmap(), nullptr);
    DynamicObject stranger("StaticText");
    target.mutateSpecificsFrom(stranger);
    EXPECT_EQ(target.bitmap(), blue);

    EXPECT_EQ(CPBitmapButton::supportedEvents(),
              (CPSubPane::EventNames{"getContents", "getPopupMenu", "clicked"}));
    EXPECT_EQ(target.styles(),
              (CPSubPane::Names{"defaultStyle", "defaultPushButton", "cancelPushButton"}));
    EXPECT_EQ(target.attributeEditorName(), "DX2BitmapPicker");
    EXPECT_EQ(target.mutationTypes(), (CPSubPane::Names{"Button", "CPBitmapButton"}));
    EXPECT_EQ(target.mutationExceptions(),
              (CPSubPane::Names{"Toggle", "CPHorizontalPictureButton"}));
}
