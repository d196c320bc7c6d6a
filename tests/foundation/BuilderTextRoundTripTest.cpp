// Every pane class of the library, configured away from its defaults in every kind of setting
// it writes, survives builder text: write, read back into a new pane, write again; the two
// texts are the same and the two panes answer the same to every setting. The table is checked
// against the pane catalogue and the registry's pane classes, so a class added to the library
// without a row fails.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "kit/HostAccess.h"
#include "quorvel/catalogue/PaneCatalogue.h"
#include "quorvel/foundation/BuilderTextReader.h"
#include "quorvel/foundation/BuilderTextWriter.h"
#include "quorvel/foundation/CPSubPane.h"
#include "quorvel/foundation/QuorvelLibrary.h"
#include "quorvel/grids/CPCLBField.h"
#include "quorvel/host/graphics/BitmapDictionary.h"
#include "quorvel/host/objects/ColorConstants.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/objects/Registry.h"

namespace quorvel {
namespace {

using host::Point;
using host::Value;

// A message by name: a setting to send, or a reader whose answer is compared. A picture of
// the bitmap dictionary goes first among the arguments, looked up by name when the message is
// sent: the table is made before any test's host context exists and must hold no picture.
struct Send {
    std::string selector;
    std::vector<Value> arguments;
    std::optional<std::string> picture = std::nullopt;

    std::vector<Value> argumentsNow() const {
        std::vector<Value> all;
        if (picture) all.push_back(Value(host::BitmapDictionary::global()->at(*picture)));
        all.insert(all.end(), arguments.begin(), arguments.end());
        return all;
    }
};

struct RoundTripCase {
    std::string className;
    std::vector<Send> settings;
    // Readers that must answer the same on the read-back pane, and otherwise than on a pane
    // at its defaults (so each setting is known to have been changed and carried).
    std::vector<Send> readers;
};

void PrintTo(const RoundTripCase& row, std::ostream* os) {
    *os << row.className;
}

std::vector<Send> valuatorSettings() {
    return {{"min:", {-5}}, {"max:", {250}}, {"contents:", {40}}};
}

std::vector<Send> valuatorReaders() {
    return {{"min", {}}, {"max", {}}, {"contents", {}}};
}

std::vector<Send> gaugeSettings() {
    std::vector<Send> settings = valuatorSettings();
    settings.push_back({"showPercentage:", {false}});
    return settings;
}

std::vector<Send> gaugeReaders() {
    std::vector<Send> readers = valuatorReaders();
    readers.push_back({"showPercentage", {}});
    return readers;
}

RoundTripCase bitmapButtonCase(const std::string& className) {
    return {className,
            {{"bitmap:", {}, "folder"}, {"onBitmap:", {}, "smiley"}},
            {{"bitmap", {}}, {"onBitmap", {}}}};
}

RoundTripCase valuatorCase(const std::string& className) {
    return {className, valuatorSettings(), valuatorReaders()};
}

RoundTripCase gaugeCase(const std::string& className) {
    return {className, gaugeSettings(), gaugeReaders()};
}

// Two columns, one with every setting a field writes; the fields come back as text (the
// written text is compared), the other settings by their readers.
RoundTripCase columnarListBoxCase(const Value& colour) {
    const Value fields = Value::orderedCollection(
        {Value(CPCLBField::make("Name", "name")),
         Value(CPCLBField::make("Atomic\nnumber, it's", "number", 6, "right"))});
    return {"CPColumnarListBox",
            {{"headerColor:", {colour}}, {"showHeader:", {false}}, {"fields:", {fields}}},
            {{"headerColor", {}}, {"showHeader", {}}}};
}

std::vector<RoundTripCase> roundTripCases() {
    const Value red(static_cast<long long>(host::ClrRed));
    return {
        columnarListBoxCase(red),
        {"CPSubPane", {}, {}},
        {"CP3DFrame", {}, {}},
        {"CP3DCheckBox", {}, {}},
        {"CP3DRadioButton", {}, {}},
        {"CPSpinEditor", {}, {}},
        bitmapButtonCase("CPBitmapButton"),
        bitmapButtonCase("CPBitmapToggle"),
        bitmapButtonCase("CPHorizontalPictureButton"),
        {"CPBitmapPane", {{"contents:", {}, "smiley"}}, {{"contents", {}}}},
        {"CPValueSet",
         {{"rows:columns:", {2, 3}},
          {"colorItem:row:column:", {red, 1, 1}},
          {"bitmapItem:row:column:", {1, 2}, "bell"},
          {"textItem:row:column:", {Value("it's"), 2, 3}}},
         {{"columnsRows", {}},
          {"cellAt:", {Point{1, 1}}},
          {"cellAt:", {Point{2, 1}}},
          {"cellAt:", {Point{3, 2}}}}},
        valuatorCase("CPValuator"),
        valuatorCase("CPHorizontalSlider"),
        valuatorCase("CPVerticalSlider"),
        gaugeCase("CPGauge"),
        gaugeCase("CPHorizontalBarGauge"),
        gaugeCase("CPVerticalBarGauge"),
        gaugeCase("CPCircularGauge"),
        {"CPNumericEditor",
         {{"min:", {1}}, {"max:", {100}}, {"contents:", {50}}},
         {{"min", {}}, {"max", {}}, {"contents", {}}}},
        {"CPSpinButton",
         {{"contents:", {Value::array({Value("Monday"), Value("it's"), Value("Sunday")})}}},
         {{"contents", {}}}},
        {"CPDateEditor",
         {{"separator:", {Value("-")}},
          {"format:", {Value::name("dmy")}},
          {"dayLeadingZero:", {false}},
          {"monthLeadingZero:", {false}},
          {"century:", {true}}},
         {{"separator", {}},
          {"format", {}},
          {"dayLeadingZero", {}},
          {"monthLeadingZero", {}},
          {"century", {}}}},
        {"CPTimeEditor",
         {{"separator:", {Value(".")}},
          {"amString:pmString:", {Value("vm"), Value("nm")}},
          {"format:", {Value::name("hour24")}},
          {"leadingZero:", {true}}},
         {{"separator", {}}, {"amString", {}}, {"pmString", {}}, {"format", {}}, {"leadingZero", {}}}},
    };
}

// A reader's answer on a pane at its defaults; absent where the pane cannot answer yet (a
// value set's cell beyond its default size).
Value answerAtDefaults(CPSubPane& fresh, const Send& reader) {
    try {
        return fresh.perform(reader.selector, reader.argumentsNow());
    } catch (const host::HostError&) {
        return Value();
    }
}

class BuilderTextRoundTrip : public ::testing::TestWithParam<RoundTripCase> {
protected:
    void SetUp() override {
        testing::HostAccess::freshHost();
        QuorvelLibrary::ensureLoaded();
        PaneCatalogue::registerClasses();
    }

