// The table editor's cell container without a window: dense and sparse hold the same
// values, never lose one, and read what was never stored as empty text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quorvel/grids/TableCells.h"

using namespace quorvel;
using namespace quorvel::host;

namespace {

const TableCells::Kind kinds[] = {TableCells::Kind::Dense, TableCells::Kind::Sparse};

const char* nameOf(TableCells::Kind kind) { return kind == TableCells::Kind::Dense ? "dense" : "sparse"; }

TEST(TableCellsTest, CellsNeverStoredReadAsEmptyText) {
    const Point points[] = {{1, 1}, {3, 3}, {4, 1}, {1, 4}, {1000000, 7}, {0, 1}, {1, 0}, {-5, -5},
                            {2147483647, 2147483647}};
    for (TableCells::Kind kind : kinds) {
        TableCells cells(kind);
        for (Point p : points) EXPECT_EQ(cells.at(p), Value(std::string())) << nameOf(kind) << " " << p;
    }
}

// A dense container made for 3 x 3 keeps values stored beyond it after the grid grew.
TEST(TableCellsTest, StoresAnywhereFromOneAndGrowsTheDenseRows) {
    const std::vector<std::pair<Point, std::string>> stores = {
        {{1, 1}, "a"}, {{3, 3}, "corner"}, {{5, 2}, "right of it"}, {{2, 9}, "below it"},
        {{40, 40}, "far"}, {{1, 1}, "again"}};
    for (TableCells::Kind kind : kinds) {
        TableCells cells(kind);
        for (const auto& [p, text] : stores) EXPECT_TRUE(cells.atPut(p, Value(text))) << nameOf(kind);
        EXPECT_EQ(cells.at({1, 1}), Value("again")) << nameOf(kind);
        EXPECT_EQ(cells.at({3, 3}), Value("corner")) << nameOf(kind);
        EXPECT_EQ(cells.at({5, 2}), Value("right of it")) << nameOf(kind);
        EXPECT_EQ(cells.at({2, 9}), Value("below it")) << nameOf(kind);
        EXPECT_EQ(cells.at({40, 40}), Value("far")) << nameOf(kind);
        EXPECT_EQ(cells.at({4, 2}), Value(std::string())) << nameOf(kind);
        EXPECT_EQ(cells.filledCount(), 5u) << nameOf(kind);
    }
}

TEST(TableCellsTest, RefusesPointsBeforeTheFirstCellAndChangesNothing) {
    const Point refused[] = {{0, 1}, {1, 0}, {-1, 2}, {2, -2147483647 - 1}};
    for (TableCells::Kind kind : kinds) {
        TableCells cells(kind);
        cells.atPut({1, 1}, Value("kept"));
        for (Point p : refused) EXPECT_FALSE(cells.atPut(p, Value("lost"))) << nameOf(kind) << " " << p;
        EXPECT_EQ(cells.filledCount(), 1u);
        EXPECT_EQ(cells.at({1, 1}), Value("kept"));
    }
}

// Cells whose coordinates share bits must not share a key.
TEST(TableCellsTest, SparseKeysKeepColumnsAndRowsApart) {
    TableCells cells(TableCells::Kind::Sparse);
    cells.atPut({1, 2}, Value("1,2"));
    cells.atPut({2, 1}, Value("2,1"));
    cells.atPut({65536, 1}, Value("65536,1"));
    cells.atPut({1, 65536}, Value("1,65536"));
    EXPECT_EQ(cells.at({1, 2}), Value("1,2"));
    EXPECT_EQ(cells.at({2, 1}), Value("2,1"));
    EXPECT_EQ(cells.at({65536, 1}), Value("65536,1"));
    EXPECT_EQ(cells.at({1, 65536}), Value("1,65536"));
    EXPECT_EQ(cells.filledCount(), 4u);
}

// A sparse container holds only what was stored; a dense one spans its rows up to its
// widest row, and refuses a reach past its limit (such a grid belongs in sparse storage).
TEST(TableCellsTest, OnlyTheDenseContainerSpansRowsTimesColumns) {
    TableCells sparse(TableCells::Kind::Sparse);
    EXPECT_TRUE(sparse.atPut({2147483647, 2147483647}, Value("last")));
    EXPECT_EQ(sparse.at({2147483647, 2147483647}), Value("last"));
    EXPECT_EQ(sparse.denseExtent(), Point(0, 0));
    EXPECT_EQ(sparse.filledCount(), 1u);
    TableCells dense(TableCells::Kind::Dense);
    EXPECT_TRUE(dense.atPut({5, 4}, Value("x")));
    EXPECT_TRUE(dense.atPut({2, 7}, Value("y")));
    EXPECT_EQ(dense.denseExtent(), Point(5, 7));
    const std::int64_t limit = TableCells::MaxDenseCells;
    EXPECT_TRUE(dense.canStoreAt({5, static_cast<int>(limit / 5)}));
    EXPECT_FALSE(dense.canStoreAt({5, static_cast<int>(limit / 5) + 1}));
    EXPECT_FALSE(dense.atPut({1000, 1000000}, Value("too far")));
    EXPECT_FALSE(dense.atPut({2147483647, 1}, Value("too wide")));
    EXPECT_EQ(dense.denseExtent(), Point(5, 7));
    EXPECT_EQ(dense.filledCount(), 2u);
}

// Values other than text are kept; absent empties a cell.
TEST(TableCellsTest, KeepsValuesOtherThanTextAndAbsentEmptiesACell) {
    for (TableCells::Kind kind : kinds) {
        TableCells cells(kind);
        cells.atPut({1, 2}, Value(42));
        cells.atPut({2, 2}, Value("gone"));
        cells.atPut({2, 2}, Value());
        EXPECT_EQ(cells.at({1, 2}), Value(42)) << nameOf(kind);
        EXPECT_EQ(cells.at({2, 2}), Value(std::string())) << nameOf(kind);
        EXPECT_EQ(cells.filledCount(), 1u) << nameOf(kind);
    }
}

}  // namespace
