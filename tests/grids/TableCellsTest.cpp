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
        TableCells cells(kind, 3, 3);
        for (Point p : points) EXPECT_EQ(cells.at(p), Value(std::string())) << nameOf(kind) << " " << p;
    }
}

// A dense container made for 3 x 3 keeps values stored beyond it after the grid grew.
TEST(TableCellsTest, StoresAnywhereFromOneAndGrowsTheDenseRows) {
    const std::vector<std::pair<Point, std::string>> stores = {
        {{1, 1}, "a"}, {{3, 3}, "corner"}, {{5, 2}, "right of it"}, {{2, 9}, "below it"},
        {{40, 40}, "far"}, {{1, 1}, "again"}};
    for (TableCells::Kind kind : kinds) {
        TableCells cells(kind, 3, 3);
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
        TableCells cells(kind, 3, 3);
        cells.atPut({1, 1}, Value("kept"));
        for (Point p : refused) EXPECT_FALSE(cells.atPut(p, Value("lost"))) << nameOf(kind) << " " << p;
        EXPECT_EQ(cells.filledCount(), 1u);
        EXPECT_EQ(cells.at({1, 1}), Value("kept"));
    }
}

// Cells whose coordinates share bits must not share a key.
TEST(TableCellsTest, SparseKeysKeepColumnsAndRowsApart) {
    TableCells cells(TableCells::Kind::Sparse, 0, 0);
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

// A sparse container for a huge grid holds only what was stored; the dense one has the
// grid's size it was made with, grown only as far as a store reached.
TEST(TableCellsTest, OnlyTheDenseContainerTakesTheGridsSize) {
    TableCells sparse(TableCells::Kind::Sparse, 1000, 1000000);
    sparse.atPut({1000, 1000000}, Value("last"));
    EXPECT_EQ(sparse.denseExtent(), Point(0, 0));
    EXPECT_EQ(sparse.filledCount(), 1u);
    TableCells dense(TableCells::Kind::Dense, 3, 2);
    EXPECT_EQ(dense.denseExtent(), Point(3, 2));
    dense.atPut({5, 4}, Value("x"));
    EXPECT_EQ(dense.denseExtent(), Point(5, 4));
    TableCells negative(TableCells::Kind::Dense, -3, -2);
    EXPECT_EQ(negative.denseExtent(), Point(0, 0));
}

TEST(TableCellsTest, KeepsValuesOtherThanText) {
    for (TableCells::Kind kind : kinds) {
        TableCells cells(kind, 2, 2);
        cells.atPut({1, 2}, Value(42));
        cells.atPut({2, 2}, Value());
        EXPECT_EQ(cells.at({1, 2}), Value(42)) << nameOf(kind);
        EXPECT_TRUE(cells.at({2, 2}).isAbsent()) << nameOf(kind);
    }
}

}  // namespace
