// The gallery's full repaint, from the request (the whole window invalidated, children
// too) to the pixels presented: on the headless display (painting alone) and through the
// SDL display onto the X server, XSync included, so the difference is the cost of showing.
// A frame at 60 Hz lasts 16.7 ms. The SDL case needs a desktop; run the program under a
// virtual one:
//
//   xvfb-run -a ./build-release/bench/window_bench
//
// bench/gallery_idle_cpu.sh measures the other figure, the processor time of the live
// gallery while nobody touches it.
#include <benchmark/benchmark.h>

#include <memory>

#include "Gallery.h"
#include "quorvel/foundation/QuorvelLibrary.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/interface/UserLibrary.h"
#include "quorvel/host/live/SdlDisplay.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/windows/HostContext.h"
#include "quorvel/host/windows/RealClock.h"

using namespace quorvel::host;

namespace {

// Opens the gallery on the current context and puts it on the real clock.
std::shared_ptr<gallery::GalleryWindow> openGallery() {
    quorvel::QuorvelLibrary::ensureLoaded();
    const gallery::Gallery gallery;
    auto window = gallery.open();
    Notifier::useClock(std::make_unique<RealClock>(Notifier::millisecondClockValue()));
    return window;
}

void repaintEverything(const Window& window) {
    UserLibrary::invalidateRect(window.handle(), std::nullopt, true);
    while (Notifier::processNext()) {
    }
}

void BM_GalleryRepaintHeadless(benchmark::State& state) {
    HostContext::startOn(nullptr);
    auto window = openGallery();
    for (auto _ : state) repaintEverything(*window);
    window->close();
}
BENCHMARK(BM_GalleryRepaintHeadless)->Unit(benchmark::kMillisecond);

void BM_GalleryRepaintToScreen(benchmark::State& state) {
    try {
        SdlDisplay::startContext();
    } catch (const HostError& e) {
        state.SkipWithError(e.what());
        return;
    }
    auto& display = static_cast<SdlDisplay&>(HostContext::current().display());
    auto window = openGallery();
    for (auto _ : state) {
        repaintEverything(*window);
        display.flush();
    }
    window->close();
    HostContext::startOn(nullptr);
}
BENCHMARK(BM_GalleryRepaintToScreen)->Unit(benchmark::kMillisecond);

}  // namespace
