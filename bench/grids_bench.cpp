// A columnar list box over rows that live in the application's own vector, at 800 x 600 in
// the list font: 100 and 1,000,000 rows of `Item { id, value, kind }`, three columns read
// through accessors ("Item <id>", the value in decimal, the kind's name).
//
//   BM_FormatCells         the floor: formatting every cell's text, nothing else
//   BM_FillAutoWidths      `rows:` with automatic widths measured over every row
//   BM_FullRepaint         one repaint of the whole pane showing the first rows (the same
//                          rows at both sizes, so only the number of rows differs)
//   BM_ScrollOneRow        a one-row scroll (blit and the uncovered strip), down then up
//   BM_Memory              peak memory growth of the rows and the filled list box
//
// Targets, as ratios of one run: FullRepaint at 1,000,000 rows within 1.1x of 100 rows;
// ScrollOneRow at least 5x cheaper than FullRepaint; FillAutoWidths at most 2x FormatCells;
// the memory growth at most 1.5x the rows' own size (counter growth_per_row_bytes against
// row_bytes).
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "quorvel/foundation/QuorvelLibrary.h"
#include "quorvel/grids/CPColumnarListBox.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/windows/MainWindow.h"

using namespace quorvel;
using namespace quorvel::host;

namespace {

struct Item {
    int id;
    int value;
    unsigned char kind;
};

const char* const Kinds[] = {"alpha", "bravo", "charlie", "delta", "echo"};

std::string nameOf(const Item& i) {
    return "Item " + std::to_string(i.id);
}

void defineAccessors() {
    CPRowAccessors<Item>::define("name", [](const Item& i) { return nameOf(i); });
    CPRowAccessors<Item>::define("value", [](const Item& i) { return std::to_string(i.value); });
    CPRowAccessors<Item>::define("kind", [](const Item& i) { return std::string(Kinds[i.kind]); });
}

std::vector<Item> makeItems(int n) {
    std::vector<Item> items;
    items.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) items.push_back({i, i * 7, static_cast<unsigned char>(i % 5)});
    return items;
}

std::vector<std::shared_ptr<CPCLBField>> itemFields() {
    return {CPCLBField::make("Name", "name"), CPCLBField::make("Value", "value", std::nullopt, "right"),
            CPCLBField::make("Kind", "kind")};
}

// An 800 x 600 main window filled by a list box over `items`.
struct Screen {
    std::shared_ptr<MainWindow> window = std::make_shared<MainWindow>();
    std::shared_ptr<CPColumnarListBox> list = std::make_shared<CPColumnarListBox>();

    explicit Screen(const std::vector<Item>& items) {
        QuorvelLibrary::ensureLoaded();
        defineAccessors();
        list->fields(itemFields());
        list->rows(items);
        window->frame(Rectangle(0, 0, 800, 600));
        window->addSubpane(list);
        window->open();
        Notifier::run();
    }
    ~Screen() { window->close(); }
};

void BM_FormatCells(benchmark::State& state) {
    const auto items = makeItems(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::size_t length = 0;
        for (const Item& i : items) {
            length += nameOf(i).size();
            length += std::to_string(i.value).size();
            length += std::string(Kinds[i.kind]).size();
        }
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FormatCells)->Arg(100)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_FillAutoWidths(benchmark::State& state) {
    const auto items = makeItems(static_cast<int>(state.range(0)));
    QuorvelLibrary::ensureLoaded();
    defineAccessors();
    CPColumnarListBox list;
    list.fields(itemFields());
    for (auto _ : state) {
        list.rows(items);
        benchmark::DoNotOptimize(list.totalFieldWidth());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FillAutoWidths)->Arg(100)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_FullRepaint(benchmark::State& state) {
    const auto items = makeItems(static_cast<int>(state.range(0)));
    Screen screen(items);
    for (auto _ : state) {
        screen.list->invalidateRect();
        screen.list->updateWindow();
    }
}
BENCHMARK(BM_FullRepaint)->Arg(100)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void BM_ScrollOneRow(benchmark::State& state) {
    const auto items = makeItems(static_cast<int>(state.range(0)));
    Screen screen(items);
    bool down = true;
    for (auto _ : state) {
        screen.list->sendMessage(WM_VSCROLL, down ? SB_LINEDOWN : SB_LINEUP);
        down = !down;
    }
}
BENCHMARK(BM_ScrollOneRow)->Arg(100)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// Kilobytes from /proc/self/status: the resident size now (VmRSS) or at its peak (VmHWM).
long statusKilobytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == key + ":") {
            long kb = 0;
            status >> kb;
            return kb;
        }
    return 0;
}

// The peak resident growth while the rows are made and a list box is filled with them and
// painted, per row; the peak is reset first (clear_refs 5).
void BM_Memory(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    double growth = 0;
    for (auto _ : state) {
        std::ofstream("/proc/self/clear_refs") << "5";
        const long before = statusKilobytes("VmRSS");
        {
            const auto items = makeItems(n);
            Screen screen(items);
            benchmark::DoNotOptimize(screen.list->totalFieldWidth());
        }
        growth = static_cast<double>(statusKilobytes("VmHWM") - before) * 1024.0;
    }
    state.counters["growth_bytes"] = growth;
    state.counters["row_bytes"] = static_cast<double>(sizeof(Item)) * n;
}
BENCHMARK(BM_Memory)->Arg(100)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
