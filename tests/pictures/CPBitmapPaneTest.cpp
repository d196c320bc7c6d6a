/*
 * Checks a pane that shows one bitmap, placed in a fixture window whose yellow background marks
 * any pixel the pane leaves to its parent. Most tests place the pane, which paints it, and then
 * read screen pixels back, so they check what reached the window rather than internal state.
 * DictionaryInPlace swaps the registry's "CPBitmapDict" entry for one scope and puts the saved
 * value back when it is destroyed, which lets a test paint against an empty dictionary.
 */
#include <gtest/gtest.h>

#include <set>

#include "PictureTestKit.h"
#include "foundation/PaneFixture.h"
#include "kit/HostAccess.h"
#include "quorvel/host/graphics/BitmapDictionary.h"
#include "quorvel/host/objects/ColorConstants.h"
#include "quorvel/host/windows/InputScript.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/objects/Registry.h"
#include "quorvel/pictures/CPBitmapButton.h"
#include "quorvel/pictures/CPBitmapPane.h"

using namespace quorvel;
using namespace quorvel::host;
using namespace quorvel::testing;

namespace {

// A 4 x 2 bitmap whose every pixel has its own colour.
Color patternColor(int x, int y) {
    // Red steps by 40 per column and green by 100 per row, so all eight pixels differ; for example
    // (3, 1) gives rgb(130, 120, 7).
    return rgb(40 * x + 10, 100 * y + 20, 7);
}

std::shared_ptr<Bitmap> pattern() {
    Surface surface(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) surface.setPixel(x, y, patternColor(x, y));
    return Bitmap::fromSurface(std::move(surface));
}

// Puts another bitmap dictionary in the registry for the life of the scope.
class DictionaryInPlace {
public:
    // The current registry value is read into m_saved before the replacement is stored; in the
    // other order the destructor would put back the replacement instead of the original.
    explicit DictionaryInPlace(std::shared_ptr<BitmapDictionary> replacement)
        : m_saved(Registry::global().at("CPBitmapDict")) {
        Registry::global().atPut("CPBitmapDict", Value(std::move(replacement)));
    }
    ~DictionaryInPlace() { Registry::global().atPut("CPBitmapDict", m_saved); }

private:
    Value m_saved;
};

}  // namespace

// The fixture's window is yellow, so that the parent's background shows.
class CPBitmapPaneTest : public PaneFixture {
protected:
    void SetUp() override {
        PaneFixture::SetUp();
        window->backColor(ClrYellow);
    }
};

// The ASSERT guards front() on an empty dictionary. The pane's first paint takes the dictionary's
// first value, and the builder text names it by the first key, so the test expects values and keys
// in the same order.
TEST_F(CPBitmapPaneTest, FirstPaintTakesTheDictionarysFirstBitmapAndKeepsIt) {
    auto dictionary = BitmapDictionary::global();
    ASSERT_FALSE(dictionary->values().empty());
    auto pane = place(std::make_shared<CPBitmapPane>(), {10, 10, 60, 60});
    EXPECT_EQ(pane->contents(), dictionary->values().front());
    EXPECT_EQ(builderText(*pane, "  "),
              ";\n  contents: (CPBitmapDict at: '" + dictionary->keys().front() + "')");
}

TEST_F(CPBitmapPaneTest, WithoutAnyBitmapOnlyTheBackgroundIsPainted) {
    auto pane = std::make_shared<CPBitmapPane>();   // the library is loaded by now
    // The pane is made before the swap and placed inside the scope, so its first paint looks in
    // the empty dictionary: contents stay null and both corners of the 20 x 20 pane, (0, 0) and
    // (19, 19), show the window's yellow.
    DictionaryInPlace empty(std::make_shared<BitmapDictionary>());
    place(pane, {10, 10, 30, 30});
    EXPECT_EQ(pane->contents(), nullptr);
    EXPECT_EQ(screenPixel(*pane, {0, 0}), ClrYellow);
    EXPECT_EQ(screenPixel(*pane, {19, 19}), ClrYellow);
}

