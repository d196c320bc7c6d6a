/*
 * Checks the lines a GalleryEventLog writes for an open Gallery window. For each pane it writes
 * one line with its class, its number among panes of that class, and its corners relative to the
 * window's screen origin. For each user event it writes one line with the pane's reading after the
 * event. Each test starts from a fresh host with the library loaded, and the log listens to the
 * window before the test acts.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Gallery.h"
#include "GalleryEventLog.h"
#include "kit/HostAccess.h"
#include "quorvel/foundation/QuorvelLibrary.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/windows/WindowSystem.h"

namespace gallery {
namespace {

using quorvel::host::Notifier;

// The lines a program driving the window reads: each pane's place, named by class and
// number, then what the user does to it, with the pane's reading after the event.
class GalleryEventLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        quorvel::testing::HostAccess::freshHost();
        quorvel::QuorvelLibrary::load();
        window = Gallery().open();
        log.listenTo(*window);
    }
    void TearDown() override {
        window->close();
        quorvel::testing::HostAccess::freshHost();
    }

    // The pane the log names `name`, found as the log finds it.
    std::shared_ptr<quorvel::host::Window> pane(const std::string& className, int number) {
        // Counts `number` down over the window's direct children of that class, so 2 answers the
        // second such child in child order; nullptr when there are fewer.
        for (const auto& child : window->children())
            if (child->className() == className && --number == 0) return child;
        return nullptr;
    }

    // Matches whole lines only, so a line that merely contains `line` does not count.
    bool printed(const std::string& line) const {
        std::istringstream lines(out.str());
        for (std::string l; std::getline(lines, l);)
            if (l == line) return true;
        return false;
    }

    std::ostringstream out;
    GalleryEventLog log{out};
    std::shared_ptr<GalleryWindow> window;
};

TEST_F(GalleryEventLogTest, NamesEachPaneAtItsPlaceInTheWindow) {
    auto second = pane("CP3DCheckBox", 2);
    ASSERT_NE(second, nullptr);
    auto& windows = quorvel::host::WindowSystem::current();
    const auto r = windows.screenRect(second->handle());
    const auto top = windows.screenRect(window->handle()).origin;
    std::ostringstream expected;
    expected << "pane CP3DCheckBox#2 " << r.left() - top.x << " " << r.top() - top.y << " "
             << r.right() - top.x << " " << r.bottom() - top.y;
    EXPECT_TRUE(printed(expected.str())) << out.str();
    EXPECT_EQ(out.str().find("GalleryCaption"), std::string::npos) << "captions are no panes";
}

TEST_F(GalleryEventLogTest, PrintsEventsWithThePanesReading) {
    auto box = pane("CP3DCheckBox", 1);
    auto number = pane("CPNumericEditor", 1);
    ASSERT_TRUE(box && number);
    // The click is scheduled 10 milliseconds ahead on the notifier's clock and takes place only
    // when Notifier::run plays the script.
    Notifier::script().at(Notifier::millisecondClockValue() + 10).click(*box, {8, 10});
    Notifier::run();
    // Focus is set first since the typed text names no pane.
    number->setFocus();
    Notifier::script().type("7");
    Notifier::run();
    EXPECT_TRUE(printed("event CP3DCheckBox#1 clicked true")) << out.str();
    EXPECT_TRUE(printed("event CPNumericEditor#1 valueChanged 7")) << out.str();
}

}  // namespace
}  // namespace gallery
