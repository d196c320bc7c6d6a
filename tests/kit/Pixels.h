#pragma once

#include <functional>
#include <vector>

#include "quorvel/host/objects/Color.h"
#include "quorvel/host/objects/Point.h"
#include "quorvel/host/objects/Rectangle.h"

namespace quorvel::host {
class Surface;
}  // namespace quorvel::host

// Reading pixels back in tests: counting them and boxing them. Every family's tests use
// these, from the pen's to the panes'; a window's picture on screen is read with
// ScreenPixels.h.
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

// The smallest rectangle holding every pixel where two pictures of the extent
// differ (empty when they are the same).
host::Rectangle differenceBox(const std::vector<host::Color>& a,
                              const std::vector<host::Color>& b, host::Point extent);

}  // namespace quorvel::testing