TEST_F(CPBitmapPaneTest, PlacementAtItsOwnSizeOrStretchedOverThePane) {
    struct Case {
        std::optional<std::string> placement;
        Point at;
        Color shown;
    };
    // The pane is 8 x 4 and the bitmap 4 x 2. Stretched, each bitmap pixel covers 2 x 2 pane
    // pixels, so pane (3, 1) reads bitmap (1, 0) and (7, 3) reads (3, 1); at its own size, pane
    // (4, 0) is just right of the bitmap and shows the parent.
    const Case cases[] = {
        {std::nullopt, {3, 1}, patternColor(3, 1)},
        {std::nullopt, {7, 3}, ClrYellow},          // beyond the bitmap: the parent's colour
        {"fixedSize", {4, 0}, ClrYellow},
        {"stretchToFit", {0, 0}, patternColor(0, 0)},
        {"stretchToFit", {3, 1}, patternColor(1, 0)},   // twice as wide and high
        {"stretchToFit", {7, 3}, patternColor(3, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement.value_or("none") + " at " + c.at.printString());
        auto pane = std::make_shared<CPBitmapPane>();
        pane->contents(pattern());
        pane->cpStyle(c.placement);
        place(pane, {10, 10, 18, 14});
        EXPECT_EQ(screenPixel(*pane, c.at), c.shown);
        // Each case removes its pane so the next one is painted over an empty window.
        window->removeSubpane(*pane);
    }
}

// The pane gets exactly the bell's extent, so every sampled pixel belongs to the bitmap, and the
// set must hold both pane colours and nothing else, for either placement.
TEST_F(CPBitmapPaneTest, MonochromeBitmapTakesThePanesColours) {
    auto bell = BitmapDictionary::global()->at("bell");
    ASSERT_TRUE(bell && bell->isMono());
    for (const char* placement : {"fixedSize", "stretchToFit"}) {
        SCOPED_TRACE(placement);
        auto pane = std::make_shared<CPBitmapPane>();
        pane->contents(bell);
        pane->cpStyle(std::string(placement));
        pane->foreColor(ClrRed);
        pane->backColor(ClrBlue);
        place(pane, Rectangle::originExtent({10, 10}, bell->extent()));
        std::set<Color> shown;
        for (int y = 0; y < bell->height(); ++y)
            for (int x = 0; x < bell->width(); ++x) shown.insert(screenPixel(*pane, {x, y}));
        EXPECT_EQ(shown, (std::set<Color>{ClrRed, ClrBlue}));
        window->removeSubpane(*pane);
    }
}

// A detached pane stores contents without a window to repaint. A placed one starts with nothing to
// update, and new contents mark its whole 30 x 20 client area; only Notifier::run turns that into
// the red pixel.
TEST_F(CPBitmapPaneTest, NewContentsRepaintTheWholePaneOnceTheWindowExists) {
    auto detached = std::make_shared<CPBitmapPane>();
    auto red = solidBitmap({5, 5}, ClrRed);
    detached->contents(red);
    EXPECT_EQ(detached->contents(), red);

    auto pane = place(std::make_shared<CPBitmapPane>(), {10, 10, 40, 30});
    ASSERT_TRUE(HostAccess::updateRegion(*pane).isEmpty());
    pane->contents(red);
    EXPECT_TRUE(HostAccess::updateRegion(*pane)
                    .sameArea(Region(Rectangle(0, 0, 30, 20))));
    Notifier::run();
    EXPECT_EQ(screenPixel(*pane, {2, 2}), ClrRed);
}

// Pane point (30, 20) is window point (40, 30), inside the button at (20, 20)-(80, 50); with
// HTTRANSPARENT the click passes through the pane and the button fires once.
TEST_F(CPBitmapPaneTest, ClicksFallThroughToTheWindowBeneath) {
    auto pane = place(std::make_shared<CPBitmapPane>(), {10, 10, 110, 110});
    auto button = place(std::make_shared<CPBitmapButton>(), {20, 20, 80, 50});
    int clicks = 0;
    button->when("clicked", [&] { ++clicks; });
    EXPECT_EQ(pane->sendMessage(WM_NCHITTEST), HTTRANSPARENT);
    Notifier::script().at(Notifier::millisecondClockValue() + 10).click(*pane, {30, 20});
    Notifier::run();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(pane->sendMessage(WM_ERASEBKGND), 0);   // the default erase: no class brush
}

// Suggested size is 50 x 50 without a bitmap and the bitmap's extent with one. usesColor turns
// true only for the mono bell, builder text is empty for a bitmap not in the dictionary, and
// copySpecificsTo carries both contents and stretch style across.
TEST_F(CPBitmapPaneTest, BuilderAnswers) {
    CPBitmapPane pane;
    EXPECT_EQ(pane.suggestedSize(), Point(50, 50));
    EXPECT_FALSE(pane.usesColor());
    pane.contents(solidBitmap({7, 9}, ClrRed));
    EXPECT_EQ(pane.suggestedSize(), Point(7, 9));
    EXPECT_FALSE(pane.usesColor());
    EXPECT_EQ(builderText(pane), "");   // not in the dictionary
    auto bell = BitmapDictionary::global()->at("bell");
    ASSERT_TRUE(bell && bell->isMono());
    pane.contents(bell);
    EXPECT_TRUE(pane.usesColor());
    pane.stretchToFit();
    EXPECT_EQ(pane.cpStyle(), Value::name("stretchToFit"));

    CPBitmapPane target;
    pane.copySpecificsTo(target);
    EXPECT_EQ(target.contents(), bell);
    EXPECT_TRUE(target.isStretched());
    EXPECT_EQ(builderText(target, "  "), ";\n  contents: (CPBitmapDict at: 'bell')");
    EXPECT_EQ(target.styles(), (CPSubPane::Names{"fixedSize", "stretchToFit"}));
    EXPECT_EQ(target.mutationTypes(),
              (CPSubPane::Names{"Button", "CPBitmapButton", "CPBitmapPane"}));
    EXPECT_EQ(target.mutationExceptions(),
              (CPSubPane::Names{"Toggle", "CPHorizontalPictureButton"}));
    EXPECT_FALSE(target.isATabStop());
    EXPECT_FALSE(target.usesFocus());
    EXPECT_EQ(target.attributeEditorName(), "DXBitmapPicker");
}
