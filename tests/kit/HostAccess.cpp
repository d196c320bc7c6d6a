/*
 * Reaches the current window system on the kit's behalf: freshHost renews the host, the leak check
 * reads device contexts through liveDeviceContexts, and pixel reads move client points onto the
 * window's device surface. Contexts that a renew takes back are added to a running total, so
 * renewing does not change the count.
 */
#include "kit/HostAccess.h"

#include "kit/LiveCounts.h"
#include "quorvel/host/graphics/Surface.h"
#include "quorvel/host/windows/ExternalMemory.h"
#include "quorvel/host/windows/HostContext.h"
#include "quorvel/host/windows/Window.h"
#include "quorvel/host/windows/WindowSystem.h"

namespace quorvel::testing {

int HostAccess::s_contextsDropped = 0;

namespace {

// The leak check counts the window layer's resources too in the programs that link this part
// of the kit.
const bool windowKindsCounted = [] {
    // Runs while the program's statics are initialised, before main starts any test.
    LiveCounts::countAlso("device contexts", &HostAccess::liveDeviceContexts);
    LiveCounts::countAlso("external memory blocks", &host::ExternalMemory::liveCount);
    return true;
}();

}  // namespace

void HostAccess::freshHost() {
    // With 2 contexts live before the renew, the total grows by 2, so liveDeviceContexts still
    // answers 2 once the renew leaves none live.
    s_contextsDropped += host::WindowSystem::current().contexts().liveCount();
    host::HostContext::renew();
}

int HostAccess::liveDeviceContexts() {
    return host::WindowSystem::current().contexts().liveCount() + s_contextsDropped;
}

host::Region HostAccess::updateRegion(const host::Window& window) {
    return host::WindowSystem::current().painting().updateRegion(window.handle());
}

host::Color HostAccess::screenPixel(const host::Window& window, host::Point p) {
    auto& system = host::WindowSystem::current();
    // The client rectangle's device origin moves p onto the window's surface.
    const host::Point device = system.clientDeviceRect(window.handle()).origin + p;
    return system.surface(window.handle())->pixel(device);
}

void HostAccess::clipboardText(const std::string& utf8) {
    host::HostContext::current().clipboard().text(utf8);
}

}  // namespace quorvel::testing
