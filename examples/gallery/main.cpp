// The gallery: starts the library, places every pane of the library in one main window with
// a caption each, lets them paint and writes the window as a PNG (headless).
//
//   gallery [--out FILE]   write the picture (default gallery.png)
//   gallery --list         print the pane classes shown, one per line
//   gallery --settings     print the builder text of every pane shown, each ended by "."
//                          (settings_roundtrip reads it back)

#include <algorithm>
#include <cstring>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "GalleryCaption.h"
#include "GallerySection.h"
#include "GalleryWindow.h"
#include "quorvel/foundation/BuilderTextWriter.h"
#include "quorvel/foundation/CPSubPane.h"
#include "quorvel/foundation/QuorvelLibrary.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/windows/MainWindow.h"
#include "quorvel/host/interface/Notifier.h"

using namespace quorvel::host;

namespace {

constexpr int WindowWidth = 960;
constexpr int Margin = 14;
constexpr int Gap = 18;
constexpr int TitleHeight = 22;
constexpr int CaptionHeight = 16;

std::vector<gallery::GallerySection> buildSections() {
    auto entries = gallery::galleryEntries();
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.order < b.order; });
    std::vector<gallery::GallerySection> sections;
    for (const auto& entry : entries) {
        sections.emplace_back(entry.title);
        entry.build(sections.back());
    }
    return sections;
}

void placeChild(MainWindow& window, std::shared_ptr<SubPane> child, const Rectangle& r) {
    child->framingBlock(r);
    window.addSubpane(std::move(child));
}

// Places the sections top to bottom, each a title line over its panes flowing left to right.
// Answers the height used.
int layOut(MainWindow& window, const std::vector<gallery::GallerySection>& sections) {
    int y = Margin;
    for (const auto& section : sections) {
        placeChild(window, std::make_shared<gallery::GalleryCaption>(section.title(), true),
                   Rectangle(Margin, y, WindowWidth - Margin, y + TitleHeight));
        y += TitleHeight + 8;
        int x = Margin;
        int rowHeight = 0;
        for (const auto& item : section.items()) {
            int width = std::max(item.extent.x, 60);
            if (x > Margin && x + width > WindowWidth - Margin) {
                x = Margin;
                y += rowHeight + Gap;
                rowHeight = 0;
            }
            placeChild(window, std::make_shared<gallery::GalleryCaption>(item.caption, false),
                       Rectangle(x, y, x + std::max(width, 150), y + CaptionHeight));
            auto pane = std::dynamic_pointer_cast<SubPane>(item.pane);
            if (pane) placeChild(window, pane, Rectangle::originExtent({x, y + CaptionHeight + 2},
                                                                        item.extent));
            rowHeight = std::max(rowHeight, CaptionHeight + 2 + item.extent.y);
            x += std::max(width, 150) + Gap;
        }
        y += rowHeight + Gap + 4;
    }
    return y;
}

int listPanes(const std::vector<gallery::GallerySection>& sections) {
    std::set<std::string> seen;
    for (const auto& section : sections) {
        for (const auto& item : section.items()) {
            std::string name = item.pane->className();
            if (seen.insert(name).second) std::cout << name << "\n";
        }
    }
    return 0;
}

int printSettings(const std::vector<gallery::GallerySection>& sections) {
    for (const auto& section : sections) {
        for (const auto& item : section.items()) {
            auto pane = std::dynamic_pointer_cast<quorvel::CPSubPane>(item.pane);
            if (pane) std::cout << quorvel::BuilderTextWriter::paneText(*pane) << ".\n\n";
        }
    }
    return 0;
}

int usage() {
    std::cerr << "usage: gallery [--out FILE] | --list | --settings\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out = "gallery.png";
    bool list = false;
    bool settings = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--list") == 0) {
            list = true;
        } else if (std::strcmp(argv[i], "--settings") == 0) {
            settings = true;
        } else if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            out = argv[++i];
        } else {
            return usage();
        }
    }
    try {
        quorvel::QuorvelLibrary::ensureLoaded();
        if (auto fault = quorvel::QuorvelLibrary::startUpError())
            std::cerr << "gallery: " << *fault << "\n";
        auto sections = buildSections();
        if (list) return listPanes(sections);
        if (settings) return printSettings(sections);

        auto window = std::make_shared<gallery::GalleryWindow>();
        window->label("Quorvel Panes gallery");
        int height = layOut(*window, sections);
        window->frame(Rectangle(0, 0, WindowWidth, height));
        window->open();
        Notifier::run();
        for (const auto& section : sections)
            for (const auto& action : section.afterOpenActions()) action();
        Notifier::run();
        window->writePng(out);
        window->close();
        std::cout << "gallery: wrote " << out << "\n";
        return 0;
    } catch (const HostError& e) {
        std::cerr << "gallery: " << e.what() << "\n";
        return 1;
    }
}
