#pragma once

#include <string>

namespace gallery {

// The gallery in a real window on the desktop: opened and set up as the headless gallery
// is (the same scripted steps, on a virtual clock, so it starts as the picture shows it),
// then live on the real clock until the user closes the window or the program is stopped
// (SIGTERM, SIGINT).
class InteractiveGallery {
public:
    /// With `eventLog`, the panes' rectangles and then their events are printed to standard
    /// output, one per line (see GalleryEventLog), and "ready" once the window shows the
    /// gallery; with a non-empty `finalPicture`, the window is written there as a PNG when
    /// the run ends.
    InteractiveGallery(bool eventLog, std::string finalPicture)
        : m_eventLog(eventLog), m_finalPicture(std::move(finalPicture)) {}

    /// Runs the gallery; answers the program's exit status. Raises HostError when no window
    /// can be opened.
    int run() const;

private:
    bool m_eventLog;
    std::string m_finalPicture;
};

}  // namespace gallery
