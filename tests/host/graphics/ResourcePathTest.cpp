#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "TempDirectory.h"
#include "quorvel/host/graphics/ResourcePath.h"

using namespace quorvel::host;
namespace fs = std::filesystem;

namespace {

// Sets QUORVEL_RESOURCES for one test and puts the old value back afterwards.
class ResourcesVariable {
public:
    explicit ResourcesVariable(const std::string& value) {
        if (const char* old = std::getenv("QUORVEL_RESOURCES")) m_old = old;
        ::setenv("QUORVEL_RESOURCES", value.c_str(), 1);
    }
    ~ResourcesVariable() {
        if (m_old) ::setenv("QUORVEL_RESOURCES", m_old->c_str(), 1);
        else ::unsetenv("QUORVEL_RESOURCES");
    }

private:
    std::optional<std::string> m_old;
};

void writeFile(const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << path.string();
}

}  // namespace

// The build tree's own programs (this test among them) read the override directory, then the
// build tree. An installed copy, in whatever prefix it was moved to, reads its own data
// folder first (found from the library's or the program's place), then the configured
// prefix's, then the override directory; never a build tree.
TEST(ResourcePath, InstalledCopiesReadTheirOwnDataFolderAndNeverTheBuildTree) {
    TempDirectory place;
    const fs::path prefix = place.path() / "moved" / "prefix";
    const fs::path data = prefix / "share" / "quorvel";
    const fs::path extra = place.path() / "extra";
    writeFile(data / "system.bdt");
    writeFile(extra / "system.bdt");
    writeFile(extra / "application.bdt");
    ResourcesVariable resources(extra.string());

    const std::vector<std::string> own = ResourcePath::searchDirectories();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own.front(), extra.string());
    const std::string buildTree = own.back();
    EXPECT_EQ(fs::path(buildTree).filename(), "assets");

    for (const fs::path& module : {prefix / "lib" / "libquorvelpanes.so", prefix / "bin" / "app"}) {
        SCOPED_TRACE(module.string());
        const std::vector<std::string> installed = ResourcePath::searchDirectoriesFor(module.string());
        ASSERT_GE(installed.size(), 2u);
        EXPECT_EQ(installed.front(), data.string());
        EXPECT_EQ(installed.back(), extra.string());
        for (const std::string& directory : installed) EXPECT_NE(directory, buildTree);
        EXPECT_EQ(ResourcePath::find("system.bdt", installed), (data / "system.bdt").string());
        EXPECT_EQ(ResourcePath::find("application.bdt", installed),
                  (extra / "application.bdt").string());
    }
    const std::vector<std::string> unknown = ResourcePath::searchDirectoriesFor("");
    EXPECT_EQ(unknown.back(), extra.string());
    for (const std::string& directory : unknown) EXPECT_NE(directory, buildTree);
}

// A program linked to the static library and built elsewhere (the tutorial's program in its
// own folder) has no data folder beside it; the installation it was built against, which the
// program names at start-up, is searched after the program's own place and before the
// configured prefix. Programs of the build tree keep to the build tree.
TEST(ResourcePath, ProgramsBuiltAgainstAnInstallationFindItsDataFolderFromAnywhere) {
    TempDirectory place;
    const fs::path data = place.path() / "home" / "quorvel" / "share" / "quorvel";
    const fs::path program = place.path() / "home" / "deliveries" / "build" / "deliveries";
    const fs::path installedProgram = place.path() / "opt" / "bin" / "deliveries";
    const fs::path ownData = place.path() / "opt" / "share" / "quorvel";
    writeFile(data / "system.bdt");
    writeFile(ownData / "system.bdt");
    const std::string buildTree = ResourcePath::searchDirectories().back();

    struct Forget {
        ~Forget() { ResourcePath::builtAgainst(""); }
    } forget;
    ResourcePath::builtAgainst(data.string());

    const auto elsewhere = ResourcePath::searchDirectoriesFor(program.string());
    EXPECT_EQ(ResourcePath::find("system.bdt", elsewhere), (data / "system.bdt").string());
    const auto installed = ResourcePath::searchDirectoriesFor(installedProgram.string());
    EXPECT_EQ(ResourcePath::find("system.bdt", installed), (ownData / "system.bdt").string());
    const auto own = ResourcePath::searchDirectories();
    EXPECT_EQ(std::find(own.begin(), own.end(), data.string()), own.end());
    EXPECT_EQ(own.back(), buildTree);

    ResourcePath::builtAgainst("");
    const auto forgotten = ResourcePath::searchDirectoriesFor(program.string());
    EXPECT_EQ(std::find(forgotten.begin(), forgotten.end(), data.string()), forgotten.end());
}
