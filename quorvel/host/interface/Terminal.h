#pragma once

namespace quorvel::host {

/// The terminal's bell. Headless nothing sounds; every ring is counted so that tests can see
/// that a pane rang it.
class Terminal {
public:
    static void bell();
    static int bellCount();
    static void resetBellCount();
};

}  // namespace quorvel::host
