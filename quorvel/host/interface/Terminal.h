#pragma once

namespace quorvel::host {

/// The terminal's bell. Headless nothing sounds; every ring is counted so that tests can see
/// that a pane rang it.
class Terminal {
public:
    /// Rings the bell: headless nothing sounds, the ring is counted.
    static void bell();
    /// How often the bell rang since the count was last reset.
    static int bellCount();
    /// Sets the bell count back to 0.
    static void resetBellCount();
};

}  // namespace quorvel::host
