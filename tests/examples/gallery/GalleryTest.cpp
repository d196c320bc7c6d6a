#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "Gallery.h"
#include "kit/HostAccess.h"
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
    for (const auto& name : shown)
        EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end()) << name << " is not listed";
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), shown) << "a listed class is not shown";
}

}  // namespace
}  // namespace gallery