    static std::shared_ptr<CPSubPane> newPane(const std::string& className) {
        return std::dynamic_pointer_cast<CPSubPane>(
            host::Registry::global().newInstanceOf(className));
    }
};

TEST_P(BuilderTextRoundTrip, TextAndSettingsComeBackEqual) {
    const RoundTripCase& row = GetParam();
    auto original = newPane(row.className);
    ASSERT_NE(original, nullptr);
    for (const Send& setting : row.settings) original->perform(setting.selector, setting.argumentsNow());

    const std::string written = BuilderTextWriter::paneText(*original);
    auto readBack = BuilderTextReader::readPane(written);
    ASSERT_NE(readBack, nullptr);
    EXPECT_EQ(readBack->className(), row.className);
    EXPECT_EQ(BuilderTextWriter::paneText(*readBack), written);

    auto fresh = newPane(row.className);
    for (const Send& reader : row.readers) {
        const Value expected = original->perform(reader.selector, reader.argumentsNow());
        EXPECT_EQ(readBack->perform(reader.selector, reader.argumentsNow()), expected)
            << reader.selector << " in\n" << written;
        EXPECT_FALSE(answerAtDefaults(*fresh, reader) == expected)
            << reader.selector << " is still at its default in\n" << written;
    }
}

// Each kind of setting a class writes appears in its text: a row that configured nothing the
// class writes would pass the round trip trivially.
TEST_P(BuilderTextRoundTrip, EverySettingIsWritten) {
    const RoundTripCase& row = GetParam();
    auto original = newPane(row.className);
    for (const Send& setting : row.settings) original->perform(setting.selector, setting.argumentsNow());
    const std::string written = BuilderTextWriter::paneText(*original);
    for (const Send& setting : row.settings) {
        const std::string firstKeyword = setting.selector.substr(0, setting.selector.find(':') + 1);
        EXPECT_NE(written.find(firstKeyword), std::string::npos) << firstKeyword << " in\n" << written;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPaneClass, BuilderTextRoundTrip,
                         ::testing::ValuesIn(roundTripCases()),
                         [](const ::testing::TestParamInfo<RoundTripCase>& info) {
                             return info.param.className;
                         });

TEST(BuilderTextRoundTripTable, HasOneRowPerPaneClass) {
    testing::HostAccess::freshHost();
    QuorvelLibrary::ensureLoaded();
    PaneCatalogue::registerClasses();
    std::set<std::string> rows;
    for (const RoundTripCase& row : roundTripCases()) rows.insert(row.className);

    std::set<std::string> catalogued;
    for (const PaneCatalogue::Entry& entry : PaneCatalogue::entries()) catalogued.insert(entry.className);
    EXPECT_EQ(rows, catalogued);

    // A pane class in the registry that the catalogue lacks is missed no less.
    for (const std::string& name : host::Registry::global().classNames()) {
        if (std::dynamic_pointer_cast<CPSubPane>(host::Registry::global().newInstanceOf(name))) {
            EXPECT_EQ(rows.count(name), 1u) << name << " has no round-trip row";
        }
    }
}

}  // namespace
}  // namespace quorvel
