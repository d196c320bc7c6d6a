/*
 * Checks the global MessageTable, which maps message numbers to handler selectors. Tests route and
 * unroute entries, and reset brings back the host's built-in routes. TearDown resets the table
 * after every test, so no test's routes reach the next one.
 */
#include <gtest/gtest.h>

#include <climits>

#include "quorvel/host/windows/MessageTable.h"
#include "quorvel/host/windows/WindowConstants.h"

namespace quorvel::host::testing {
namespace {

class MessageTableTest : public ::testing::Test {
protected:
    void TearDown() override { MessageTable::global().reset(); }
    MessageTable& table = MessageTable::global();
};

TEST_F(MessageTableTest, AnyMessageNumberCanBeRoutedAndUnrouted) {
    // The list covers zero, values above 16 bits and negative numbers, so routing works for any
    // int value.
    for (int message : {0, WM_USER + 99, 0xFFFF, 0x10000, INT_MAX, -1, INT_MIN}) {
        EXPECT_EQ(table.handlerName(message), std::nullopt) << message;
        table.route(message, "wmAny:with:");
        EXPECT_EQ(table.handlerName(message), "wmAny:with:") << message;
        EXPECT_EQ(table.handler(message), Selector("wmAny:with:")) << message;
        table.unroute(message);
        EXPECT_EQ(table.handler(message), std::nullopt) << message;
    }
}

TEST_F(MessageTableTest, ARouteReplacesTheOldOneAndResetBringsBackTheHostsRoutes) {
    table.route(WM_PAINT, "paintDifferently:with:");
    EXPECT_EQ(table.handlerName(WM_PAINT), "paintDifferently:with:");
    table.unroute(WM_TIMER);
    table.route(WM_USER + 7, "wmUser:with:");
    // Reset drops the added WM_USER + 7 route and restores the host routes that were replaced or
    // removed.
    table.reset();
    EXPECT_EQ(table.handlerName(WM_PAINT), "wmPaint:with:");
    EXPECT_EQ(table.handlerName(WM_TIMER), "wmTimer:with:");
    EXPECT_EQ(table.handlerName(WM_USER + 7), std::nullopt);
    EXPECT_EQ(table.handlerName(DM_GETDEFID), "dmGetdefid:with:");
}

}  // namespace
}  // namespace quorvel::host::testing
