#include "kit/HostAccess.h"

#include "quorvel/host/graphics/Surface.h"
#include "quorvel/host/windows/Window.h"
#include "quorvel/host/windows/WindowSystem.h"

namespace quorvel::testing {

int HostAccess::s_contextsDropped = 0;

void HostAccess::freshHost() {
    s_contextsDropped += host::WindowSystem::current().liveDeviceContextCount();
    host::WindowSystem::reset();
}

int HostAccess::liveDeviceContexts() {
    return host::WindowSystem::current().liveDeviceContextCount() + s_contextsDropped;
}

host::Region HostAccess::updateRegion(const host::Window& window) {
    return host::WindowSystem::current().updateRegion(window.handle());
}

host::Color HostAccess::screenPixel(const host::Window& window, host::Point p) {
    auto& system = host::WindowSystem::current();
    const host::Point device = system.clientDeviceRect(window.handle()).origin + p;
    return system.surface(window.handle())->pixel(device);
}

}  // namespace quorvel::testing
