// The tree list under a long run of careless input: every named operation performed with
// hostile values, random trees (shared objects, cycles, wrong kinds of children), clicks,
// keys and toggles. After each step the control holds one item per line, every line has its
// node and the selection, when there is one, names a line.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "kit/HostAccess.h"
#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/windows/MainWindow.h"
#include "quorvel/tree/CPHierarchicalListBox.h"
#include "tree/TreeTestKit.h"

namespace quorvel::testing {
namespace {

using host::ListBox;
using host::Notifier;
using host::Value;

std::vector<Value> hostileValues() {
    return {Value(), Value(0), Value(-1), Value(std::numeric_limits<long long>::max()),
            Value(std::numeric_limits<long long>::min()), Value(true), Value(""),
            Value(std::string(5000, 'x')), Value("\xff\xfe"), Value::name("kids"),
            Value::character(0x10FFFF), Value(host::Point(-5, 7)), Value::array({}),
            Value::orderedCollection({Value(1), Value()}), Value::array({Value(3), Value("a")})};
}

// A random tree of up to a few dozen things; now and then an object appears twice, under
// itself, or with children that are not a list (adding under such a thing later throws, and
// the tree is left half-built). Every thing joins `made` as it is made, so that the test can
// undo the cycles it built once it is done with them.
Value randomTree(std::mt19937& random, std::vector<std::shared_ptr<Thing>>& made) {
    std::vector<std::shared_ptr<Thing>> all{thing("root" + std::to_string(random() % 10))};
    made.push_back(all.front());
    int size = 1 + static_cast<int>(random() % 40);
    for (int i = 1; i < size; ++i) {
        auto parent = all[random() % all.size()];
        auto child = parent->add(std::string(1, static_cast<char>('A' + random() % 26)) + std::to_string(i));
        all.push_back(child);
        made.push_back(child);
        switch (random() % 12) {
        case 0: child->adopt(Value(all[random() % all.size()])); break;   // shared, maybe a cycle
        case 1: child->kids(Value(42)); break;
        case 2: child->adopt(Value("plain")); break;
        default: break;
        }
    }
    std::vector<Value> roots{Value(all.front())};
    if (random() % 2) roots.push_back(Value(all[random() % all.size()]));
    return Value::orderedCollection(roots);
}

TEST(CPHierarchicalListBoxStress, CarelessInputLeavesAConsistentList) {
    HostAccess::freshHost();
    std::vector<std::shared_ptr<Thing>> made;
    {
        auto window = std::make_shared<host::MainWindow>();
        window->frame(host::Rectangle(0, 0, 300, 200));
        auto tree = std::make_shared<CPHierarchicalListBox>();
        tree->curFont(host::Font::fixed(7, 9, 3));
        tree->nameMethod("name");
        tree->childrenMethod(std::string("kids"));
        tree->framingBlock(host::Rectangle(5, 5, 205, 155));
        window->addSubpane(tree);
        window->open();
        std::mt19937 random(11);
        const auto hostile = hostileValues();
        const auto selectors = tree->selectors();
        for (int step = 0; step < 1500; ++step) {
            SCOPED_TRACE(step);
            try {
                switch (random() % 8) {
                case 0: tree->contents(randomTree(random, made)); break;
                case 1: {
                    const std::string& selector = selectors[random() % selectors.size()];
                    if (selector.find("close") != std::string::npos || selector.find("destroy") != std::string::npos) break;
                    auto colons = std::count(selector.begin(), selector.end(), ':');
                    std::vector<Value> arguments;
                    for (long i = 0; i < colons; ++i) arguments.push_back(hostile[random() % hostile.size()]);
                    if (colons == 0 && selector.rfind("wm", 0) != 0) tree->perform(selector);
                    else if (colons > 0 && colons <= 2) tree->perform(selector, arguments);
                    break;
                }
                case 2: tree->selectIndex(static_cast<int>(random() % 60) - 5); break;
                case 3: tree->expandOrCollapse(); break;
                case 4: tree->sendMessage(host::WM_CHAR, 'A' + random() % 26, 0); break;
                case 5: tree->sendMessage(host::WM_CHAR, host::VK_RETURN, 0); break;
                case 6:
                    Notifier::script().at(Notifier::millisecondClockValue() + 10)
                        .click(*tree, {20, static_cast<int>(random() % 150)});
                    break;
                default: tree->selectItem(hostile[random() % hostile.size()]); break;
                }
            } catch (const host::HostError&) {
                // A clear refusal is a defined answer; the checks below say the list survived it.
            }
            Notifier::run();
            ASSERT_EQ(tree->sendMessage(ListBox::LB_GETCOUNT), tree->lineCount());
            for (int line = 1; line <= tree->lineCount(); ++line) ASSERT_NE(tree->nodeAtLine(line), nullptr);
            if (auto selected = tree->selectedIndex()) {
                ASSERT_LE(*selected, tree->lineCount());
            }
        }
        window->close();
    }
    // A thing that is its own descendant holds itself; letting go of every thing's children
    // gives those cycles back.
    for (const auto& thing : made) thing->kids(Value());
    HostAccess::freshHost();
}

}  // namespace
}  // namespace quorvel::testing
