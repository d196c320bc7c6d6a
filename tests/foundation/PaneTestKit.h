#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "quorvel/foundation/CPSubPane.h"
#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/Surface.h"
#include "quorvel/host/windows/Window.h"
#include "quorvel/host/windows/WindowSystem.h"

// Helpers the pane test suites share: pictures of panes, pixels on screen, builder text.
namespace quorvel::testing {

// The pane drawn the way the builder draws it: into a white bitmap of its extent, with its
// own rectangle for the box and the clip. The pane needs a rectangle, not a window.
inline std::shared_ptr<host::Bitmap> picture(CPSubPane& pane) {
    auto bitmap = host::Bitmap::screenExtent(pane.extent());
    pane.displayWithInRectClipRect(*bitmap->pen(), pane.rect(), pane.rect());
    return bitmap;
}

// A pixel of an open pane as it is on screen, in the pane's coordinates.
inline host::Color screenPixel(const host::Window& pane, host::Point p) {
    auto& system = host::WindowSystem::current();
    const host::Point device = system.clientDeviceRect(pane.handle()).origin + p;
    return system.surface(pane.handle())->pixel(device);
}

inline int countColor(const host::Surface& surface, const host::Rectangle& area, host::Color c) {
    int count = 0;
    for (int y = area.top(); y < area.bottom(); ++y)
        for (int x = area.left(); x < area.right(); ++x)
            if (surface.pixel(x, y) == c) ++count;
    return count;
}

// The smallest rectangle holding every pixel of the colour within the area (empty when
// there is none).
inline host::Rectangle inkBox(const host::Surface& surface, host::Color c,
                              const host::Rectangle& area) {
    host::Rectangle box;
    bool any = false;
    for (int y = area.top(); y < area.bottom(); ++y) {
        for (int x = area.left(); x < area.right(); ++x) {
            if (surface.pixel(x, y) != c) continue;
            host::Rectangle dot(x, y, x + 1, y + 1);
            box = any ? box.merge(dot) : dot;
            any = true;
        }
    }
    return box;
}

// The pane's builder text with the given indent.
inline std::string builderText(const CPSubPane& pane, const std::string& indent = "    ") {
    std::ostringstream text;
    pane.storeSpecificsOnIndentString(text, indent);
    return text.str();
}

}  // namespace quorvel::testing
