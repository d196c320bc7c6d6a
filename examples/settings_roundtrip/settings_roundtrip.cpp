// Reads builder text (one or more panes, each "ClassName new" with its cascade of settings,
// ended by "."), makes the panes it describes and writes them, side by side in one window, as
// a PNG. `gallery --settings` prints such text.
//
//   settings_roundtrip FILE [--out PNG]   (default settings_roundtrip.png)
//
// A fault in the text is reported with its line and column, and no picture is written.

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "quorvel/catalogue/PaneCatalogue.h"
#include "quorvel/foundation/BuilderTextReader.h"
#include "quorvel/foundation/CPSubPane.h"
#include "quorvel/foundation/QuorvelLibrary.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/windows/MainWindow.h"

using namespace quorvel::host;

namespace {

constexpr int WindowWidth = 720;
constexpr int Margin = 12;
constexpr int Gap = 12;

int usage() {
    std::cerr << "usage: settings_roundtrip FILE [--out PNG]\n";
    return 2;
}

bool readFile(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream contents;
    contents << file.rdbuf();
    text = contents.str();
    return true;
}

// Places the panes left to right at their suggested sizes, wrapping at the window's width;
// answers the height used.
int layOut(MainWindow& window, const std::vector<std::shared_ptr<quorvel::CPSubPane>>& panes) {
    int x = Margin;
    int y = Margin;
    int rowHeight = 0;
    for (const auto& pane : panes) {
        const Point size = pane->suggestedSize();
        if (x > Margin && x + size.x > WindowWidth - Margin) {
            x = Margin;
            y += rowHeight + Gap;
            rowHeight = 0;
        }
        pane->framingBlock(Rectangle::originExtent({x, y}, size));
        window.addSubpane(pane);
        x += size.x + Gap;
        rowHeight = std::max(rowHeight, size.y);
    }
    return y + rowHeight + Margin;
}

}  // namespace

int main(int argc, char** argv) {
    std::string in;
    std::string out = "settings_roundtrip.png";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) out = argv[++i];
        else if (in.empty()) in = argv[i];
        else return usage();
    }
    if (in.empty()) return usage();
    std::string text;
    if (!readFile(in, text)) {
        std::cerr << "settings_roundtrip: cannot read " << in << "\n";
        return 1;
    }
    try {
        quorvel::QuorvelLibrary::ensureLoaded();
        quorvel::PaneCatalogue::registerClasses();
        const auto panes = quorvel::BuilderTextReader::readPanes(text);
        auto window = std::make_shared<MainWindow>();
        window->label("Panes from " + in);
        const int height = layOut(*window, panes);
        window->frame(Rectangle(0, 0, WindowWidth, height));
        window->open();
        Notifier::run();
        window->writePng(out);
        window->close();
        std::cout << "settings_roundtrip: " << panes.size() << " panes, wrote " << out << "\n";
        return 0;
    } catch (const HostError& e) {
        std::cerr << "settings_roundtrip: " << in << ": " << e.what() << "\n";
        return 1;
    }
}
