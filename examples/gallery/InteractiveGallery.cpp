/*
 * Runs the gallery in a live window: it starts the display context, loads the library, opens the
 * gallery and, with the event log, listens to the window. It then moves the notifier onto a real
 * clock and pumps events until the live run ends, optionally writing the window as a PNG.
 */
#include "InteractiveGallery.h"

#include <iostream>
#include <memory>

#include "Gallery.h"
#include "GalleryEventLog.h"
#include "quorvel/foundation/QuorvelLibrary.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/windows/RealClock.h"
#ifdef QUORVEL_LIVE_DISPLAY
#include "quorvel/host/live/SdlDisplay.h"
#endif

namespace gallery {

using quorvel::host::Notifier;

int InteractiveGallery::run() const {
#ifdef QUORVEL_LIVE_DISPLAY
    // The display comes first: the library's start-up fills the tables of the context on it.
    quorvel::host::SdlDisplay::startContext();
    quorvel::QuorvelLibrary::ensureLoaded();
    const Gallery gallery;
    auto window = gallery.open();
    GalleryEventLog log(std::cout);
    if (m_eventLog) log.listenTo(*window);
    // The real clock starts from the notifier's current millisecond value.
    Notifier::useClock(std::make_unique<quorvel::host::RealClock>(Notifier::millisecondClockValue()));
    if (m_eventLog) std::cout << "ready" << std::endl;
    Notifier::runLive();
    if (!m_finalPicture.empty()) window->writePng(m_finalPicture);
    window->close();
    return 0;
#else
    // Without a live display, this method never answers a status and always throws.
    throw quorvel::host::HostError("This gallery was built without SDL2: it cannot open a window");
#endif
}

}  // namespace gallery
