#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Gallery.h"
#include "kit/HostAccess.h"
#include "quorvel/catalogue/PaneCatalogue.h"
#include "quorvel/foundation/BuilderTextReader.h"
#include "quorvel/foundation/BuilderTextWriter.h"
#include "quorvel/foundation/QuorvelLibrary.h"

namespace gallery {
namespace {

// Every class of the window's tree below the window, captions aside.
void shownClasses(const quorvel::host::Window& window, std::set<std::string>& shown) {
    for (const auto& child : window.children()) {
        if (child->className() != "GalleryCaption") shown.insert(child->className());
        shownClasses(*child, shown);
    }
}

// The list is taken from the sections before any window exists; what the open window holds
// is what a person sees. Every class seen there must be listed, nested panes included.
TEST(GalleryTest, ListsEveryPaneClassItShows) {
    quorvel::testing::HostAccess::freshHost();
    quorvel::QuorvelLibrary::load();
    const Gallery gallery;
    const auto listed = gallery.paneClasses();
    auto window = gallery.open();
    std::set<std::string> shown;
    shownClasses(*window, shown);
    window->close();
    quorvel::testing::HostAccess::freshHost();

    ASSERT_FALSE(shown.empty());
    const std::set<std::string> listedOnce(listed.begin(), listed.end());
    EXPECT_EQ(listedOnce.size(), listed.size()) << "a class is listed twice";
    EXPECT_EQ(listedOnce, shown);
}

// What `gallery --settings` prints reads back into panes that print the very same text.
TEST(GalleryTest, SettingsTextReadsBackToTheSameText) {
    quorvel::QuorvelLibrary::load();
    quorvel::PaneCatalogue::registerClasses();
    const Gallery gallery;
    const std::string text = gallery.settingsText();
    std::string again;
    for (const auto& pane : quorvel::BuilderTextReader::readPanes(text))
        again += quorvel::BuilderTextWriter::paneText(*pane) + ".\n\n";
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(again, text);
}

}  // namespace
}  // namespace gallery
