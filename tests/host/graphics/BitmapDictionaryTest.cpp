/*
 * Tests BitmapDictionary, which keeps named bitmaps in two ordered parts filled from dictionary
 * files. The ordinary part is used through at, keys, values and atPut, and the system part through
 * sysAt and sysKeys. The fixture writes files into a temporary directory with widths counting 1,
 * 2, 3 in entry order, so a bitmap's width tells which entry it came from. The tests cover order
 * keeping, replacement on reload, lookup of a key by bitmap identity, all-or-nothing loading, the
 * resource directory search, and the global instance held in the host registry.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "TempDirectory.h"
#include "quorvel/host/graphics/BdtFile.h"
#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/graphics/BitmapDictionary.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/objects/Registry.h"
#include "quorvel/host/graphics/ResourcePath.h"

using namespace quorvel::host;

namespace {

// A dictionary file in a directory of its own: pictures named as given, each with its own
// width so that tests can tell them apart.
class BitmapDictionaryTest : public ::testing::Test {
protected:
    // Widths restart at 1 on each call, so a name that appears in two files gets its width from
    // its position in each file. Every picture is colour and 2 high.
    std::string writeFile(const std::string& fileName, const std::vector<std::string>& names) {
        std::vector<BdtEntry> entries;
        int width = 1;
        for (const std::string& name : names) entries.push_back({name, Surface(width++, 2), false});
        const std::string path = m_directory.file(fileName);
        BdtFile::write(path, entries);
        return path;
    }

    TempDirectory m_directory;
    BitmapDictionary m_dictionary;
};

std::vector<int> widthsOf(const std::vector<std::shared_ptr<Bitmap>>& bitmaps) {
    std::vector<int> widths;
    for (const auto& bitmap : bitmaps) widths.push_back(bitmap->width());
    return widths;
}

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedEnvironment {
public:
    // The old value is saved before it is overwritten, so the destructor can restore it, or unset
    // the variable if it was not set. Only the name pointer is kept, so the name must outlive the
    // object.
    ScopedEnvironment(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        if (m_old) ::setenv(m_name, m_old->c_str(), 1);
        else ::unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

}  // namespace

TEST_F(BitmapDictionaryTest, FilesLoadIntoTheirOwnPartInFileOrder) {
    m_dictionary.addBitmaps(writeFile("pictures.bdt", {"zebra", "apple", "mango"}));
    m_dictionary.addSystemBitmaps(writeFile("system.bdt", {"checkBox", "apple"}));
    // Keys keep file order rather than sorted order, and "apple" lives separately in each part.
    EXPECT_EQ(m_dictionary.keys(), (std::vector<std::string>{"zebra", "apple", "mango"}));
    EXPECT_EQ(widthsOf(m_dictionary.values()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(m_dictionary.sysKeys(), (std::vector<std::string>{"checkBox", "apple"}));
    EXPECT_EQ(m_dictionary.sysAt("apple")->width(), 2);
    EXPECT_EQ(m_dictionary.at("apple")->width(), 2);
    // Both "apple" pictures are 2 wide, yet they are distinct objects, one per part.
    EXPECT_NE(m_dictionary.sysAt("apple"), m_dictionary.at("apple"));
    // Neither part falls back to the other.
    EXPECT_EQ(m_dictionary.at("checkBox"), nullptr);
    EXPECT_EQ(m_dictionary.sysAt("zebra"), nullptr);
}

TEST_F(BitmapDictionaryTest, StoringUnderAKnownNameKeepsItsPlace) {
    m_dictionary.addBitmaps(writeFile("pictures.bdt", {"a", "b", "c"}));
    auto wide = Bitmap::fromSurface(Surface(9, 9));
    // Storing under an existing key replaces the bitmap in its place. A new key is appended at the
    // end.
    m_dictionary.atPut("b", wide);
    m_dictionary.atPut("d", Bitmap::fromSurface(Surface(8, 8)));
    EXPECT_EQ(m_dictionary.keys(), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(widthsOf(m_dictionary.values()), (std::vector<int>{1, 9, 3, 8}));
    // Loading a file again replaces the pictures under their old places.
    m_dictionary.addBitmaps(writeFile("again.bdt", {"c", "e"}));
    EXPECT_EQ(m_dictionary.keys(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    // "c" now has width 1, taken from again.bdt, where it is the first entry.
    EXPECT_EQ(m_dictionary.at("c")->width(), 1);
    // Storing nullptr removes the key and closes up the order.
    m_dictionary.atPut("b", nullptr);
    EXPECT_EQ(m_dictionary.keys(), (std::vector<std::string>{"a", "c", "d", "e"}));
}

// The start-up steps may run twice; a pane holding a picture from the first load must still
// find its name afterwards.
TEST_F(BitmapDictionaryTest, LoadingTheSameFileAgainKeepsTheBitmapsPanesHold) {
    const std::string path = writeFile("pictures.bdt", {"folder", "disk"});
    m_dictionary.addBitmaps(path);
    const auto held = m_dictionary.at("disk");
    // Reloading an unchanged picture keeps the existing shared_ptr, so a bitmap held elsewhere
    // still matches by identity.
    m_dictionary.addBitmaps(path);
    EXPECT_EQ(m_dictionary.at("disk"), held);
    EXPECT_EQ(m_dictionary.keyAtValueIfAbsent(held, "none"), "disk");
    // A changed picture under the name does replace it.
    BdtFile::write(path, {{"disk", Surface(2, 2, rgb(0, 0, 255)), false}});
    m_dictionary.addBitmaps(path);
    EXPECT_NE(m_dictionary.at("disk"), held);
    EXPECT_EQ(m_dictionary.at("disk")->surface().pixel(0, 0), rgb(0, 0, 255));
}

TEST_F(BitmapDictionaryTest, KeyAtValueFindsTheVeryBitmapInTheOrdinaryPartOnly) {
    m_dictionary.addBitmaps(writeFile("pictures.bdt", {"folder", "disk"}));
    m_dictionary.addSystemBitmaps(writeFile("system.bdt", {"checkBox"}));
    auto disk = m_dictionary.at("disk");
    EXPECT_EQ(m_dictionary.keyAtValue(disk), "disk");
    EXPECT_EQ(m_dictionary.keyAtValueIfAbsent(disk, "none"), "disk");
    // Same extent and pixels, but another bitmap: not named.
    auto lookalike = Bitmap::fromSurface(disk->surface());
    // keyAtValue compares bitmaps by identity, so an equal copy of the pixels finds no key.
    EXPECT_EQ(m_dictionary.keyAtValueIfAbsent(lookalike, "none"), "none");
    // The system part is not searched, and nullptr matches nothing.
    EXPECT_EQ(m_dictionary.keyAtValueIfAbsent(m_dictionary.sysAt("checkBox"), "none"), "none");
    EXPECT_EQ(m_dictionary.keyAtValueIfAbsent(nullptr, "none"), "none");
    // The builder asks by name, with a fallback value.
    EXPECT_EQ(m_dictionary.perform("keyAtValue:ifAbsent:", {Value(disk), Value()}).asText(), "disk");
    EXPECT_TRUE(m_dictionary.perform("keyAtValue:ifAbsent:", {Value(lookalike), Value()}).isAbsent());
}

TEST_F(BitmapDictionaryTest, ABadFileLeavesTheDictionaryAsItWas) {
    m_dictionary.addBitmaps(writeFile("pictures.bdt", {"a", "b"}));
    const auto before = m_dictionary.values();
    // A good first entry followed by a broken second one: nothing of it may be added.
    const std::string broken = writeFile("broken.bdt", {"c", "d"});
    // Cutting off the last byte leaves the first entry whole but truncates the second.
    std::filesystem::resize_file(broken, std::filesystem::file_size(broken) - 1);
    const std::string missing = m_directory.file("missing.bdt");
    for (const std::string& path : {broken, missing}) {
        try {
            m_dictionary.addBitmaps(path);
            ADD_FAILURE() << path << " was accepted";
        } catch (const HostError& error) {
            EXPECT_EQ(std::string(error.what()).rfind(path + ": ", 0), 0u) << error.what();
        }
        // After each failure the values still equal the earlier ones pointer for pointer, so
        // nothing was added or replaced.
        EXPECT_EQ(m_dictionary.values(), before);
        EXPECT_EQ(m_dictionary.keys(), (std::vector<std::string>{"a", "b"}));
    }
}

TEST_F(BitmapDictionaryTest, RelativeNamesAreFoundThroughTheResourceDirectories) {
    writeFile("local.bdt", {"here"});
    // Pointing QUORVEL_RESOURCES at the temporary directory puts it first in the search list. The
    // old value returns when the test ends.
    ScopedEnvironment resources("QUORVEL_RESOURCES", m_directory.path().string());
    EXPECT_EQ(ResourcePath::searchDirectories().front(), m_directory.path().string());
    m_dictionary.addBitmaps("local.bdt");
    EXPECT_NE(m_dictionary.at("here"), nullptr);
    try {
        m_dictionary.addBitmaps("absent.bdt");
        FAIL() << "a missing resource was accepted";
    } catch (const HostError& error) {
        const std::string text = error.what();
        // The not-found message starts with the relative name and includes the directory that was
        // searched.
        EXPECT_EQ(text.rfind("absent.bdt: resource file not found", 0), 0u) << text;
        EXPECT_NE(text.find(m_directory.path().string()), std::string::npos) << text;
    }
}

TEST(GlobalBitmapDictionary, IsRegisteredAsCPBitmapDictAndLoadsTheShippedFiles) {
    auto dictionary = BitmapDictionary::global();
    // global returns the same instance on every call, and it is the object registered as
    // "CPBitmapDict".
    EXPECT_EQ(BitmapDictionary::global(), dictionary);
    EXPECT_EQ(Registry::global().at("CPBitmapDict").asObject(), dictionary);
    // The shipped files are loaded by relative name through the resource search.
    dictionary->addSystemBitmaps("system.bdt");
    dictionary->addBitmaps("bitmaps.bdt");
    EXPECT_EQ(dictionary->sysAt("checkBoxOn")->extent(), Point(13, 13));
    EXPECT_EQ(dictionary->sysAt("littleDownArrow")->extent(), Point(7, 4));
    EXPECT_TRUE(dictionary->at("bell")->isMono());
    EXPECT_FALSE(dictionary->at("folder")->isMono());
    // Another dictionary registered under the name becomes the global one.
    auto replacement = std::make_shared<BitmapDictionary>();
    Registry::global().atPut("CPBitmapDict", Value(replacement));
    // global follows the registry entry, so registering another dictionary changes what it
    // returns.
    EXPECT_EQ(BitmapDictionary::global(), replacement);
    // Putting the first dictionary back lets later tests in the process see it.
    Registry::global().atPut("CPBitmapDict", Value(dictionary));
}
