// Names and letters along a table editor's sides, and cells addressed by them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quorvel/grids/TableHeaderNames.h"
#include "quorvel/host/objects/HostError.h"

using namespace quorvel;
using namespace quorvel::host;

namespace {

using Axis = TableHeaderNames::Axis;

// Column letters count with no zero digit: 1 is "A" and 26 is "Z", so 27 carries to "AA", 702 is
// "ZZ" and 703 starts three letters. Zero and negative numbers give the empty string.
TEST(TableHeaderNamesTest, ColumnLettersCountInBijectiveBase26) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {1, "A"},     {2, "B"},     {26, "Z"},     {27, "AA"},   {28, "AB"},  {52, "AZ"},
        {53, "BA"},   {702, "ZZ"},  {703, "AAA"},  {704, "AAB"}, {18278, "ZZZ"}, {18279, "AAAA"},
        {0, ""},      {-4, ""},     {2147483647, "FXSHRXW"}};
    for (const auto& [n, letters] : cases) EXPECT_EQ(TableHeaderNames::letters(n), letters) << n;
}

TEST(TableHeaderNamesTest, LabelsAreNamesThenNumbersOrLetters) {
    TableHeaderNames rows(Axis::Row);
    TableHeaderNames columns(Axis::Column);
    EXPECT_EQ(rows.label(150), "150");
    EXPECT_EQ(columns.label(28), "AB");
    // Row names may be empty or repeated. An empty name still counts as a name, so position 2
    // labels as "" yet isNamed is true.
    rows.names(TableHeaderNames::Names{"Jan", "", "Jan"});
    columns.names(TableHeaderNames::Names{"Price"});
    struct Case {
        const TableHeaderNames& side;
        int n;
        std::string label;
        bool named;
    };
    // Past the end of the names, rows fall back to their number and columns to their letters. Row
    // 0 still prints "0", while column -1 gives "" because letters() returns empty for numbers
    // below 1.
    const Case cases[] = {{rows, 1, "Jan", true},     {rows, 2, "", true},      {rows, 3, "Jan", true},
                          {rows, 4, "4", false},      {rows, 0, "0", false},    {columns, 1, "Price", true},
                          {columns, 2, "B", false},   {columns, -1, "", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.side.label(c.n), c.label) << c.n;
        EXPECT_EQ(c.side.isNamed(c.n), c.named) << c.n;
    }
}

TEST(TableHeaderNamesTest, KeysResolveByNumberOrFirstMatchingName) {
    TableHeaderNames rows(Axis::Row);
    // "Jan" sits at positions 1 and 3, so resolution must take the first match. The trailing empty
    // name makes "" resolve to 4.
    rows.names(TableHeaderNames::Names{"Jan", "Feb", "Jan", ""});
    // Strings and host symbols made with Value::name both resolve by name. Integers come back
    // unchanged as positions, even -3.
    const std::pair<Value, std::int64_t> cases[] = {
        {Value("Jan"), 1}, {Value("Feb"), 2}, {Value(""), 4}, {Value::name("Feb"), 2},
        {Value(7), 7},     {Value(-3), -3}};
    for (const auto& [key, position] : cases) EXPECT_EQ(rows.resolve(key), position) << key.printString();
}

TEST(TableHeaderNamesTest, BadKeysRaiseClearErrors) {
    TableHeaderNames rows(Axis::Row);
    TableHeaderNames columns(Axis::Column);
    TableHeaderNames namedColumns(Axis::Column);
    namedColumns.names(TableHeaderNames::Names{"A1"});
    struct Case {
        const TableHeaderNames& side;
        Value key;
        std::string error;
    };
    // A text key needs names to be set first, and an unknown name is quoted. Any key that is
    // neither an integer nor text is shown by its print string, so a Point prints as "1 @ 2" and
    // the absent value as "nil". Every message names the side's axis.
    const Case cases[] = {
        {rows, Value("Jan"), "Need row names before indexing"},
        {columns, Value("Price"), "Need column names before indexing"},
        {namedColumns, Value("Cost"), "No column named 'Cost'"},
        {namedColumns, Value(Point(1, 2)), "Expected a column number or name, got 1 @ 2"},
        {rows, Value(), "Expected a row number or name, got nil"},
    };
    for (const Case& c : cases) {
        try {
            c.side.resolve(c.key);
            ADD_FAILURE() << "no error for " << c.key.printString();
        } catch (const HostError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

TEST(TableHeaderNamesTest, NamesComeFromAHostListOrNothing) {
    // namesFrom turns each element of a host list into text, so the symbol and the integer 3
    // become "Feb" and "3".
    auto names = TableHeaderNames::namesFrom(
        Value::orderedCollection({Value("Jan"), Value::name("Feb"), Value(3)}));
    ASSERT_TRUE(names);
    EXPECT_EQ(*names, (TableHeaderNames::Names{"Jan", "Feb", "3"}));
    // The absent value yields no names (an empty optional), while a lone string is not a list and
    // raises.
    EXPECT_FALSE(TableHeaderNames::namesFrom(Value()));
    EXPECT_THROW(TableHeaderNames::namesFrom(Value("Jan")), HostError);
    TableHeaderNames rows(Axis::Row);
    // namesValue is absent until names are set, then hands them back as a host list of plain
    // strings, so the symbol put in comes back as text.
    EXPECT_TRUE(rows.namesValue().isAbsent());
    rows.names(names);
    EXPECT_EQ(rows.namesValue(), Value::orderedCollection({Value("Jan"), Value("Feb"), Value("3")}));
}

}  // namespace
