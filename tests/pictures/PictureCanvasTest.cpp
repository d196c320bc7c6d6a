// The picture panes on the builder's canvas: a pane drawn at its place on a larger picture
// looks exactly as it does at the origin, moved there, and draws nothing around it. Both
// pictures start magenta, since some panes leave parts of their area alone.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PictureTestKit.h"
#include "foundation/PaneFixture.h"
#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/objects/ColorConstants.h"
#include "quorvel/pictures/CP3DCheckBox.h"
#include "quorvel/pictures/CP3DFrame.h"
#include "quorvel/pictures/CP3DRadioButton.h"
#include "quorvel/pictures/CPBitmapButton.h"
#include "quorvel/pictures/CPBitmapPane.h"
#include "quorvel/pictures/CPBitmapToggle.h"
#include "quorvel/pictures/CPValueSet.h"

using namespace quorvel;
using namespace quorvel::host;
using quorvel::testing::PaneFixture;
using quorvel::testing::solidBitmap;

namespace {

struct CanvasCase {
    std::string name;
    std::function<std::shared_ptr<CPSubPane>()> make;
    Point extent;
};

std::shared_ptr<CPSubPane> titledButton() {
    auto button = std::make_shared<CPBitmapButton>();
    button->bitmap(solidBitmap({12, 8}, ClrBlue));
    button->contents("Go");
    return button;
}

std::shared_ptr<CPSubPane> toggleOn() {
    auto toggle = std::make_shared<CPBitmapToggle>();
    // Selecting the toggle means it is tested in its on state rather than its initial one.
    toggle->bitmap(solidBitmap({12, 8}, ClrBlue));
    toggle->selection(true);
    return toggle;
}

// The style string goes straight to style3D; the cases use "outline" and "in", giving two frames
// that differ only in their border.
std::shared_ptr<CPSubPane> frame(const std::string& style) {
    auto pane = std::make_shared<CP3DFrame>();
    pane->style3D(style);
    pane->contents("Group");
    return pane;
}

std::shared_ptr<CPSubPane> bitmapPane() {
    auto pane = std::make_shared<CPBitmapPane>();
    pane->contents(solidBitmap({20, 10}, ClrGreen));
    return pane;
}

template <typename Button>
std::shared_ptr<CPSubPane> titledPictureButton() {
    auto button = std::make_shared<Button>();
    button->contents("Choice");
    return button;
}

// Fills the value set with one text, one colour and one bitmap item, so all three kinds of item
// are drawn in both pictures.
std::shared_ptr<CPSubPane> filledValueSet() {
    auto set = std::make_shared<CPValueSet>();
    set->textItemRowColumn(Value("ab"), 1, 1);
    set->colorItemRowColumn(Value(ClrRed), 1, 2);
    set->bitmapItemRowColumn(Value(solidBitmap({8, 8}, ClrBlue)), 2, 1);
    return set;
}

using PictureCanvasTest = PaneFixture;

TEST_F(PictureCanvasTest, OnTheBuilderCanvasEveryPictureLooksAsAtTheOrigin) {
    const CanvasCase cases[] = {
        {"bitmap button", titledButton, {60, 40}},
        {"bitmap toggle, on", toggleOn, {40, 30}},
        {"group frame", [] { return frame("outline"); }, {80, 50}},
        {"sunken frame", [] { return frame("in"); }, {80, 50}},
        {"bitmap pane", bitmapPane, {30, 20}},
        {"check box", titledPictureButton<CP3DCheckBox>, {90, 24}},
        {"radio button", titledPictureButton<CP3DRadioButton>, {90, 24}},
        {"value set", filledValueSet, {60, 40}},
    };
    // The canvas is the extent plus this place plus (10, 10). The pane therefore has background on
    // every side. For example, the 60 by 40 bitmap button gets a 107 by 73 canvas and ends 10
    // pixels short of its right and bottom edges.
    const Point place(37, 23);
    for (const CanvasCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto pane = c.make();
        // The reference layout puts the pane at the origin with the case's extent, and reframe
        // follows the new rectangle before anything is drawn.
        pane->rectanglePrivate(Rectangle(Point(), c.extent));
        pane->reframe();
        auto atOrigin = Bitmap::screenExtent(c.extent);
        atOrigin->pen()->fillColor(atOrigin->boundingBox(), ClrMagenta);
        // The pane's own rectangle is both the drawing area and the clip, so the reference picture
        // holds exactly the pane and nothing else.
        pane->displayWithInRectClipRect(*atOrigin->pen(), pane->rect(), pane->rect());
        auto canvas = Bitmap::screenExtent(c.extent + place + Point(10, 10));
        canvas->pen()->fillColor(canvas->boundingBox(), ClrMagenta);
        const Rectangle placed = Rectangle::originExtent(place, c.extent);
        // The same pane object is moved rather than rebuilt, so both drawings come from identical
        // state apart from the rectangle.
        pane->rectanglePrivate(placed);
        pane->displayWithInRectClipRect(*canvas->pen(), placed, placed);
        // A frame's raised or sunken border lies on the ring just outside the pane.
        const Rectangle reach = placed.expandBy(1);
        // Inside the placed rectangle each pixel must match the reference shifted back by place.
        // For example, canvas pixel (40, 30) is compared with reference pixel (3, 7). Outside the
        // one-pixel ring every pixel must still be magenta, and the ring itself is not checked.
        int differing = 0;
        const Surface& moved = canvas->surface();
        for (int y = 0; y < moved.height(); ++y) {
            for (int x = 0; x < moved.width(); ++x) {
                const Point p(x, y);
                if (placed.containsPoint(p))
                    differing += moved.pixel(p) != atOrigin->surface().pixel(p - place);
                else if (!reach.containsPoint(p))
                    differing += moved.pixel(p) != ClrMagenta;
            }
        }
        // Counting instead of asserting per pixel gives one failure message per case, however many
        // pixels differ.
        EXPECT_EQ(differing, 0);
        // Both bitmaps are released at the end of every case, because each case creates its own
        // pair.
        atOrigin->release();
        canvas->release();
    }
}

}  // namespace
