#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "quorvel/catalogue/PaneCatalogue.h"
#include "quorvel/host/objects/Registry.h"

namespace quorvel {
namespace {

bool catalogued(const std::string& name) {
    const auto& abstract = PaneCatalogue::abstractClasses();
    const auto& helpers = PaneCatalogue::helperClasses();
    return PaneCatalogue::find(name) || PaneCatalogue::findControl(name) ||
           std::find(abstract.begin(), abstract.end(), name) != abstract.end() ||
           std::find(helpers.begin(), helpers.end(), name) != helpers.end();
}

TEST(PaneCatalogue, MakesEachClassUnderItsOwnName) {
    std::set<std::string> seen;
    for (const auto& entry : PaneCatalogue::entries()) {
        EXPECT_TRUE(seen.insert(entry.className).second) << entry.className << " twice";
        EXPECT_EQ(entry.make()->className(), entry.className);
    }
    for (const auto& entry : PaneCatalogue::controls()) {
        EXPECT_TRUE(seen.insert(entry.className).second) << entry.className << " twice";
        EXPECT_EQ(entry.make()->className(), entry.className);
        EXPECT_FALSE(std::dynamic_pointer_cast<CPSubPane>(entry.make()))
            << entry.className << " is a CPSubPane: it belongs among the entries";
    }
}

// A pane class that an application or the builder finds by name in the registry must be
// driven by the stress test too.
TEST(PaneCatalogue, HoldsEveryPaneClassOfTheRegistry) {
    PaneCatalogue::registerClasses();
    for (const std::string& name : host::Registry::global().classNames()) {
        auto object = host::Registry::global().newInstanceOf(name);
        if (std::dynamic_pointer_cast<CPSubPane>(object)) {
            EXPECT_TRUE(catalogued(name)) << name << " is registered but not catalogued";
        }
    }
}

// Every class of the library's sources that names itself as a pane (its className) is in
// the catalogue, or among the classes that cannot be made on their own.
TEST(PaneCatalogue, HoldsEveryPaneClassOfTheSources) {
    const std::regex named(R"re(className\(\) const override \{ return "(CP\w+)"; \})re");
    int classes = 0;
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(QUORVEL_LIBRARY_SOURCES)) {
        const std::string path = file.path().string();
        if (file.path().extension() != ".h" || path.find("/host/") != std::string::npos)
            continue;
        std::ifstream in(path);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        for (std::sregex_iterator it(text.begin(), text.end(), named), end; it != end; ++it) {
            ++classes;
            EXPECT_TRUE(catalogued((*it)[1])) << (*it)[1] << " of " << path
                                              << " is not in the pane catalogue";
        }
    }
    EXPECT_GT(classes, 0) << "no pane class found under " << QUORVEL_LIBRARY_SOURCES;
}

}  // namespace
}  // namespace quorvel
