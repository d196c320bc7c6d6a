/*
 * Checks toggles that show a picture, and an on-picture when selected, together with the two
 * picture buttons built on them: how clicks from mouse and keyboard flip the value, how selection
 * by program repaints, how the selected state, the title, the held-down highlight and the focus
 * frame are drawn, and what the builder is told. Input is scripted against the notifier's clock,
 * read into start by SetUp, and replayed by Notifier::run. CountingToggle counts paint calls so a
 * test can see whether a change repainted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PictureTestKit.h"
#include "foundation/PaneFixture.h"
#include "quorvel/host/graphics/BitmapDictionary.h"
#include "quorvel/host/objects/ColorConstants.h"
#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/windows/InputScript.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/pictures/CP3DCheckBox.h"
#include "quorvel/pictures/CPBitmapToggle.h"
#include "quorvel/pictures/CPHorizontalPictureButton.h"

using namespace quorvel;
using namespace quorvel::host;
using namespace quorvel::testing;

namespace {

// A toggle that counts its paintings.
class CountingToggle : public CPBitmapToggle {
public:
    // Counts before forwarding, so the painting itself is unchanged.
    void displayWithInRectClipRect(Pen& pen, const Rectangle& r, const Rectangle& clip) override {
        ++paintings;
        CPBitmapToggle::displayWithInRectClipRect(pen, r, clip);
    }
    int paintings = 0;
};

std::shared_ptr<Bitmap> systemPicture(const std::string& name) {
    return BitmapDictionary::global()->sysAt(name);
}

}  // namespace

class CPBitmapToggleTest : public PaneFixture {
protected:
    void SetUp() override {
        PaneFixture::SetUp();
        // Read after the base setup, so scripted times such as start + 10 lie just ahead of the
        // clock when each test begins.
        start = Notifier::millisecondClockValue();
    }
    // Counts the clicked events of a pane.
    template <typename Pane>
    std::shared_ptr<Pane> counted(std::shared_ptr<Pane> pane) {
        // Returns the same pane so a call can be wrapped directly in place().
        pane->when("clicked", [this] { ++clicks; });
        return pane;
    }
    // With this font the tests below measure a two-letter title as 14 wide and 13 high.
    static std::shared_ptr<Font> fixedFont() { return Font::fixed(7, 10, 3); }

    int clicks = 0;
    std::int64_t start = 0;
};

TEST_F(CPBitmapToggleTest, EveryCompletedClickFlipsTheValue) {
    auto toggle = place(counted(std::make_shared<CPBitmapToggle>()), {20, 20, 60, 60});
    std::vector<bool> values;
    toggle->when("clicked", [&] { values.push_back(toggle->value()); });
    // The gestures are a mouse click, the space bar, a press dragged off the toggle before
    // release, and a press held while Shift goes down and up; each clicked event appends the value
    // it sees, so the alternating entries show that each click flipped it.
    Notifier::script().at(start + 10).click(*toggle, {5, 5})                 // mouse
        .at(start + 700).keyDown(VK_SPACE).at(start + 750).keyUp(VK_SPACE)   // space bar
        .at(start + 800).press(*toggle, {5, 5}).at(start + 850).move(*toggle, {-5, 5})
        .at(start + 900).release(*toggle, {-5, 5})                           // dragged off
        .at(start + 1600).press(*toggle, {5, 5}).at(start + 1620).keyDown(VK_SHIFT)
        .at(start + 1640).keyUp(VK_SHIFT).at(start + 1700).release(*toggle, {5, 5});
    Notifier::run();   // a key let go while the mouse holds the toggle does not click it
    toggle->sendMessage(WM_USER + 99);
    EXPECT_EQ(values, (std::vector<bool>{true, false, true, false}));
    // Firing clicked straight from the control event adds a fifth click but leaves the value where
    // the last flip put it, false.
    toggle->syncControlEvent(BN_CLICKED);   // clicked, but the value stays
    Notifier::run();
    EXPECT_EQ(clicks, 5);
    EXPECT_FALSE(toggle->selection());
}

// A detached toggle records the new selection without painting. Once placed, setting the value it
// already has adds no painting, while a real change adds exactly one, and neither fires clicked.
TEST_F(CPBitmapToggleTest, SelectionByProgramFiresNothingAndRepaintsOnlyOnAChange) {
    auto detached = counted(std::make_shared<CountingToggle>());
    detached->selection(true);
    EXPECT_TRUE(detached->selection());
    EXPECT_EQ(detached->paintings, 0);

    auto toggle = place(counted(std::make_shared<CountingToggle>()), {20, 20, 60, 60});
    const int opened = toggle->paintings;
    toggle->selection(false);
    EXPECT_EQ(toggle->paintings, opened);
    toggle->selection(true);
    EXPECT_EQ(toggle->paintings, opened + 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(CPBitmapToggleTest, SelectedToggleShowsItsOnPictureOrAnInvertedFace) {
    struct Case {
        bool withOnPicture;
        bool selected;
        Color centre;
        Color face;
    };
    // The complement is taken within the low 24 bits, so each colour channel is inverted on its
    // own.
    const Color inverted = 0x00FFFFFF & ~ClrPalegray;
    // The 10 x 10 picture is centred in the 40 x 40 toggle at 15..25, so (20, 20) samples the
    // picture and (5, 5) the face around it. Without an on-picture a selected toggle inverts
    // everything; with one it draws the blue on-picture and leaves the face alone.
    const Case cases[] = {
        {false, false, ClrRed, ClrPalegray},
        {false, true, 0x00FFFFFF & ~ClrRed, inverted},
        {true, false, ClrRed, ClrPalegray},
        {true, true, ClrBlue, ClrPalegray},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.withOnPicture ? "on-picture, " : "") +
                     (c.selected ? "selected" : "not selected"));
        CPBitmapToggle toggle;
        // Geometry is set directly and picture() renders off screen, so no window is involved.
        toggle.rectanglePrivate(Rectangle(0, 0, 40, 40));
        toggle.bitmap(solidBitmap({10, 10}, ClrRed));
        if (c.withOnPicture) toggle.onBitmap(solidBitmap({10, 10}, ClrBlue));
        toggle.selection(c.selected);
        const auto shot = picture(toggle);
        EXPECT_EQ(shot->surface().pixel(20, 20), c.centre);
        EXPECT_EQ(shot->surface().pixel(5, 5), c.face);
    }
}

TEST_F(CPBitmapToggleTest, PictureButtonsStartWithTheSystemPictures) {
    CPHorizontalPictureButton horizontal;
    CP3DCheckBox checkBox;
    EXPECT_EQ(horizontal.bitmap(), systemPicture("checkBox"));
    EXPECT_EQ(horizontal.onBitmap(), systemPicture("checkBoxOn"));
    EXPECT_EQ(checkBox.bitmap(), systemPicture("checkBox"));
    EXPECT_EQ(checkBox.onBitmap(), systemPicture("checkBoxOn"));
    // Confirms the system lookup found a picture, so the equalities above do not merely compare
    // two empty pointers.
    EXPECT_TRUE(checkBox.bitmap());
    EXPECT_EQ(checkBox.defaultBackColor(), 0x00FFFFFF);
    EXPECT_FALSE(checkBox.highlighted());
    auto placed = place(std::make_shared<CP3DCheckBox>(), {20, 20, 120, 40});
    EXPECT_EQ(placed->sendMessage(WM_GETDLGCODE), DLGC_RADIOBUTTON);
}

TEST_F(CPBitmapToggleTest, PictureButtonBlendsIntoItsParentUnlessGivenItsOwnBackground) {
    struct Case {
        std::optional<Color> own;
        Color shown;
    };
    const Case cases[] = {
        {std::nullopt, ClrYellow},
        {0x00FFFFFF, ClrYellow},   // its default colour set explicitly still blends
        {ClrCyan, ClrCyan},
    };
    // Point (95, 2) of the 100 x 20 box lies right of picture and title, where only background
    // shows. Set explicitly to its default white, the box still shows the window's yellow; only a
    // different colour is painted as its own.
    window->backColor(ClrYellow);
    for (const Case& c : cases) {
        auto box = std::make_shared<CP3DCheckBox>();
        if (c.own) box->backColor(*c.own);
        place(box, {20, 20, 120, 40});
        EXPECT_EQ(screenPixel(*box, {95, 2}), c.shown);
        window->removeSubpane(*box);
    }
}

TEST_F(CPBitmapToggleTest, PictureAtTheLeftCentredDownAndTheTitleBesideIt) {
    CP3DCheckBox box;
    box.rectanglePrivate(Rectangle(0, 0, 100, 30));
    box.font(fixedFont());
    box.contents("On");
    box.foreColor(ClrBlue);
    box.bitmap(solidBitmap({13, 11}, ClrRed));
    const auto shot = picture(box);
    // The 13 x 11 picture sits at the left edge, centred down: (30 - 11) / 2 = 9, so rows 9 to 20.
    EXPECT_EQ(inkBox(shot->surface(), ClrRed, box.rect()), Rectangle(0, 9, 13, 20));
    // The title at (13 + 5, (30 - 13) // 2), glyphs from the cell top to the baseline.
    EXPECT_EQ(inkBox(shot->surface(), ClrBlue, box.rect()), Rectangle(18, 8, 32, 18));
    box.selection(true);   // the on-picture (the system's) replaces the red one
    EXPECT_TRUE(inkBox(picture(box)->surface(), ClrRed, box.rect()).isEmpty());
}

TEST_F(CPBitmapToggleTest, HeldDownPictureIsInvertedOnceAndRestoredExactly) {
    auto box = place(counted(std::make_shared<CP3DCheckBox>()), {20, 20, 120, 40});
    const Point pictureExtent = box->bitmap()->extent();
    // The system picture is centred down in the 20-high pane at its left edge.
    const Rectangle shown = Rectangle::originExtent({0, (20 - pictureExtent.y) / 2}, pictureExtent);
    const auto released = screenShot(*box);
    // Pressing changes exactly the picture inset by 1. A further highlight changes nothing and
    // unHighlight restores the released pixels, so the inversion is applied once and undone in
    // full.
    box->press();
    const auto held = screenShot(*box);
    EXPECT_EQ(differenceBox(released, held, box->extent()), shown.insetBy(1));
    box->highlight();
    EXPECT_EQ(screenShot(*box), held);
    box->unHighlight();
    EXPECT_EQ(screenShot(*box), released);
    box->press();
    // A press followed by releaseButton is a completed click: the value becomes true, the
    // highlight is gone and clicked fired once. The result must match a box selected by program,
    // pixel for pixel.
    box->releaseButton();
    EXPECT_TRUE(box->selection());
    EXPECT_FALSE(box->highlighted());
    EXPECT_EQ(clicks, 1);
    auto reference = place(std::make_shared<CP3DCheckBox>(), {20, 50, 120, 70});
    reference->selection(true);
    EXPECT_EQ(screenShot(*box), screenShot(*reference));
}

TEST_F(CPBitmapToggleTest, FocusFrameSurroundsTheTitleOrTheWholePane) {
    struct Case {
        const char* title;
        Rectangle frame;
    };
    const Case cases[] = {
        {"", {0, 0, 100, 20}},
        {"&On", {12 + 5 - 1, 2, 12 + 5 + 14 + 1, 17}},   // title (17, 3) 14 x 13, grown by 1
    };
    // Each case compares screenshots without and with focus; the difference must be just the
    // frame, and moving focus back to the window must restore the first shot exactly. With no
    // title the frame surrounds the whole 100 x 20 pane.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        auto box = std::make_shared<CP3DCheckBox>();
        box->font(fixedFont());
        box->contents(c.title);
        box->bitmap(solidBitmap({12, 12}, ClrRed));
        place(box, {20, 20, 120, 40});
        const auto before = screenShot(*box);
        box->setFocus();
        EXPECT_EQ(differenceBox(before, screenShot(*box), box->extent()), c.frame);
        window->setFocus();
        EXPECT_EQ(screenShot(*box), before);
        window->removeSubpane(*box);
    }
}

TEST_F(CPBitmapToggleTest, SelectedToggleFramesTheOnPictureItShows) {
    struct Case {
        bool selected;
        Rectangle frame;
    };
    const Case cases[] = {
        {false, Rectangle(15, 15, 25, 25).expandBy(1)},   // the 10 x 10 picture, centred
        {true, Rectangle(10, 10, 30, 30).expandBy(1)},    // the 20 x 20 on-picture
    };
    // The frame surrounds whichever picture is drawn: the 10 x 10 one at (15, 15) of the 40 x 40
    // toggle when not selected, the 20 x 20 on-picture at (10, 10) when selected, grown by 1
    // either way.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected ? "selected" : "not selected");
        auto toggle = std::make_shared<CPBitmapToggle>();
        toggle->bitmap(solidBitmap({10, 10}, ClrRed));
        toggle->onBitmap(solidBitmap({20, 20}, ClrBlue));
        toggle->selection(c.selected);
        place(toggle, {20, 20, 60, 60});
        const auto before = screenShot(*toggle);
        toggle->setFocus();
        EXPECT_EQ(differenceBox(before, screenShot(*toggle), toggle->extent()), c.frame);
        window->setFocus();
        EXPECT_EQ(screenShot(*toggle), before);
        window->removeSubpane(*toggle);
    }
}

TEST_F(CPBitmapToggleTest, SuggestedSizeIsTextAndPictureSideBySide) {
    struct Case {
        const char* title;
        bool withPicture;
        Point size;
    };
    // Width adds the title's 14 and the picture's 13 when present, plus 5 and 2 in every case;
    // height is 2 more than the 13 of title or picture, and just 2 when neither is present.
    const Case cases[] = {
        {"Go", true, {14 + 13 + 5 + 2, 13 + 2}},
        {"", true, {13 + 5 + 2, 13 + 2}},
        {"Go", false, {14 + 5 + 2, 13 + 2}},
        {"", false, {5 + 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        CP3DCheckBox box;
        box.font(fixedFont());
        box.contents(c.title);
        // A null bitmap leaves the box with no picture at all, in place of the system default.
        box.bitmap(c.withPicture ? solidBitmap({13, 13}, ClrRed) : nullptr);
        EXPECT_EQ(box.suggestedSize(), c.size);
    }
}

// A toggle holding a named dictionary bitmap writes a bitmap: clause. The picture buttons write
// nothing: the horizontal one keeps its system picture even when mutated from a Button answering
// disk, and the check box writes nothing after being given disk and has no attribute editor.
TEST_F(CPBitmapToggleTest, BuilderProtocolOfTogglesAndPictureButtons) {
    auto disk = BitmapDictionary::global()->at("disk");
    CPBitmapToggle toggle;
    toggle.bitmap(disk);
    EXPECT_EQ(builderText(toggle, "  "), ";\n  bitmap: (CPBitmapDict at: 'disk')");
    EXPECT_EQ(toggle.styles().size(), 3u);
    EXPECT_EQ(toggle.attributeEditorName(), "DX2BitmapPicker");

    CPHorizontalPictureButton horizontal;
    EXPECT_EQ(builderText(horizontal), "");   // the system pictures have no ordinary name
    EXPECT_EQ(horizontal.styles(), (CPSubPane::Names{"defaultStyle"}));
    DynamicObject other("Button");
    other.answer("bitmap", Value(disk));
    horizontal.mutateSpecificsFrom(other);
    EXPECT_EQ(horizontal.bitmap(), systemPicture("checkBox"));

    CP3DCheckBox checkBox;
    checkBox.bitmap(disk);
    EXPECT_EQ(builderText(checkBox), "");
    EXPECT_FALSE(checkBox.attributeEditorName());
    EXPECT_EQ(checkBox.attributeEditor(), nullptr);
    EXPECT_EQ(CP3DCheckBox::supportedEvents(),
              (CPSubPane::EventNames{"getContents", "getPopupMenu", "clicked"}));
}
