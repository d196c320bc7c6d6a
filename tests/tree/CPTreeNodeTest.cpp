#include <pthread.h>

#include <gtest/gtest.h>

#include <sstream>

#include "kit/Pixels.h"
#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/objects/ColorConstants.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/tree/CPTreeNode.h"
#include "tree/TreeTestKit.h"

namespace quorvel::testing {
namespace {

using host::Bitmap;
using host::HostError;
using host::Rectangle;
using host::Value;

std::vector<std::string> lines(const CPTreeNode::Nodes& nodes) {
    std::vector<std::string> out;
    for (const auto& n : nodes) out.push_back(n->listString());
    return out;
}

// Music
//   Bach
//     Fugue
//     Suite
//   Cage
class CPTreeNodeTest : public ::testing::Test {
protected:
    CPTreeNodeTest() {
        auto bach = music->add("Bach");
        bach->add("Fugue");
        bach->add("Suite");
        music->add("Cage")->noKids();
    }
    CPTreeNode::Node root() { return CPTreeNode::make(Value(music), owner); }

    std::shared_ptr<TestOwner> owner = std::make_shared<TestOwner>();
    std::shared_ptr<Thing> music = thing("Music");
};

TEST_F(CPTreeNodeTest, MirrorsTheObjectTreeThroughTheOwnersAccessors) {
    auto node = root();
    EXPECT_EQ(lines(node->asFullList()), (std::vector<std::string>{"Music", "Bach", "Fugue", "Suite", "Cage"}));
    const auto& bach = node->children()->at(0);
    EXPECT_EQ(bach->parent(), node);
    EXPECT_EQ(bach->owner(), owner);
    EXPECT_EQ(bach->children()->at(1)->depthInTree(), 2);
    EXPECT_EQ(node->depthInTree(), 0);
    // Cage answered an empty collection, Fugue answered absent.
    EXPECT_TRUE(node->children()->at(1)->children().has_value());
    EXPECT_FALSE(bach->children()->at(0)->children().has_value());
    // The names are read on every use: renaming the accessor shows at once.
    owner->name = host::Selector("printString");
    EXPECT_EQ(node->listString(), "a Thing Music");
}

TEST_F(CPTreeNodeTest, WithoutAChildrenAccessorEveryNodeIsALeafAndKeepsWhatItHad) {
    owner->children.reset();
    auto flat = root();
    EXPECT_FALSE(flat->children().has_value());
    owner->children = host::Selector("kids");
    auto node = root();
    owner->children.reset();
    node->getChildren();
    EXPECT_EQ(node->asFullList().size(), 5u);
}

TEST_F(CPTreeNodeTest, TheCollapsedMarkNeedsAtLeastOneChild) {
    auto node = root();
    const auto& bach = node->children()->at(0);
    const auto& cage = node->children()->at(1);
    const auto& fugue = bach->children()->at(0);
    struct Case {
        const CPTreeNode::Node* node;
        bool collapsed;
        std::string shown;
    };
    const Case cases[] = {
        {&bach, true, "Bach..."}, {&bach, false, "Bach"},
        {&cage, true, "Cage"},    // an empty child collection
        {&fugue, true, "Fugue"},  // no child collection
    };
    auto font = host::Font::fixed(7, 10, 3);
    for (const Case& c : cases) {
        (*c.node)->collapsed(c.collapsed);
        EXPECT_EQ((*c.node)->listString(), c.shown);
        // The mark is measured: 1 + 3 x depth + 1 character widths beside the text.
        int depth = (*c.node)->depthInTree();
        EXPECT_EQ((*c.node)->displayWidth(*font), 7 * (2 + 3 * depth + int(c.shown.size())));
    }
}

TEST_F(CPTreeNodeTest, CollapsingHidesDescendantsAndExpandingRestoresTheirOwnFlags) {
    auto node = root();
    const auto& bach = node->children()->at(0);
    bach->collapsed(true);
    node->expandOrCollapse();
    EXPECT_EQ(lines(node->asFlatList()), (std::vector<std::string>{"Music..."}));
    EXPECT_EQ(node->asFullList().size(), 5u);
    node->expandOrCollapse();
    EXPECT_EQ(lines(node->asFlatList()), (std::vector<std::string>{"Music", "Bach...", "Cage"}));
    EXPECT_EQ(node->visibleDescendantCount(), 2u);
    EXPECT_EQ(bach->asFlatList().front(), bach);
}

TEST_F(CPTreeNodeTest, ExpandToOpensTheAncestorsOnly) {
    auto node = root();
    node->expandTo();
    EXPECT_FALSE(node->collapsed());
    const auto& bach = node->children()->at(0);
    const auto& suite = bach->children()->at(1);
    node->collapsed(true);
    bach->collapsed(true);
    suite->collapsed(true);
    suite->expandTo();
    EXPECT_FALSE(node->collapsed());
    EXPECT_FALSE(bach->collapsed());
    EXPECT_TRUE(suite->collapsed());
}

TEST_F(CPTreeNodeTest, MeasuresTheVisibleSubtreeAndEveryIcon) {
    auto font = host::Font::fixed(5, 8, 2);
    auto tall = solidIcon(4, 30, host::ClrRed);
    auto node = root();
    const auto& bach = node->children()->at(0);
    // The widest visible line: "Fugue" and "Suite" at depth 2, 5 characters plus 2 + 6.
    EXPECT_EQ(node->maxDisplayWidth(*font), 5 * (2 + 6 + 5));
    bach->collapsed(true);
    // Hidden lines no longer count; "Bach..." at depth 1 is now the widest.
    EXPECT_EQ(node->maxDisplayWidth(*font), 5 * (2 + 3 + 7));
    EXPECT_EQ(node->maxIconHeight(), 0);
    std::static_pointer_cast<Thing>(bach->children()->at(1)->object().asObject())->icon(tall);
    EXPECT_EQ(node->maxIconHeight(), 30);   // icons of collapsed subtrees count
}

// A 16 x 16 icon in a 20-pixel box sits 2 below the top and one character in; the text
// follows one character after it. Without an icon the text starts at 1 + 3 x depth characters.
TEST_F(CPTreeNodeTest, DrawsIndentIconAndTextWhereTheLineSaysSo) {
    const int cw = 6;
    auto font = host::Font::fixed(cw, 10, 4);   // 14 high: text top = (20 - 14) // 2 = 3
    auto icon = solidIcon(16, 16, host::ClrBlue);
    music->icon(icon);
    auto node = root();
    auto shot = Bitmap::screenExtent({200, 60});
    auto& pen = *shot->pen();
    pen.font(font);
    pen.fillColor({0, 0, 200, 60}, host::ClrRed);
    pen.foreColor(host::ClrBlack);
    const Rectangle box(10, 5, 190, 25);
    node->displayWithInBox(pen, box);
    const auto& s = shot->surface();
    EXPECT_EQ(inkBox(s, host::ClrBlue, box), Rectangle(10 + cw, 7, 10 + cw + 16, 23));
    EXPECT_EQ(inkBox(s, host::ClrBlack, box).topLeft(), host::Point(10 + cw + 16 + cw, 8));
    EXPECT_EQ(countColor(s, box, host::ClrRed), 0);          // the box is painted white first
    EXPECT_EQ(countColor(s, host::ClrRed), 200 * 60 - 180 * 20);

    const Rectangle lower(10, 30, 190, 50);
    const auto& suite = node->children()->at(0)->children()->at(1);
    suite->displayWithInBox(pen, lower);
    EXPECT_EQ(inkBox(s, host::ClrBlack, lower).topLeft(), host::Point(10 + cw * 7, 33));
}

TEST_F(CPTreeNodeTest, PrintsTheLineAndWhetherItHasAnIcon) {
    auto node = root();
    node->collapsed(true);
    EXPECT_EQ(node->printString(), "<Music...> ");
    music->icon(solidIcon(2, 2, host::ClrRed));
    EXPECT_EQ(node->printString(), "<Music...> [has icon]");
}

// A cycle in the application's objects: the object met again on its own path becomes a
// leaf, shown once more; everything else is built as usual.
TEST(CPTreeNodeCycles, AnObjectMetAgainOnItsPathBecomesALeaf) {
    auto owner = std::make_shared<TestOwner>();
    struct Case {
        std::string name;
        std::function<std::shared_ptr<Thing>()> build;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"its own child", [] { auto a = thing("A"); a->adopt(Value(a)); return a; }, {"A", "A"}},
        {"a grandchild's child", [] {
             auto a = thing("A");
             auto b = a->add("B");
             b->add("C")->adopt(Value(a));
             return a; }, {"A", "B", "C", "A"}},
        {"shared but no cycle", [] {
             auto a = thing("A");
             auto s = thing("S");
             s->add("x");
             a->adopt(Value(s));
             a->adopt(Value(s));
             return a; }, {"A", "S", "x", "S", "x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto top = c.build();
        auto node = CPTreeNode::make(Value(top), owner);
        EXPECT_EQ(lines(node->asFullList()), c.lines);
        // Break the application's own cycle so that its objects are freed.
        top->kids(Value());
    }
}

// Plain values answer printString only: under a children accessor they are leaves, while an
// object that does not answer it is a clear error for the whole build.
TEST(CPTreeNodeBadInput, PlainValuesAreLeavesObjectsMustAnswer) {
    auto owner = std::make_shared<TestOwner>();
    owner->name = host::Selector("printString");
    auto a = thing("A");
    a->kids(Value::array({Value(7), Value("seven")}));
    auto node = CPTreeNode::make(Value(a), owner);
    EXPECT_EQ(lines(node->asFullList()), (std::vector<std::string>{"a Thing A", "7", "'seven'"}));
    a->adopt(Value(std::make_shared<host::DynamicObject>("Mute")));
    EXPECT_THROW(node->getChildren(), HostError);
    EXPECT_EQ(node->asFullList().size(), 3u);
}

TEST(CPTreeNodeStructure, RefusesParentsAndChildrenThatMakeACycle) {
    auto owner = std::make_shared<TestOwner>();
    auto a = thing("A");
    a->add("B")->add("C");
    auto node = CPTreeNode::make(Value(a), owner);
    auto b = node->children()->at(0);
    auto c = b->children()->at(0);
    EXPECT_THROW(node->parent(c), HostError);
    EXPECT_THROW(node->parent(node), HostError);
    EXPECT_THROW(c->children(CPTreeNode::Nodes{node}), HostError);
    EXPECT_THROW(c->children(CPTreeNode::Nodes{c}), HostError);
    EXPECT_THROW(c->children(CPTreeNode::Nodes{nullptr}), HostError);
    EXPECT_EQ(node->asFullList().size(), 3u);
    EXPECT_EQ(node->parent(), nullptr);
    c->children(std::nullopt);
    EXPECT_FALSE(c->children().has_value());
}

// Bad answers from the application: a clear error or a defined line, and the tree keeps its
// nodes.
TEST(CPTreeNodeBadInput, FailingOrWrongAccessorsKeepTheNodes) {
    auto owner = std::make_shared<TestOwner>();
    auto a = thing("A");
    a->add("B");
    auto node = CPTreeNode::make(Value(a), owner);
    struct Case {
        std::string name;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"children not a list", [&] { a->kids(Value(42)); }},
        {"children accessor missing", [&] { owner->children = host::Selector("nothingHere"); }},
        {"a grandchild's children not a list", [&] {
             a->kids(Value());
             a->add("B2")->kids(Value("x")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil();
        EXPECT_THROW(node->getChildren(), HostError);
        EXPECT_EQ(lines(node->asFullList()), (std::vector<std::string>{"A", "B"}));
        owner->children = host::Selector("kids");
    }
}

TEST(CPTreeNodeBadInput, NamesAndIconsOfTheWrongKindStillDrawALine) {
    auto owner = std::make_shared<TestOwner>();
    auto font = host::Font::fixed(4, 6, 2);
    auto a = std::make_shared<host::DynamicObject>("Odd");
    a->answer("name", Value(42)).answer("icon", Value("not a bitmap"));
    owner->children.reset();
    auto node = CPTreeNode::make(Value(a), owner);
    EXPECT_EQ(node->listString(), "42");
    EXPECT_EQ(node->icon(), nullptr);
    owner->name = host::Selector("missing");
    EXPECT_THROW(node->listString(), HostError);
    EXPECT_EQ(node->shownString(), "an Odd");
    EXPECT_EQ(node->displayWidth(*font), 4 * (2 + 6));
    owner->icon = host::Selector("alsoMissing");
    EXPECT_EQ(node->iconWidth(), 0);
    auto shot = Bitmap::screenExtent({50, 10});
    shot->pen()->font(font);
    EXPECT_NO_THROW(node->displayWithInBox(*shot->pen(), {0, 0, 50, 10}));
    EXPECT_EQ(node->printString(), "<an Odd> ");
}

TEST(CPTreeNodeBadInput, WithoutOwnerTheNodeShowsThePrintedForm) {
    auto node = CPTreeNode::make(Value(12), nullptr);
    EXPECT_EQ(node->listString(), "12");
    EXPECT_FALSE(node->children().has_value());
    EXPECT_EQ(node->icon(), nullptr);
}

// An object that answers one child one level deeper, down to a limit, made as it is asked:
// a chain as deep as wanted without a chain of application objects to free.
class Level : public host::Object {
public:
    Level(int depth, int limit) : m_depth(depth), m_limit(limit) {}
    std::string className() const override { return "Level"; }
    static host::MethodTable& classMethods() {
        static host::MethodTable table(&Object::classMethods(), {
            {"name", host::MethodTable::reader(&Level::name)},
            {"kids", host::MethodTable::reader(&Level::kids)},
        });
        return table;
    }
    std::string name() const { return "L" + std::to_string(m_depth); }
    Value kids() const {
        if (m_depth == m_limit) return Value();
        return Value::array({Value(std::make_shared<Level>(m_depth + 1, m_limit))});
    }

protected:
    const host::MethodTable& methods() const override { return classMethods(); }

private:
    int m_depth;
    int m_limit;
};

// Runs `work` on a thread with a small stack, so that a walk recursing once per level fails
// here at once rather than on some other machine.
void onSmallStack(const std::function<void()>& work) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 256 * 1024);
    pthread_t thread;
    auto* job = new std::function<void()>(work);
    auto run = [](void* p) -> void* {
        auto* w = static_cast<std::function<void()>*>(p);
        (*w)();
        delete w;
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, run, job), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

TEST(CPTreeNodeDeep, AHundredThousandLevelsAreWalkedWithoutRecursion) {
    const int limit = 100000;
    onSmallStack([&] {
        auto owner = std::make_shared<TestOwner>();
        auto font = host::Font::fixed(1, 1, 0);
        auto node = CPTreeNode::make(Value(std::make_shared<Level>(0, limit)), owner);
        auto all = node->asFlatList();
        EXPECT_EQ(all.size(), std::size_t(limit) + 1);
        EXPECT_EQ(node->asFullList().size(), std::size_t(limit) + 1);
        EXPECT_EQ(all.back()->depthInTree(), limit);
        EXPECT_EQ(node->maxIconHeight(), 0);
        // The deepest line: 1 + 3 x limit + 1 characters and "L100000".
        EXPECT_EQ(node->maxDisplayWidth(*font), 2 + 3 * limit + 7);
        all.back()->collapsed(true);
        all.back()->expandTo();
        all.clear();
        node.reset();   // tearing the chain down nests no destructors
    });
}

}  // namespace
}  // namespace quorvel::testing
