#pragma once

#include "quorvel/host/objects/Color.h"
#include "quorvel/host/objects/Point.h"
#include "quorvel/host/graphics/Region.h"

#include <string>

namespace quorvel::host {
class Window;
}

namespace quorvel::testing {

// The kit's only way into the window system: a fresh host for a test, the live device
// contexts, a window's pending update region, and its pixels as they are on screen. Kept in one place so that a change
// in how the host is owned touches this file and no test.
class HostAccess {
public:
    // Closes every window and timer, forgets the registered classes, empties the input queue
    // and clears the bell count: the state a test program starts in.
    static void freshHost();
    // The device contexts handed out and not given back, those a fresh host dropped
    // included: making a fresh host takes back every context by force, and a context given
    // back that way was leaked all the same.
    static int liveDeviceContexts();
    // The area of an open window waiting to be painted, in its client coordinates.
    static host::Region updateRegion(const host::Window& window);
    // A pixel of an open window as it is on screen, in the window's client coordinates.
    static host::Color screenPixel(const host::Window& window, host::Point p);
    // Puts text on the host's clipboard, as another program would before a paste.
    static void clipboardText(const std::string& utf8);

private:
    static int s_contextsDropped;
};

}  // namespace quorvel::testing
