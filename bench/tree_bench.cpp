// The tree list over 1,000 roots of 100 children each ("Node r", "Node r.c"), all expanded,
// in an 800 x 600 window: building and showing it, collapsing and expanding every root, a
// full repaint and the peak memory. Two pairs are compared as ratios: toggling one root
// against flattening its 100 children (the splice should cost about the lines it moves),
// and a repaint of the 101,000-node tree against one of a 100-node tree (painting should
// cost the lines on view only).
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "quorvel/foundation/QuorvelLibrary.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/objects/MethodTable.h"
#include "quorvel/host/objects/Object.h"
#include "quorvel/host/windows/MainWindow.h"
#include "quorvel/tree/CPHierarchicalListBox.h"

using namespace quorvel;
using namespace quorvel::host;

namespace {

// An application object of the workload: a name and its children, answered by name.
class Item : public Object {
public:
    explicit Item(std::string name) : m_name(std::move(name)) {}
    std::string className() const override { return "Item"; }
    static MethodTable& classMethods() {
        static MethodTable table(&Object::classMethods(), {
            {"name", MethodTable::operation<&Item::name>()},
            {"kids", MethodTable::operation<&Item::kids>()},
        });
        return table;
    }
    const std::string& name() const { return m_name; }
    const Value& kids() const { return m_kids; }
    Value m_kids;

protected:
    const MethodTable& methods() const override { return classMethods(); }

private:
    std::string m_name;
};

Value workload(int roots, int children) {
    std::vector<Value> all;
    for (int r = 0; r < roots; ++r) {
        auto root = std::make_shared<Item>("Node " + std::to_string(r));
        std::vector<Value> kids;
        for (int c = 0; c < children; ++c)
            kids.push_back(Value(std::make_shared<Item>("Node " + std::to_string(r) + "." + std::to_string(c))));
        root->m_kids = Value::orderedCollection(std::move(kids));
        all.push_back(Value(root));
    }
    return Value::orderedCollection(std::move(all));
}

// A window of 800 x 600 holding the tree list over the whole of it.
struct Scene {
    std::shared_ptr<MainWindow> window = std::make_shared<MainWindow>();
    std::shared_ptr<CPHierarchicalListBox> tree = std::make_shared<CPHierarchicalListBox>();

    explicit Scene(const Value& contents) {
        QuorvelLibrary::ensureLoaded();
        window->frame(Rectangle(0, 0, 800, 600));
        tree->nameMethod("name");
        tree->childrenMethod(std::string("kids"));
        tree->framingBlock(Rectangle(0, 0, 800, 600));
        window->addSubpane(tree);
        tree->contents(contents);
        window->open();
        Notifier::run();
    }
    ~Scene() { window->close(); }
    void toggle(int line) {
        tree->selectIndex(line);
        tree->expandOrCollapse();
    }
    void repaint() {
        tree->invalidateRect();
        tree->updateWindow();
    }
};

long peakKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

const Value& bigTree() {
    static const Value contents = workload(1000, 100);
    return contents;
}

void BM_BuildAndShow(benchmark::State& state) {
    const Value& contents = bigTree();
    for (auto _ : state) {
        Scene scene(contents);
        benchmark::DoNotOptimize(scene.tree->lineCount());
    }
    state.counters["peak_MB"] = static_cast<double>(peakKilobytes()) / 1024.0;
}
BENCHMARK(BM_BuildAndShow)->Unit(benchmark::kMillisecond)->Iterations(3);

// As an application collapses and expands everything: every root's flag, then one refresh.
void BM_CollapseAllThenExpandAll(benchmark::State& state) {
    Scene scene(bigTree());
    for (auto _ : state) {
        for (const auto& root : scene.tree->objectList()) root->collapsed(true);
        scene.tree->updateListBox(true);
        for (const auto& root : scene.tree->objectList()) root->collapsed(false);
        scene.tree->updateListBox(true);
    }
}
BENCHMARK(BM_CollapseAllThenExpandAll)->Unit(benchmark::kMillisecond);

// As a user does it: each root selected (the control scrolls it into view) and toggled,
// first collapsing all, then expanding all.
void BM_ToggleEveryRootInTurn(benchmark::State& state) {
    Scene scene(bigTree());
    for (auto _ : state) {
        for (int r = 0; r < 1000; ++r) scene.toggle(r + 1);
        for (int r = 0; r < 1000; ++r) scene.toggle(r * 101 + 1);
    }
}
BENCHMARK(BM_ToggleEveryRootInTurn)->Unit(benchmark::kMillisecond);

// One toggle pair (collapse, expand) of a root in the middle of the list.
void BM_ToggleOneRoot(benchmark::State& state) {
    Scene scene(bigTree());
    const int line = 500 * 101 + 1;
    for (auto _ : state) {
        scene.toggle(line);
        scene.toggle(line);
    }
}
BENCHMARK(BM_ToggleOneRoot)->Unit(benchmark::kMicrosecond);

// The control's share of a toggle pair: 100 blank items removed at the end and added again.
void BM_HundredItemsOutAndIn(benchmark::State& state) {
    Scene scene(bigTree());
    auto& tree = *scene.tree;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) tree.sendMessage(ListBox::LB_DELETESTRING, tree.lineCount() - 1 - i, 0);
        for (int i = 0; i < 100; ++i) tree.sendMessage(ListBox::LB_ADDSTRING, 0, 0);
    }
}
BENCHMARK(BM_HundredItemsOutAndIn)->Unit(benchmark::kMicrosecond);

// The same root's visible lines flattened twice: the work a toggle pair is compared with.
void BM_FlattenOneRootTwice(benchmark::State& state) {
    Scene scene(bigTree());
    const auto& root = scene.tree->objectList()[500];
    for (auto _ : state) {
        benchmark::DoNotOptimize(root->asFlatList());
        benchmark::DoNotOptimize(root->asFlatList());
    }
}
BENCHMARK(BM_FlattenOneRootTwice)->Unit(benchmark::kMicrosecond);

void BM_FullRepaint(benchmark::State& state) {
    const int roots = static_cast<int>(state.range(0));
    Scene scene(roots == 1000 ? bigTree() : workload(roots, 9));
    scene.tree->setTopIndex(scene.tree->lineCount() / 2);
    Notifier::run();
    for (auto _ : state) scene.repaint();
    state.counters["nodes"] = scene.tree->lineCount();
}
BENCHMARK(BM_FullRepaint)->Arg(1000)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
