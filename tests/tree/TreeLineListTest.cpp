/*
 * Tests TreeLineList by mirroring random splices against a std::vector that serves as the expected
 * model, then by handing it indices past its end. After each step the first test compares size,
 * the widest width and sampled lines, and it compares every line once at the end. The second test
 * checks that out-of-range calls are clamped or ignored.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "quorvel/tree/TreeLineList.h"

namespace quorvel::testing {
namespace {

using Line = TreeLineList::Line;

// Splicing runs of lines in and out anywhere, against a plain vector doing the same: the
// order, every lookup and the widest width must agree after each step, across block splits,
// emptied blocks and the regathering of small ones.
TEST(TreeLineList, SplicesAgreeWithAPlainSequence) {
    // Ids are fake pointers used only as distinct identities, and the +1 keeps every one of them
    // non-null.
    std::vector<CPTreeNode*> ids(5000);
    for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = reinterpret_cast<CPTreeNode*>(i + 1);
    // A fixed seed makes every run take the same steps, so a failing step number can be
    // reproduced.
    std::mt19937 random(7);
    std::vector<Line> expected;
    TreeLineList lines;
    std::size_t next = 0;
    // Ids repeat once more than 5000 lines have been made, and random widths stay within 0..999.
    auto fresh = [&](std::size_t n) {
        std::vector<Line> run;
        for (std::size_t i = 0; i < n; ++i, ++next)
            run.push_back({ids[next % ids.size()], static_cast<int>(random() % 1000)});
        return run;
    };
    for (int step = 0; step < 400; ++step) {
        // The upper bound is size + 1, so an insert can also append at the end.
        std::size_t at = expected.empty() ? 0 : random() % (expected.size() + 1);
        std::size_t n = random() % 1500;
        // Inserting while under 100 lines, and otherwise one time in three, keeps the list from
        // shrinking to nothing.
        if (random() % 3 == 0 || expected.size() < 100) {
            auto run = fresh(n);
            lines.insert(at, run);
            expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(at), run.begin(), run.end());
        } else {
            // The count the model can actually lose, e.g. size 300, at 250, n 1000 gives 50;
            // lines.erase gets the unclamped n and must clamp it itself.
            std::size_t gone = std::min(n, expected.size() - std::min(at, expected.size()));
            lines.erase(at, n);
            if (at < expected.size())
                expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at),
                               expected.begin() + static_cast<std::ptrdiff_t>(at + gone));
        }
        // 2000 + step is above any random width, so widest() must pick up this single edited line.
        if (!expected.empty() && step % 5 == 0) {
            std::size_t i = random() % expected.size();
            expected[i].width = 2000 + step;
            lines.width(i, expected[i].width);
        }
        ASSERT_EQ(lines.size(), expected.size()) << "step " << step;
        int widest = 0;
        for (const Line& l : expected) widest = std::max(widest, l.width);
        ASSERT_EQ(lines.widest(), widest) << "step " << step;
        // Sampling every 97th line keeps each step cheap; the full comparison comes after the
        // loop.
        for (std::size_t i = 0; i < expected.size(); i += 97) {
            ASSERT_EQ(lines.at(i)->node, expected[i].node) << "step " << step << " line " << i;
            ASSERT_EQ(lines.at(i)->width, expected[i].width);
        }
    }
    auto all = lines.all();
    ASSERT_EQ(all.size(), expected.size());
    EXPECT_TRUE(std::equal(all.begin(), all.end(), expected.begin(),
                           [](const Line& a, const Line& b) { return a.node == b.node && a.width == b.width; }));
}

TEST(TreeLineList, IndicesBeyondTheLinesChangeNothing) {
    TreeLineList lines;
    auto* a = reinterpret_cast<CPTreeNode*>(8);
    EXPECT_EQ(lines.at(0), nullptr);
    lines.erase(3, 2);
    lines.width(0, 5);
    lines.insert(10, {{a, 4}});   // clamped to the end
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.at(1), nullptr);
    // The insert at 10 landed at index 0, the only place in an empty list.
    EXPECT_EQ(lines.find(a), 0u);
    EXPECT_EQ(lines.find(nullptr), std::nullopt);
    lines.erase(0, 100);
    EXPECT_EQ(lines.size(), 0u);
    EXPECT_EQ(lines.widest(), 0);
}

}  // namespace
}  // namespace quorvel::testing
