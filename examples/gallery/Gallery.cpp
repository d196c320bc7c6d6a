/*
 * Collects the registered families into titled sections, places them in a gallery window and
 * reports what the sections hold. The constructor sorts the entries by order and has each one fill
 * a section. `open` makes the window and has `layOut` place each title, caption and pane. It then
 * opens the window and runs the notifier, runs the sections' after-open actions, and runs the
 * notifier again. `paneClasses` and `settingsText` walk the same sections in the same order, so
 * their output follows the layout order.
 */
#include "Gallery.h"

#include <algorithm>
#include <functional>
#include <set>

#include "GalleryCaption.h"
#include "quorvel/foundation/BuilderTextWriter.h"
#include "quorvel/foundation/CPSubPane.h"
#include "quorvel/host/interface/Notifier.h"

namespace gallery {
namespace {

using namespace quorvel::host;

constexpr int WindowWidth = 960;
constexpr int Margin = 14;
constexpr int Gap = 18;
constexpr int TitleHeight = 22;
constexpr int CaptionHeight = 16;

void placeChild(MainWindow& window, std::shared_ptr<SubPane> child, const Rectangle& r) {
    child->framingBlock(r);
    window.addSubpane(std::move(child));
}

// Adds the class of the pane and of every pane it holds, depth first, each once.
void collectClasses(const Window& pane, std::set<std::string>& seen, std::vector<std::string>& classes) {
    // `insert(...).second` is true only the first time a class name is seen, so `classes` keeps
    // the first-seen order while `seen` drops repeats.
    if (seen.insert(pane.className()).second) classes.push_back(pane.className());
    for (const auto& child : pane.children()) collectClasses(*child, seen, classes);
}

}  // namespace

Gallery::Gallery() {
    auto entries = galleryEntries();
    // A stable sort keeps entries with equal `order` in the order they registered in.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.order < b.order; });
    // Families that register under the same title share one section, in their order.
    for (const auto& entry : entries) {
        // Only adjacent entries merge: two entries with the same title but another title sorted
        // between them make two sections.
        if (m_sections.empty() || m_sections.back().title() != entry.title)
            m_sections.emplace_back(entry.title);
        entry.build(m_sections.back());
    }
}

std::vector<std::string> Gallery::paneClasses() const {
    std::set<std::string> seen;
    std::vector<std::string> classes;
    for (const auto& section : m_sections)
        for (const auto& item : section.items()) collectClasses(*item.pane, seen, classes);
    return classes;
}

std::string Gallery::settingsText() const {
    std::string text;
    for (const auto& section : m_sections) {
        for (const auto& item : section.items()) {
            // Items whose pane is not a `CPSubPane` add no text.
            auto pane = std::dynamic_pointer_cast<quorvel::CPSubPane>(item.pane);
            if (pane) text += quorvel::BuilderTextWriter::paneText(*pane) + ".\n\n";
        }
    }
    return text;
}

std::shared_ptr<GalleryWindow> Gallery::open() const {
    auto window = std::make_shared<GalleryWindow>();
    window->label("Quorvel Panes gallery");
    // The height `layOut` answers, which ends below the last section, becomes the window's frame
    // height.
    const int height = layOut(*window);
    window->frame(Rectangle(0, 0, WindowWidth, height));
    window->open();
    // The actions run only after this first notifier run, once the panes are open and painted; the
    // second run handles what the actions caused.
    Notifier::run();
    for (const auto& section : m_sections)
        for (const auto& action : section.afterOpenActions()) action();
    Notifier::run();
    return window;
}

// Each section is a title line over its panes, which flow left to right and wrap at the
// window's width.
int Gallery::layOut(GalleryWindow& window) const {
    // For example, with three panes 300 wide, x goes 14, 332, 650; the third would end at 950,
    // past 946, so it wraps to a new row.
    int y = Margin;
    for (const auto& section : m_sections) {
        placeChild(window, std::make_shared<GalleryCaption>(section.title(), true),
                   Rectangle(Margin, y, WindowWidth - Margin, y + TitleHeight));
        y += TitleHeight + 8;
        int x = Margin;
        int rowHeight = 0;
        for (const auto& item : section.items()) {
            int width = std::max(item.extent.x, 60);
            // `x > Margin` keeps the first item of a row in place even when it is wider than the
            // window.
            if (x > Margin && x + width > WindowWidth - Margin) {
                x = Margin;
                y += rowHeight + Gap;
                rowHeight = 0;
            }
            placeChild(window, std::make_shared<GalleryCaption>(item.caption, false),
                       Rectangle(x, y, x + std::max(width, 150), y + CaptionHeight));
            // An item whose pane is not a `SubPane` still gets a caption and its space in the row,
            // but the pane itself is not placed.
            auto pane = std::dynamic_pointer_cast<SubPane>(item.pane);
            if (pane) placeChild(window, pane, Rectangle::originExtent({x, y + CaptionHeight + 2},
                                                                        item.extent));
            // The row's height is its tallest item: caption, a 2-pixel gap, then the pane.
            rowHeight = std::max(rowHeight, CaptionHeight + 2 + item.extent.y);
            x += std::max(width, 150) + Gap;
        }
        // Sections are spaced 4 pixels further apart than rows within a section.
        y += rowHeight + Gap + 4;
    }
    return y;
}

}  // namespace gallery
