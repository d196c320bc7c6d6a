/*
 * Pixel readers for tests, built on two scanners. countWhere and boxWhere walk an area row by row
 * over its half-open bounds and apply a predicate. The colour, box and difference helpers supply
 * predicates that read a surface or two shots. screenShot collects on-screen pixels row by row, so
 * differenceBox can find each one at y times width plus x.
 */
#include "kit/Pixels.h"

#include "kit/HostAccess.h"
#include "quorvel/host/graphics/Surface.h"
#include "quorvel/host/windows/Window.h"

namespace quorvel::testing {

int countWhere(const host::Rectangle& area, const PixelTest& wanted) {
    int count = 0;
    for (int y = area.top(); y < area.bottom(); ++y)
        for (int x = area.left(); x < area.right(); ++x) count += wanted(x, y) ? 1 : 0;
    return count;
}

host::Rectangle boxWhere(const host::Rectangle& area, const PixelTest& wanted) {
    // An area with no passing pixel returns this default rectangle.
    host::Rectangle box;
    bool any = false;
    for (int y = area.top(); y < area.bottom(); ++y) {
        for (int x = area.left(); x < area.right(); ++x) {
            if (!wanted(x, y)) continue;
            const host::Rectangle dot(x, y, x + 1, y + 1);
            // Each passing pixel grows the box by its one-pixel rectangle: passes at (2,3) and
            // (5,4) give left 2, top 3, right 6, bottom 5.
            box = any ? box.merge(dot) : dot;
            any = true;
        }
    }
    return box;
}

int countColor(const host::Surface& surface, host::Color c) {
    return countColor(surface, surface.bounds(), c);
}

int countColor(const host::Surface& surface, const host::Rectangle& area, host::Color c) {
    return countWhere(area, [&](int x, int y) { return surface.pixel(x, y) == c; });
}

host::Rectangle inkBox(const host::Surface& surface, host::Color c, const host::Rectangle& area) {
    return boxWhere(area, [&](int x, int y) { return surface.pixel(x, y) == c; });
}

host::Rectangle paintedBox(const host::Surface& surface, host::Color background) {
    return boxWhere(surface.bounds(), [&](int x, int y) { return surface.pixel(x, y) != background; });
}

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

host::Rectangle differenceBox(const std::vector<host::Color>& a,
                              const std::vector<host::Color>& b, host::Point extent) {
    // Both shots must hold extent.x times extent.y colours in screenShot's row order; in a 10-wide
    // shot, pixel (3,2) is entry 23.
    return boxWhere(host::Rectangle(0, 0, extent.x, extent.y), [&](int x, int y) {
        const auto i = static_cast<std::size_t>(y * extent.x + x);
        return a[i] != b[i];
    });
}

}  // namespace quorvel::testing
