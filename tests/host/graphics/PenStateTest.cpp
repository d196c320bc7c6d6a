// The graphics tool's state stack and the scopes built on it: saving and restoring the whole
// state, a translated origin, and clips that nest by intersection and come back exactly.
#include <gtest/gtest.h>

#include <stdexcept>

#include "PenTestPicture.h"
#include "quorvel/host/graphics/ClipScope.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/PenStateScope.h"
#include "quorvel/host/graphics/Surface.h"
#include "quorvel/host/objects/HostError.h"

using namespace quorvel::host;
using namespace quorvel::host::testing;

namespace {

// Adds to the fixture a way to see the clip as pixels, and resets the surface after each look so
// that several looks in one test don't pile up.
class PenState : public PenOnPaper {
protected:
    // Fills everything the clip allows, then clears the surface again for the next look.
    Picture allowed() {
        fillAll();
        Picture drawn = picture();
        // Assigns into the same object rather than replacing it, so a pen bound by the address
        // &surface, as these tests bind it, keeps drawing on the cleared pixels.
        surface = Surface(8, 6, Paper);
        return drawn;
    }
};

// save on an empty stack answers level 1; every setting changed after it, from clip and origin to
// the current position, must come back to the defaults checked below.
TEST_F(PenState, RestoreBringsBackEveryPartOfTheState) {
    const int level = pen.save();
    EXPECT_EQ(level, 1);
    pen.intersectClipRect({1, 1, 3, 3});
    pen.setViewportOrg({2, 2});
    pen.foreColor(Ink);
    pen.backColor(Paper);
    pen.setTextAlign(TA_CENTER);
    pen.setBackMode(TRANSPARENT);
    pen.rectangle({1, 2, 3, 4});
    pen.place({5, 5});
    EXPECT_TRUE(pen.restoreTo(level));

    EXPECT_EQ(pen.saveDepth(), 0);
    EXPECT_EQ(pen.clipBox(), surface.bounds());
    EXPECT_EQ(pen.viewportOrigin(), Point(0, 0));
    EXPECT_EQ(pen.foreColor(), rgb(0, 0, 0));
    EXPECT_EQ(pen.backColor(), rgb(255, 255, 255));
    EXPECT_EQ(pen.textAlign(), TA_LEFT | TA_TOP);
    EXPECT_EQ(pen.backMode(), OPAQUE);
    EXPECT_EQ(pen.rectangle(), Rectangle(Point(), surface.bounds().extent()));
    EXPECT_EQ(pen.position(), Point(0, 0));
}

// Levels count the depth reached by each save: outer is 1, inner 2, the unnamed third 3. Restoring
// level 2 drops both 3 and 2, leaving depth 1 and the Ink set before inner was taken.
TEST_F(PenState, RestoringALevelDropsTheLevelsAboveIt) {
    const int outer = pen.save();
    pen.foreColor(Ink);
    const int inner = pen.save();
    pen.foreColor(Paper);
    pen.save();
    EXPECT_EQ(pen.saveDepth(), 3);
    EXPECT_TRUE(pen.restoreTo(inner));
    EXPECT_EQ(pen.foreColor(), Ink);
    EXPECT_EQ(pen.saveDepth(), 1);
    EXPECT_TRUE(pen.restoreTo(outer));
    EXPECT_EQ(pen.foreColor(), rgb(0, 0, 0));
}

// Before any save, 0, -1, 1 and 5 all name no level; each is refused and leaves the colour as it
// is.
TEST_F(PenState, RestoringALevelNotSavedAnswersFalseAndChangesNothing) {
    pen.foreColor(Ink);
    for (int level : {0, -1, 1, 5}) {
        SCOPED_TRACE(level);
        EXPECT_FALSE(pen.restoreTo(level));
        EXPECT_EQ(pen.foreColor(), Ink);
    }
    const int level = pen.save();
    EXPECT_TRUE(pen.restoreTo(level));
    // A level that has been restored is gone, so a second restore of it is refused.
    EXPECT_FALSE(pen.restoreTo(level));
}

// Binding discards the saved levels, so a level taken before bind can no longer be restored.
TEST_F(PenState, BindingEmptiesTheStack) {
    const int level = pen.save();
    pen.bind(&surface, surface.bounds());
    EXPECT_EQ(pen.saveDepth(), 0);
    EXPECT_FALSE(pen.restoreTo(level));
}

// Scopes add their offset to the origin in force: (1, 0) + (2, 3) = (3, 3), so the 2 x 2 fill
// lands at device columns and rows 3 to 4. The inner scope adds (2, -3) to reach (5, 0), where the
// single pixel shows in the top row.
TEST_F(PenState, ScopeTranslatesTheOriginAndPutsItBack) {
    pen.setViewportOrg({1, 0});
    {
        PenStateScope scope(pen, {2, 3});
        EXPECT_EQ(pen.viewportOrigin(), Point(3, 3));
        pen.fillColor({0, 0, 2, 2}, Ink);
        {
            PenStateScope inner(pen, {2, -3});
            pen.setPixel({0, 0}, Ink);
        }
        EXPECT_EQ(pen.viewportOrigin(), Point(3, 3));
    }
    EXPECT_EQ(pen.viewportOrigin(), Point(1, 0));
    EXPECT_EQ(picture(), (Picture{".....#..", "........", "........", "...##...", "...##...",
                                  "........"}));
}

// The scope's destructor runs during unwinding. It undoes both the origin and the clip set inside
// the scope and drops the level the scope saved.
TEST_F(PenState, ScopePutsTheStateBackWhenLeftByAnException) {
    try {
        PenStateScope scope(pen, {4, 4});
        pen.intersectClipRect({0, 0, 1, 1});
        throw std::runtime_error("drawing failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(pen.viewportOrigin(), Point(0, 0));
    EXPECT_EQ(pen.clipBox(), surface.bounds());
    EXPECT_EQ(pen.saveDepth(), 0);
}

// Each intersection narrows the clip already there: {1,1,6,5} meets {3,0,8,3} in {3,1,6,3}. That
// shares nothing with {0,4,2,6}, so the third call answers NULLREGION and nothing can be painted.
TEST_F(PenState, IntersectClipRectNarrowsAndAnswersTheKind) {
    EXPECT_EQ(pen.intersectClipRect({1, 1, 6, 5}), SIMPLEREGION);
    EXPECT_EQ(pen.intersectClipRect({3, 0, 8, 3}), SIMPLEREGION);
    EXPECT_EQ(pen.clipBox(), Rectangle(3, 1, 6, 3));
    EXPECT_EQ(pen.intersectClipRect({0, 4, 2, 6}), NULLREGION);
    EXPECT_EQ(allowed(), (Picture{"........", "........", "........", "........", "........",
                                  "........"}));
    pen.clearClip();
}

// The clips of nested scopes meet; each scope gives back exactly the clip it found, also a
// clip that is no rectangle.
TEST_F(PenState, ClipScopesNestAndComeBackExactly) {
    // Cutting the top-left 3 x 2 corner out of the visible region makes the bound clip no
    // rectangle, as the dots in the first two rows of whole show.
    Region visible(surface.bounds());
    visible.subtract(Rectangle(0, 0, 3, 2));
    pen.bind(&surface, surface.bounds(), visible);
    const Picture whole{"...#####", "...#####", "########", "########", "########",
                        "########"};
    {
        // The outer rectangle meets the visible region, so row 1 keeps only columns 3 to 6.
        ClipScope outer(pen, {1, 1, 7, 5});
        const Picture outerClip{"........", "...####.", ".######.", ".######.", ".######.",
                                "........"};
        EXPECT_EQ(allowed(), outerClip);
        {
            // The inner rectangle meets the outer scope's clip, leaving columns 4 to 6 of rows 1
            // to 4.
            ClipScope inner(pen, {4, 0, 8, 6});
            EXPECT_EQ(allowed(), (Picture{"........", "....###.", "....###.", "....###.",
                                          "....###.", "........"}));
        }
        EXPECT_EQ(allowed(), outerClip);
    }
    // Leaving the last scope brings back the cut corner as well, not just a bounding rectangle.
    EXPECT_EQ(allowed(), whole);
}

// A clip rectangle is taken in the coordinates in force; the clip stays on the device when
// the origin moves back.
TEST_F(PenState, ClipScopeInsideATranslatedScopeUsesTheTranslatedCoordinates) {
    // With the origin at (4, 2), the clip {0,0,2,2} covers device columns 4 to 5 and rows 2 to 3,
    // while clipBox reports it in logical coordinates.
    PenStateScope pane(pen, {4, 2});
    ClipScope clip(pen, {0, 0, 2, 2});
    EXPECT_EQ(pen.clipBox(), Rectangle(0, 0, 2, 2));
    // Moving the origin back leaves the clip where it was on the device.
    pen.setViewportOrg({0, 0});
    EXPECT_EQ(allowed(), (Picture{"........", "........", "....##..", "....##..", "........",
                                  "........"}));
}

// A ClipScope does not give back the fore colour set inside it.
TEST_F(PenState, ClipScopeKeepsTheColoursSetInsideIt) {
    {
        ClipScope clip(pen, {0, 0, 1, 1});
        pen.foreColor(Ink);
    }
    EXPECT_EQ(pen.foreColor(), Ink);
}

// On an unbound pen the ClipScope constructor throws HostError. The save and restore that follow
// show the stack still works afterwards.
TEST(PenStateUnbound, ClipScopeRaisesAndTheStackStillWorks) {
    Pen pen;
    EXPECT_THROW({ ClipScope scope(pen, {0, 0, 1, 1}); }, HostError);
    const int level = pen.save();
    pen.foreColor(PenOnPaper::Ink);
    EXPECT_TRUE(pen.restoreTo(level));
    EXPECT_EQ(pen.foreColor(), rgb(0, 0, 0));
}

}  // namespace
