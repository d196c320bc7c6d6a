// Named dispatch against its floor. A grid asks each row object for each column's value by
// the column's selector, a million times over, so performing a one-argument accessor by an
// interned selector is measured against calling the same accessor through std::function with
// the same conversions (an integer value in, a value out). Compare BM_PerformInterned and
// BM_PerformDynamicObject with BM_StdFunction; BM_PerformByText adds interning the text on
// every call, which callers on a hot path avoid by keeping the selector.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "quorvel/host/objects/MethodTable.h"
#include "quorvel/host/objects/Object.h"
#include "quorvel/host/objects/Selector.h"
#include "quorvel/host/objects/Value.h"

using namespace quorvel::host;

namespace {

constexpr int RowCount = 1024;
constexpr int ColumnCount = 8;

// An application row class registered the usual way: a static table of adapters.
class Row : public Object {
public:
    explicit Row(int number) : m_number(number) {}
    std::string className() const override { return "Row"; }
    static const MethodTable& classMethods() {
        static const MethodTable table(&Object::classMethods(), {
            {"number", MethodTable::reader(&Row::number)},
            {"fieldAt:", MethodTable::operation<&Row::fieldAt>()},
            {"fieldAtByPointer:", MethodTable::operation(&Row::fieldAt)},
        });
        return table;
    }
    long long number() const { return m_number; }
    long long fieldAt(int column) const { return static_cast<long long>(m_number) * 16 + column; }

protected:
    const MethodTable& methods() const override { return classMethods(); }

private:
    int m_number;
};

std::vector<std::shared_ptr<Row>> makeRows() {
    std::vector<std::shared_ptr<Row>> rows;
    for (int i = 0; i < RowCount; ++i) rows.push_back(std::make_shared<Row>(i));
    return rows;
}

std::vector<std::shared_ptr<DynamicObject>> makeDynamicRows() {
    std::vector<std::shared_ptr<DynamicObject>> rows;
    for (int i = 0; i < RowCount; ++i) {
        auto row = std::make_shared<DynamicObject>("Row");
        row->define("fieldAt:", [i](Object&, const Arguments& args) {
            return Value(static_cast<long long>(i) * 16 + args.at(0).asInt());
        });
        rows.push_back(std::move(row));
    }
    return rows;
}

// Visits every row and column in turn, as a grid painting its cells does.
template <typename Call>
void overCells(benchmark::State& state, Call call) {
    int row = 0;
    int column = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(call(row, column));
        if (++column == ColumnCount) {
            column = 0;
            row = (row + 1) % RowCount;
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_StdFunction(benchmark::State& state) {
    auto rows = makeRows();
    const std::function<Value(Row&, const Value&)> accessor = [](Row& row, const Value& column) {
        return Value(row.fieldAt(column.asInt()));
    };
    overCells(state, [&](int row, int column) { return accessor(*rows[row], Value(column)); });
}
BENCHMARK(BM_StdFunction);

void BM_PerformInterned(benchmark::State& state) {
    auto rows = makeRows();
    const Selector fieldAt("fieldAt:");
    overCells(state, [&](int row, int column) {
        return rows[row]->perform(fieldAt, {Value(column)});
    });
}
BENCHMARK(BM_PerformInterned);

// The same accessor bound by a member function pointer kept at run time.
void BM_PerformInternedByPointer(benchmark::State& state) {
    auto rows = makeRows();
    const Selector fieldAt("fieldAtByPointer:");
    overCells(state, [&](int row, int column) {
        return rows[row]->perform(fieldAt, {Value(column)});
    });
}
BENCHMARK(BM_PerformInternedByPointer);

void BM_PerformDynamicObject(benchmark::State& state) {
    auto rows = makeDynamicRows();
    const Selector fieldAt("fieldAt:");
    overCells(state, [&](int row, int column) {
        return rows[row]->perform(fieldAt, {Value(column)});
    });
}
BENCHMARK(BM_PerformDynamicObject);

void BM_PerformByText(benchmark::State& state) {
    auto rows = makeRows();
    overCells(state, [&](int row, int column) {
        return rows[row]->perform("fieldAt:", {Value(column)});
    });
}
BENCHMARK(BM_PerformByText);

}  // namespace
