/*
 * Starts the library through its two entry points and checks what each leaves in the host's global
 * state: the version in the registry, a colour constant, routes in the message table and the
 * shared bitmap dictionary. Two tests point QUORVEL_RESOURCES at a temporary directory holding a
 * damaged bitmap file. They check that load reports the fault through startUpError and once on
 * standard error and still runs its other steps, while initDLL throws. Every test starts from the
 * fixture's fresh host, with the library loaded and a main window open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "PaneFixture.h"
#include "quorvel/foundation/CPSubPane.h"
#include "quorvel/foundation/QuorvelLibrary.h"
#include "quorvel/host/graphics/BitmapDictionary.h"
#include "quorvel/host/objects/ColorConstants.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/windows/MessageTable.h"
#include "quorvel/host/objects/Registry.h"
#include "quorvel/host/windows/Window.h"

using namespace quorvel;
using namespace quorvel::host;

using QuorvelLibraryTest = quorvel::testing::PaneFixture;

TEST_F(QuorvelLibraryTest, LoadAndInitDllDifferOnlyInVersionAndColour) {
    // Each case names a start function, the version string it registers and the ClrChiseledgray
    // value it leaves.
    struct Case { void (*start)(); const char* version; Color chiseled; };
    const Case cases[] = {
        {&QuorvelLibrary::load, "Quorvel Win32 1.10", -1},
        {&CPSubPane::initDLL, "Quorvel Win32 1.2.0D", rgb(224, 224, 224)},
    };
    for (const Case& c : cases) {
        // Both functions run in turn on the same host, so the initDLL case also shows that it
        // replaces what load set.
        c.start();
        EXPECT_EQ(Registry::global().at("QuorvelVersion"), Value(c.version));
        EXPECT_EQ(ColorConstants::pool().at("ClrChiseledgray"), c.chiseled);
        EXPECT_EQ(MessageTable::global().handlerName(132), "wmNchittest:with:");
        EXPECT_EQ(MessageTable::global().handlerName(257), "wmKeyup:with:");
        EXPECT_EQ(MessageTable::global().handlerName(13), "wmGettext:with:");
        EXPECT_EQ(MessageTable::global().handlerName(1123), "wmUser99:with:");
        auto dictionary = BitmapDictionary::global();
        // The registry entry CPBitmapDict holds the same object that BitmapDictionary::global
        // answers.
        EXPECT_EQ(Registry::global().at("CPBitmapDict"), Value(dictionary));
        for (const char* name : {"littleUpArrow", "littleDownArrow", "checkBox", "checkBoxOn",
                                 "radioButton", "radioButtonOn"})
            EXPECT_NE(dictionary->sysAt(name), nullptr) << name;
        EXPECT_FALSE(dictionary->values().empty());
    }
}

TEST_F(QuorvelLibraryTest, WindowDefaultHandlersAnswerAbsentAndCarryTheMarker) {
    auto plain = std::make_shared<Window>();
    for (const char* selector : {"wmKeyup:with:", "wmGettext:with:", "wmUser99:with:"}) {
        ASSERT_TRUE(plain->respondsTo(selector)) << selector;
        // Called directly with two zero arguments, each default handler answers absent.
        EXPECT_TRUE(plain->perform(selector, {Value(0), Value(0)}).isAbsent());
        EXPECT_EQ(Window::classMethods().markerOf(selector), "addedByVelk");
    }
    // A message routed to them gets the default processing: WM_GETTEXT copies the text.
    EXPECT_EQ(window->sendMessage(WM_GETTEXT, 0, 0), 0);
}

TEST_F(QuorvelLibraryTest, UnreadableBitmapFileStopsNoOtherStartUpStep) {
    // Resource files are looked up first in QUORVEL_RESOURCES: put a damaged bitmaps.bdt there.
    namespace fs = std::filesystem;
    // The process id keeps this directory apart from those of other test processes running at the
    // same time.
    const fs::path directory = fs::temp_directory_path() / ("quorvel-startup-" + std::to_string(::getpid()));
    fs::create_directories(directory);
    std::ofstream(directory / "bitmaps.bdt") << "not a bitmap dictionary";
    ::setenv("QUORVEL_RESOURCES", directory.c_str(), 1);
    // The dictionary and one of its entries are taken before the reload, and the route for message
    // 132 is changed so the reload can be seen to restore it.
    auto dictionary = BitmapDictionary::global();
    auto littleUpArrow = dictionary->sysAt("littleUpArrow");
    MessageTable::global().route(132, "somethingElse:with:");

    // load records the fault rather than throwing, and goes on to register the version and the
    // message routes.
    QuorvelLibrary::load();
    EXPECT_NE(QuorvelLibrary::startUpError().value_or("").find("bitmaps.bdt"), std::string::npos);
    EXPECT_EQ(Registry::global().at("QuorvelVersion"), Value("Quorvel Win32 1.10"));
    EXPECT_EQ(MessageTable::global().handlerName(132), "wmNchittest:with:");
    EXPECT_EQ(dictionary->sysAt("littleUpArrow"), littleUpArrow);  // what it had stays

    // initDLL throws on the same file, yet the version and colour it sets are already in place.
    EXPECT_THROW(CPSubPane::initDLL(), HostError);
    EXPECT_EQ(Registry::global().at("QuorvelVersion"), Value("Quorvel Win32 1.2.0D"));
    EXPECT_EQ(ColorConstants::pool().at("ClrChiseledgray"), rgb(224, 224, 224));

    ::unsetenv("QUORVEL_RESOURCES");
    fs::remove_all(directory);
    // With the variable unset and the directory removed, loading again clears the recorded fault.
    QuorvelLibrary::load();
    EXPECT_FALSE(QuorvelLibrary::startUpError().has_value());
}

// A bitmap file that fails while the library loads is said on standard error, naming the
// file and the fault, once however often the library loads; startUpError keeps it too.
TEST_F(QuorvelLibraryTest, FailingBitmapFileIsSaidOnceOnStandardError) {
    namespace fs = std::filesystem;
    const fs::path directory =
        fs::temp_directory_path() / ("quorvel-said-once-" + std::to_string(::getpid()));
    fs::create_directories(directory);
    std::ofstream(directory / "system.bdt") << "damaged";
    ::setenv("QUORVEL_RESOURCES", directory.c_str(), 1);
    ::testing::internal::CaptureStderr();
    QuorvelLibrary::load();
    // The second load meets the same damaged file, which shows the message is not repeated.
    QuorvelLibrary::load();
    const std::string said = ::testing::internal::GetCapturedStderr();
    ::unsetenv("QUORVEL_RESOURCES");
    fs::remove_all(directory);
    const std::string fault = QuorvelLibrary::startUpError().value_or("");
    ASSERT_NE(fault.find("system.bdt"), std::string::npos);
    EXPECT_NE(said.find("system.bdt"), std::string::npos) << said;
    // The fault text from the file name onward appears just as it was written to standard error.
    EXPECT_NE(said.find(fault.substr(fault.find("system.bdt"))), std::string::npos) << said;
    // One newline means a single line for both loads.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    // Loading again without the damaged directory clears the recorded fault.
    QuorvelLibrary::load();
}
