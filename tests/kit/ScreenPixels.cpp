/*
 * Reads an open window's pixels off the screen one at a time through HostAccess. screenShot walks
 * the area top to bottom and left to right; without an area it takes the whole client extent from
 * (0,0).
 */
#include "kit/ScreenPixels.h"

#include "kit/HostAccess.h"
#include "quorvel/host/windows/Window.h"

namespace quorvel::testing {

host::Color screenPixel(const host::Window& window, host::Point p) {
    return HostAccess::screenPixel(window, p);
}

std::vector<host::Color> screenShot(const host::Window& window) {
    return screenShot(window, host::Rectangle(host::Point(), window.extent()));
}

std::vector<host::Color> screenShot(const host::Window& window, const host::Rectangle& area) {
    std::vector<host::Color> pixels;
    for (int y = area.top(); y < area.bottom(); ++y)
        for (int x = area.left(); x < area.right(); ++x) pixels.push_back(screenPixel(window, {x, y}));
    return pixels;
}

}  // namespace quorvel::testing
