// The gallery: starts the library, places every pane of the library in one main window with
// a caption each, lets them paint and writes the window as a PNG (headless), or shows it in
// a real window where every pane works with the mouse and the keyboard.
//
//   gallery [--out FILE]   write the picture (default gallery.png)
//   gallery --interactive [--event-log] [--out FILE]
//                          open the gallery in a window until it is closed; --event-log
//                          prints the panes' places and events to standard output, --out
//                          writes the window as it is at the end
//   gallery --list         print the pane classes shown, one per line
//   gallery --settings     print the builder text of every pane shown, each ended by "."
//                          (settings_roundtrip reads it back)
//   gallery --help         print the usage

#include <cstring>
#include <iostream>
#include <string>

#include "Gallery.h"
#include "InteractiveGallery.h"
#include "quorvel/foundation/QuorvelLibrary.h"
#include "quorvel/host/objects/HostError.h"

namespace {

constexpr const char* Usage =
    "usage: gallery [--out FILE] | --interactive [--event-log] [--out FILE] | --list |\n"
    "               --settings | --help\n"
    "  --out FILE     write the gallery picture to FILE (default gallery.png); with\n"
    "                 --interactive, the window as it is when it closes\n"
    "  --interactive  open the gallery in a window (needs a desktop and a build with SDL2)\n"
    "  --event-log    with --interactive, print the panes' places and events\n"
    "  --list         print the pane classes shown, one per line\n"
    "  --settings     print the builder text of every pane shown\n"
    "  --help         print this text\n";

// Asked for, the usage goes to standard output and the program succeeds; after a wrong
// argument it goes to standard error and the program fails.
int usage(bool asked) {
    (asked ? std::cout : std::cerr) << Usage;
    return asked ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out = "gallery.png";
    bool list = false;
    bool settings = false;
    bool interactive = false;
    bool eventLog = false;
    bool outGiven = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            return usage(true);
        } else if (std::strcmp(argv[i], "--list") == 0) {
            list = true;
        } else if (std::strcmp(argv[i], "--settings") == 0) {
            settings = true;
        } else if (std::strcmp(argv[i], "--interactive") == 0) {
            interactive = true;
        } else if (std::strcmp(argv[i], "--event-log") == 0) {
            eventLog = true;
        } else if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            out = argv[++i];
            outGiven = true;
        } else {
            return usage(false);
        }
    }
    if (eventLog && !interactive) return usage(false);
    try {
        if (interactive && !list && !settings)
            return gallery::InteractiveGallery(eventLog, outGiven ? out : "").run();
        // A bitmap file that fails to load is said by the library itself.
        quorvel::QuorvelLibrary::ensureLoaded();
        const gallery::Gallery gallery;
        if (list) {
            for (const auto& name : gallery.paneClasses()) std::cout << name << "\n";
            return 0;
        }
        if (settings) {
            std::cout << gallery.settingsText();
            return 0;
        }
        auto window = gallery.open();
        window->writePng(out);
        window->close();
        std::cout << "gallery: wrote " << out << "\n";
        return 0;
    } catch (const quorvel::host::HostError& e) {
        std::cerr << "gallery: " << e.what() << "\n";
        return 1;
    }
}
