/*
 * Tests the frame pane's looks and behaviour. Detached frames are given a rectangle at the origin,
 * rendered with picture() and read back pixel by pixel. Placed frames live in the fixture's
 * window, where the tests read the update region, send messages, play scripted clicks and compare
 * screen shots. The leak check compares live counts at each test's end, so every external memory
 * block allocated here is freed within its test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "PictureTestKit.h"
#include "foundation/PaneFixture.h"
#include "kit/HostAccess.h"
#include "quorvel/host/objects/ColorConstants.h"
#include "quorvel/host/windows/ExternalMemory.h"
#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/windows/InputScript.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/graphics/SystemColors.h"
#include "quorvel/host/interface/UserLibrary.h"
#include "quorvel/pictures/CP3DFrame.h"
#include "quorvel/pictures/CPBitmapButton.h"

using namespace quorvel;
using namespace quorvel::host;
using namespace quorvel::testing;

namespace {

// The colour the tests expect wherever the frame paints nothing, such as below the title strip.
constexpr Color White = 0x00FFFFFF;

// Sets the rectangle directly instead of placing the frame, so picture coordinates start at the
// frame's own corner.
std::shared_ptr<CP3DFrame> frameOfExtent(Point extent) {
    auto frame = std::make_shared<CP3DFrame>();
    frame->rectanglePrivate(Rectangle(Point(), extent));
    return frame;
}

// A differing extent fails before any pixel is read, so the scan over a's box never reads b out of
// range.
bool samePixels(const Bitmap& a, const Bitmap& b) {
    if (a.extent() != b.extent()) return false;
    return quorvel::testing::countWhere(a.boundingBox(), [&](int x, int y) {
               return a.surface().pixel(x, y) != b.surface().pixel(x, y);
           }) == 0;
}

}  // namespace

using CP3DFrameTest = PaneFixture;

// A new frame has the outline look, no title and no border flag, yet it still paints an empty
// strip one text line tall.
TEST_F(CP3DFrameTest, NewFrameIsAnUntitledGroupOutline) {
    auto frame = frameOfExtent({120, 60});
    EXPECT_EQ(frame->style3D(), "outline");
    EXPECT_FALSE(frame->contents());
    EXPECT_FALSE(frame->drawBorder());
    const int h = frame->font()->height();
    const auto shot = picture(*frame);
    const Surface& s = shot->surface();
    EXPECT_EQ(s.pixel(0, 4), ClrPalegray);          // the strip of one text line
    EXPECT_EQ(s.pixel(60, h - 1), ClrPalegray);
    EXPECT_EQ(s.pixel(0, h + 3), White);            // below it the pane is not filled
    EXPECT_EQ(s.pixel(60, 30), White);
    // The etched border is a shadow line with a highlight line inside it: rows 1 and 2 on top, x=1
    // on the left, and x=118 of 120 on the right.
    EXPECT_EQ(s.pixel(60, 1), SystemColors::shadow());   // etched border on the whole pane
    EXPECT_EQ(s.pixel(60, 2), SystemColors::highlight());
    EXPECT_EQ(s.pixel(1, 30), SystemColors::shadow());
    EXPECT_EQ(s.pixel(118, 30), SystemColors::highlight());
}

// The ampersand marks the mnemonic and is not drawn, so the gap is measured on "Group" alone.
TEST_F(CP3DFrameTest, TitleSitsInAGapAsWideAsTheTextWithoutItsMarker) {
    auto frame = frameOfExtent({160, 60});
    frame->contents("&Group");
    const int h = frame->font()->height();
    const int textWidth = frame->font()->stringExtent("Group").x;
    const auto shot = picture(*frame);
    const Surface& s = shot->surface();
    // With h=13 the edge is row 7; with a title 30 wide, the gap's ends 8 and 41 are palegray and
    // the edge resumes at 42.
    const int edge = h / 2 + 1;   // the top edge runs through the middle of the title line
    EXPECT_EQ(s.pixel(3, edge), SystemColors::shadow());
    EXPECT_EQ(s.pixel(7, edge), SystemColors::shadow());
    EXPECT_EQ(s.pixel(8, edge), ClrPalegray);
    EXPECT_EQ(s.pixel(9, edge), ClrPalegray);
    EXPECT_EQ(s.pixel(8 + textWidth + 3, edge), ClrPalegray);
    EXPECT_EQ(s.pixel(8 + textWidth + 4, edge), SystemColors::shadow());
    EXPECT_EQ(s.pixel(1, h), SystemColors::shadow());   // the left edge starts at h // 2
    const Rectangle ink = inkBox(s, ClrBlack, Rectangle(0, 0, 160, h + 2));
    EXPECT_EQ(ink.left(), 10);                           // the mnemonic underline starts there
    EXPECT_LE(ink.right(), 10 + textWidth);
}

// With the outline look, an empty title draws as no title and the border flag has no effect, so
// all three pictures match.
TEST_F(CP3DFrameTest, EmptyTitleAndBorderFlagLeaveTheOutlineLookAsItIs) {
    auto plain = frameOfExtent({100, 50});
    auto emptyTitle = frameOfExtent({100, 50});
    emptyTitle->contents("");
    auto bordered = frameOfExtent({100, 50});
    bordered->drawBorder(true);
    auto expected = picture(*plain);
    EXPECT_TRUE(samePixels(*picture(*emptyTitle), *expected));
    EXPECT_TRUE(samePixels(*picture(*bordered), *expected));
}

TEST_F(CP3DFrameTest, SunkenAndRaisedLooksLieOnTheOutermostPixels) {
    struct Case {
        const char* look;
        std::optional<bool> border;
        Color corner;
        Color inner;
    };
    // An unset border (nullopt) leaves the flag alone. With the border on, the corner takes the
    // black fore colour set below, while the inner pixel keeps the look's colour.
    const Case cases[] = {
        {"in", std::nullopt, SystemColors::shadow(), SystemColors::darkShadow()},
        {"out", std::nullopt, SystemColors::light(), SystemColors::highlight()},
        {"out", false, SystemColors::light(), SystemColors::highlight()},
        {"in", true, ClrBlack, SystemColors::darkShadow()},
        {"out", true, ClrBlack, SystemColors::highlight()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.look) + (c.border ? (*c.border ? " bordered" : " false") : ""));
        auto frame = frameOfExtent({80, 40});
        frame->perform(c.look);
        frame->drawBorder(c.border);
        frame->foreColor(ClrBlack);
        const auto shot = picture(*frame);
    const Surface& s = shot->surface();
        EXPECT_EQ(s.pixel(0, 0), c.corner);
        EXPECT_EQ(s.pixel(1, 1), c.inner);
        EXPECT_EQ(s.pixel(40, 3), White);   // neither the strip nor the inside is filled
    }
}

TEST_F(CP3DFrameTest, TitleChangeRepaintsOnlyTheTitleStrip) {
    auto detached = std::make_shared<CP3DFrame>();
    detached->contents("Stored");
    EXPECT_EQ(detached->contents(), "Stored");

    auto frame = place(std::make_shared<CP3DFrame>(), {10, 10, 130, 90});
    // Placing leaves nothing to paint, so anything invalid afterwards comes from the title change.
    ASSERT_TRUE(HostAccess::updateRegion(*frame).isEmpty());
    frame->contents("Title");
    const Region invalid = HostAccess::updateRegion(*frame);
    // Of the 120-by-80 frame, only its full width across the font height plus 10 rows is
    // invalidated.
    EXPECT_TRUE(invalid.sameArea(Region(Rectangle(0, 0, 120, frame->font()->height() + 10))));
}

TEST_F(CP3DFrameTest, ClicksFallThroughTheFrameToThePaneBeneath) {
    auto frame = place(std::make_shared<CP3DFrame>(), {10, 10, 200, 150});
    auto button = place(std::make_shared<CPBitmapButton>(), {30, 40, 90, 70});
    int clicks = 0;
    button->when("clicked", [&] { ++clicks; });
    // The frame is transparent to hit testing and static to dialog navigation.
    EXPECT_EQ(frame->sendMessage(WM_NCHITTEST, 0, 0), HTTRANSPARENT);
    EXPECT_EQ(frame->sendMessage(WM_GETDLGCODE, 0, 0), DLGC_STATIC);
    // The click is scripted 10 ms ahead on the virtual clock at a point the button also covers;
    // run plays it.
    Notifier::script().at(Notifier::millisecondClockValue() + 10).click(*frame, {40, 40});
    Notifier::run();
    EXPECT_EQ(clicks, 1);
}

TEST_F(CP3DFrameTest, GetTextCopiesAtMostTheBufferAndNeverWritesPastIt) {
    struct Case {
        std::optional<std::string> title;
        WParam size;
        std::string copied;
        int answer;
    };
    // The size counts the terminating zero, so at most size-1 bytes are copied and the answer is
    // that count. A missing title copies nothing, and a character whose bytes do not all fit is
    // left out whole.
    const Case cases[] = {
        {"Caption", 4, "Cap", 3},          // a seven-character title into four bytes
        {"Caption", 8, "Caption", 7},
        {"Caption", 1, "", 0},
        {"Caption", 100, "Caption", 7},    // more than the block: cut to the block
        {std::nullopt, 10, "", 0},
        {"Gr\xC3\xBC\xC3\x9F" "e", 4, "Gr", 2},   // a two-byte character that does not fit
    };
    constexpr std::size_t BlockSize = 16;
    // Each byte starts as this marker; every byte after the copied text and its zero must keep it.
    constexpr std::uint8_t Untouched = 0xAA;
    auto frame = place(std::make_shared<CP3DFrame>(), {10, 10, 110, 60});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.value_or("(none)") + " into " + std::to_string(c.size));
        frame->contents(c.title);
        const std::int64_t buffer = ExternalMemory::allocate(BlockSize);
        ExternalMemory::write(buffer, 0, std::vector<std::uint8_t>(BlockSize, Untouched));
        EXPECT_EQ(frame->sendMessage(WM_GETTEXT, c.size, buffer), c.answer);
        EXPECT_EQ(ExternalMemory::readString(buffer), c.copied);
        const auto bytes = ExternalMemory::read(buffer, 0, BlockSize);
        for (std::size_t i = c.copied.size() + 1; i < BlockSize; ++i)
            EXPECT_EQ(bytes[i], Untouched) << "byte " << i;
        // Freed each round so the leak check finds no block left over.
        ExternalMemory::free(buffer);
    }
}

TEST_F(CP3DFrameTest, GetTextWithNoRoomOrNoBufferWritesNothing) {
    auto frame = place(std::make_shared<CP3DFrame>(), {10, 10, 110, 60});
    frame->contents("Caption");
    const std::int64_t buffer = ExternalMemory::allocate(4);
    ExternalMemory::write(buffer, 0, {0xAA, 0xAA, 0xAA, 0xAA});
    // With no room even for the zero, nothing is written and the answer is 0.
    EXPECT_EQ(frame->sendMessage(WM_GETTEXT, 0, buffer), 0);
    EXPECT_EQ(ExternalMemory::read(buffer, 0, 4), std::vector<std::uint8_t>(4, 0xAA));
    ExternalMemory::free(buffer);
    EXPECT_EQ(frame->sendMessage(WM_GETTEXT, 10, buffer), 0);   // freed: no buffer there
}

// Only the look is copied: the target keeps its own title, gets no border flag, and uses a title
// again once its look is outline.
TEST_F(CP3DFrameTest, BuilderCopiesOnlyTheLook) {
    CP3DFrame source;
    source.contents("Source");
    source.in();
    source.drawBorder(true);
    CP3DFrame target;
    target.contents("Target");
    source.copySpecificsTo(target);
    EXPECT_EQ(target.style3D(), "in");
    EXPECT_EQ(target.cpStyle(), Value::name("in"));
    EXPECT_EQ(target.contents(), "Target");
    EXPECT_FALSE(target.drawBorder());
    EXPECT_FALSE(target.usesTitle());
    target.perform("outline");
    EXPECT_TRUE(target.usesTitle());
    EXPECT_EQ(target.styles(), (CPSubPane::Names{"outline", "in", "out"}));
    EXPECT_EQ(target.mutationTypes(), (CPSubPane::Names{"GroupBox", "CP3DFrame", "StaticBox"}));
    EXPECT_TRUE(target.staysToBack());
    EXPECT_EQ(builderText(source), "");
}

namespace {

// A pane that paints itself in one colour.
class SolidPane : public CPSubPane {
public:
    std::string className() const override { return "SolidPane"; }
    // Fills its own extent from the rectangle's origin, so any of its pixels showing on screen are
    // red.
    void displayWithInRect(Pen& pen, const Rectangle& r) override {
        pen.fillColor(Rectangle::originExtent(r.origin, extent()), ClrRed);
    }
};

}  // namespace

// The frame stays behind its siblings whether it was created before or after them, so the
// panes it surrounds show and take the clicks.
TEST_F(CP3DFrameTest, FrameStaysBehindItsSiblingsWhateverTheCreationOrder) {
    // Each round removes all three panes at its end, so the next round starts with an empty
    // window.
    for (bool frameFirst : {true, false}) {
        SCOPED_TRACE(frameFirst ? "frame first" : "frame last");
        std::shared_ptr<CP3DFrame> frame;
        if (frameFirst) frame = place(std::make_shared<CP3DFrame>(), {10, 10, 200, 150});
        auto inside = place(std::make_shared<SolidPane>(), {30, 40, 90, 70});
        auto other = place(std::make_shared<SolidPane>(), {100, 40, 160, 70});
        if (!frameFirst) frame = place(std::make_shared<CP3DFrame>(), {10, 10, 200, 150});
        Notifier::run();
        // No window follows the frame in the z order, so it lies behind both panes.
        EXPECT_EQ(UserLibrary::getWindowRelationship(frame->handle(), GW_HWNDNEXT), NullHandle);
        // (30,15) falls inside each 60-by-30 pane.
        EXPECT_EQ(screenPixel(*inside, {30, 15}), ClrRed);
        EXPECT_EQ(screenPixel(*other, {30, 15}), ClrRed);
        for (Window* pane : {static_cast<Window*>(frame.get()), static_cast<Window*>(inside.get()),
                             static_cast<Window*>(other.get())})
            window->removeSubpane(*pane);
    }
}

// Changing the look of a frame on screen repaints it: afterwards it looks as a frame that
// had the new look from the start (no title strip or line of the old look is left).
TEST_F(CP3DFrameTest, LookChangeOnScreenLeavesNothingOfTheOldLook) {
    struct Case {
        const char* from;
        std::optional<bool> fromBorder;
        const char* to;
        std::optional<bool> toBorder;
    };
    // Covers look changes with and without a border change, and a border change alone on the same
    // look.
    const Case cases[] = {{"outline", std::nullopt, "in", std::nullopt},
                          {"outline", std::nullopt, "out", true},
                          {"in", true, "in", false},
                          {"out", std::nullopt, "outline", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        auto changed = place(std::make_shared<CP3DFrame>(), {10, 10, 130, 90});
        changed->contents("Title");
        changed->perform(c.from);
        changed->drawBorder(c.fromBorder);
        // Given its look before it is placed, so its first paint already shows the new look.
        auto fresh = std::make_shared<CP3DFrame>();   // the new look from the start
        fresh->contents("Title");
        fresh->perform(c.to);
        fresh->drawBorder(c.toBorder);
        auto expected = place(fresh, {150, 10, 270, 90});
        // Lets both frames paint before the change, so the old look is on screen.
        Notifier::run();
        changed->perform(c.to);
        changed->drawBorder(c.toBorder);
        Notifier::run();
        // Both frames are 120 by 80, so their shots line up pixel for pixel.
        EXPECT_EQ(screenShot(*changed), screenShot(*expected));
        window->removeSubpane(*changed);
        window->removeSubpane(*expected);
    }
}
