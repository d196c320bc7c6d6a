/*
 * Checks that panes of several kinds cope with a bitmap released while they still show it. For
 * each kind, unfocused and then focused, a fresh blue bitmap goes to the factory and the pane is
 * placed in the fixture's window. The pane is painted once, the bitmap is released, and the pane
 * is invalidated and painted again. Its screenshot must then hold no blue pixel. Focus handling,
 * close and removeSubpane end each run, so the next run starts with the window free of that pane.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "PictureTestKit.h"
#include "foundation/PaneFixture.h"
#include "quorvel/host/objects/ColorConstants.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/pictures/CP3DRadioButton.h"
#include "quorvel/pictures/CPBitmapButton.h"
#include "quorvel/pictures/CPBitmapPane.h"
#include "quorvel/pictures/CPBitmapToggle.h"
#include "quorvel/pictures/CPValueSet.h"

using namespace quorvel;
using namespace quorvel::host;
using quorvel::testing::PaneFixture;
using quorvel::testing::screenShot;
using quorvel::testing::solidBitmap;

using ReleasedPictureTest = PaneFixture;

// An application may release a picture that a pane still shows. The pane then draws
// nothing of it (no error while painting, highlighting or marking the focus), and closing
// the pane, focused or not, never throws.
TEST_F(ReleasedPictureTest, PaneShowingAReleasedPictureDrawsNothingOfItAndClosesQuietly) {
    // Each factory hands the picture to its pane through a different setter: bitmap, onBitmap with
    // the toggle on, contents, or a value-set item at row 1, column 1.
    struct Case {
        const char* pane;
        std::function<std::shared_ptr<CPSubPane>(std::shared_ptr<Bitmap>)> make;
    };
    const Case cases[] = {
        {"CPBitmapButton", [](std::shared_ptr<Bitmap> p) {
             auto pane = std::make_shared<CPBitmapButton>();
             pane->bitmap(p);
             return pane;
         }},
        {"CPBitmapButton with a title", [](std::shared_ptr<Bitmap> p) {
             auto pane = std::make_shared<CPBitmapButton>();
             pane->bitmap(p);
             pane->contents(std::string("Go"));
             return pane;
         }},
        {"CPBitmapToggle, on", [](std::shared_ptr<Bitmap> p) {
             auto pane = std::make_shared<CPBitmapToggle>();
             pane->onBitmap(p);
             pane->selection(true);
             return pane;
         }},
        {"CP3DRadioButton", [](std::shared_ptr<Bitmap> p) {
             auto pane = std::make_shared<CP3DRadioButton>();
             pane->bitmap(p);
             return pane;
         }},
        {"CPBitmapPane", [](std::shared_ptr<Bitmap> p) {
             auto pane = std::make_shared<CPBitmapPane>();
             pane->contents(p);
             return pane;
         }},
        {"CPValueSet", [](std::shared_ptr<Bitmap> p) {
             auto pane = std::make_shared<CPValueSet>();
             pane->bitmapItemRowColumn(Value(p), 1, 1);
             return pane;
         }},
    };
    for (const Case& c : cases) {
        for (bool focused : {false, true}) {
            SCOPED_TRACE(std::string(c.pane) + (focused ? ", focused" : ""));
            // A new bitmap is made for every run, since the previous run released its own.
            auto picture = solidBitmap({12, 12}, ClrBlue);
            auto pane = place(c.make(picture), {20, 20, 100, 60});
            if (focused) pane->setFocus();
            // This first run paints while the picture is still live, so the release afterwards
            // hits a pane that has already drawn it.
            Notifier::run();
            picture->release();
            // Invalidating forces a second paint after the release, and that second paint is the
            // one under test.
            pane->invalidateRect();
            EXPECT_NO_THROW(Notifier::run());
            // Blue is the bitmap's only colour, so any blue pixel means the released picture was
            // drawn. ASSERT stops at the first such pixel.
            for (Color pixel : screenShot(*pane)) ASSERT_NE(pixel, ClrBlue);
            EXPECT_NO_THROW(pane->perform("gettingFocus"));
            EXPECT_NO_THROW(pane->close());
            // Removing the pane keeps later runs, which use the same rectangle, from painting over
            // a leftover pane.
            window->removeSubpane(*pane);
        }
    }
}
