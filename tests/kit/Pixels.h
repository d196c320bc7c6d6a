#pragma once

#include <functional>
#include <vector>

#include "quorvel/host/objects/Color.h"
#include "quorvel/host/objects/Point.h"
#include "quorvel/host/objects/Rectangle.h"

namespace quorvel::host {
class Surface;
class Window;
}  // namespace quorvel::host

// Reading pixels back in tests: counting them, boxing them, and taking a window's picture off
// the screen. Every family's tests use these, from the pen's to the panes'.
namespace quorvel::testing {

// True for the pixels wanted.
using PixelTest = std::function<bool(int x, int y)>;

// How many pixels of the area pass the test.
int countWhere(const host::Rectangle& area, const PixelTest& wanted);
// The smallest rectangle holding every pixel of the area that passes the test (empty when
// there is none).
host::Rectangle boxWhere(const host::Rectangle& area, const PixelTest& wanted);

// How many pixels of the colour the surface (or the area of it) holds.
int countColor(const host::Surface& surface, host::Color c);
int countColor(const host::Surface& surface, const host::Rectangle& area, host::Color c);

// The smallest rectangle holding every pixel of the colour within the area.
host::Rectangle inkBox(const host::Surface& surface, host::Color c, const host::Rectangle& area);
// The smallest rectangle holding every pixel of the surface that is not `background`.
host::Rectangle paintedBox(const host::Surface& surface, host::Color background);

// A pixel of an open window as it is on screen, in the window's client coordinates.
host::Color screenPixel(const host::Window& window, host::Point p);
// The pixels of an open window (or of an area of it, in its client coordinates) as they are
// on screen, row by row.
std::vector<host::Color> screenShot(const host::Window& window);
std::vector<host::Color> screenShot(const host::Window& window, const host::Rectangle& area);
// The smallest rectangle holding every pixel where two shots of a window of the extent
// differ (empty when they are the same).
host::Rectangle differenceBox(const std::vector<host::Color>& a,
                              const std::vector<host::Color>& b, host::Point extent);

}  // namespace quorvel::testing
