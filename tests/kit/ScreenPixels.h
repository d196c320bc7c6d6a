#pragma once

#include <vector>

#include "quorvel/host/objects/Color.h"
#include "quorvel/host/objects/Point.h"
#include "quorvel/host/objects/Rectangle.h"

namespace quorvel::host {
class Window;
}  // namespace quorvel::host

// Taking an open window's picture off the screen, for the tests of windows and panes.
namespace quorvel::testing {

// A pixel of an open window as it is on screen, in the window's client coordinates.
host::Color screenPixel(const host::Window& window, host::Point p);
// The pixels of an open window (or of an area of it, in its client coordinates) as they are
// on screen, row by row.
std::vector<host::Color> screenShot(const host::Window& window);
std::vector<host::Color> screenShot(const host::Window& window, const host::Rectangle& area);

}  // namespace quorvel::testing
