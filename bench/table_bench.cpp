// The table editor's cost against the size of its grid. The workload:
//   - a sparse table of 1,000,000 rows by 1,000 columns with 100,000 filled cells: the time
//     to fill them, a full repaint, a scroll by one row, and the peak memory of the filled
//     table (against the same table with 10,000 cells, to show memory follows the cells);
//   - a dense table of 1,000 rows by 100 columns, every cell filled: the same measures;
//   - a table of 100 rows by 10 columns, every cell filled: the reference for the repaint.
// The filled cells of the sparse table form a block of 10,000 rows by 10 columns at the top
// left, so that its view shows as many texts as the reference's, and the repaints differ
// only by the size of the grid. Every table is shown in the same 640 x 480 pane.
//
// Figures to compare, from one run: BM_Repaint/Sparse against BM_Repaint/Reference (the
// repaint must not grow with the grid: within 1.1x); BM_ScrollOneRow against BM_Repaint of
// the same table (a one-row scroll at least 5x cheaper); the counter bytesPerCell of
// BM_SparseMemory at 100,000 and at 10,000 cells (the same: memory proportional to the
// filled cells, not to rows x columns).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "quorvel/foundation/QuorvelLibrary.h"
#include "quorvel/grids/CPTableEditor.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/windows/MainWindow.h"

// The heap in use and its peak, counted by the global allocation functions.
namespace {
std::atomic<std::size_t> heapInUse{0};
std::atomic<std::size_t> heapPeak{0};

void* counted(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    const std::size_t now = heapInUse += malloc_usable_size(p);
    std::size_t peak = heapPeak.load();
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {}
    return p;
}

void released(void* p) {
    if (!p) return;
    heapInUse -= malloc_usable_size(p);
    std::free(p);
}
}  // namespace

void* operator new(std::size_t size) { return counted(size); }
void* operator new[](std::size_t size) { return counted(size); }
void operator delete(void* p) noexcept { released(p); }
void operator delete[](void* p) noexcept { released(p); }
void operator delete(void* p, std::size_t) noexcept { released(p); }
void operator delete[](void* p, std::size_t) noexcept { released(p); }

using namespace quorvel;
using namespace quorvel::host;

namespace {

enum Kind { Sparse, Dense, Reference };

struct Shape {
    int rows;
    int columns;
    bool sparse;
};

Shape shapeOf(Kind kind) {
    switch (kind) {
    case Sparse: return {1000000, 1000, true};
    case Dense: return {1000, 100, false};
    default: return {100, 10, false};
    }
}

// Fills `count` cells of the table row by row in blocks `width` columns wide.
void fill(CPTableEditor& table, int count, int width) {
    for (int i = 0; i < count; ++i)
        table.cellAtPut({i % width + 1, i / width + 1}, Value(std::to_string(i)));
}

void fillAll(CPTableEditor& table, Kind kind) {
    const Shape shape = shapeOf(kind);
    if (kind == Sparse)
        fill(table, 100000, 10);
    else
        fill(table, shape.rows * shape.columns, shape.columns);
}

std::shared_ptr<CPTableEditor> makeTable(Kind kind) {
    const Shape shape = shapeOf(kind);
    auto table = std::make_shared<CPTableEditor>();
    table->sparseStorage(shape.sparse);
    table->rows(shape.rows);
    table->columns(shape.columns);
    return table;
}

// A filled table shown in a 640 x 480 pane of an open window.
class Scene {
public:
    explicit Scene(Kind kind) {
        QuorvelLibrary::load();
        m_window = std::make_shared<MainWindow>();
        m_window->frame(Rectangle(0, 0, 680, 520));
        table = makeTable(kind);
        fillAll(*table, kind);
        table->framingBlock(Rectangle(0, 0, 640, 480));
        m_window->addSubpane(table);
        m_window->open();
        Notifier::run();
    }
    ~Scene() { m_window->close(); }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    std::shared_ptr<CPTableEditor> table;

private:
    std::shared_ptr<MainWindow> m_window;
};

void BM_Fill(benchmark::State& state) {
    const auto kind = static_cast<Kind>(state.range(0));
    for (auto _ : state) {
        auto table = makeTable(kind);
        fillAll(*table, kind);
        benchmark::DoNotOptimize(table->cells());
    }
}
BENCHMARK(BM_Fill)->Arg(Sparse)->Arg(Dense)->Unit(benchmark::kMillisecond);

void BM_Repaint(benchmark::State& state) {
    Scene scene(static_cast<Kind>(state.range(0)));
    for (auto _ : state) {
        scene.table->invalidateRect();
        scene.table->updateWindow();
    }
}
BENCHMARK(BM_Repaint)->Arg(Sparse)->Arg(Dense)->Arg(Reference)->Unit(benchmark::kMicrosecond);

// Down one row and back up: each iteration is two one-row scrolls, so the time is halved.
void BM_ScrollOneRow(benchmark::State& state) {
    Scene scene(static_cast<Kind>(state.range(0)));
    const int row = scene.table->cellSize().y;
    for (auto _ : state) {
        scene.table->scrollVertical(-row);
        scene.table->scrollVertical(row);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_ScrollOneRow)->Arg(Sparse)->Arg(Dense)->Arg(Reference)->Unit(benchmark::kMicrosecond);

// The peak heap of a sparse 1,000,000 x 1,000 table made and filled with `cells` cells.
void BM_SparseMemory(benchmark::State& state) {
    const int cells = static_cast<int>(state.range(0));
    std::size_t used = 0;
    for (auto _ : state) {
        const std::size_t before = heapInUse.load();
        heapPeak = before;
        {
            auto table = makeTable(Sparse);
            fill(*table, cells, 10);
            benchmark::DoNotOptimize(table->cells());
        }
        used = heapPeak.load() - before;
    }
    state.counters["peakBytes"] = static_cast<double>(used);
    state.counters["bytesPerCell"] = static_cast<double>(used) / cells;
}
BENCHMARK(BM_SparseMemory)->Arg(100000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DenseMemory(benchmark::State& state) {
    std::size_t used = 0;
    for (auto _ : state) {
        const std::size_t before = heapInUse.load();
        heapPeak = before;
        {
            auto table = makeTable(Dense);
            fillAll(*table, Dense);
            benchmark::DoNotOptimize(table->cells());
        }
        used = heapPeak.load() - before;
    }
    state.counters["peakBytes"] = static_cast<double>(used);
    state.counters["bytesPerCell"] = static_cast<double>(used) / 100000;
}
BENCHMARK(BM_DenseMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
