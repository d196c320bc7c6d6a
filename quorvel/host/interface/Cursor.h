#pragma once

#include "quorvel/host/objects/Point.h"

namespace quorvel::host {

/// The mouse pointer. Its position is in screen coordinates and follows the input that the
/// pump has taken (scripted moves, presses and releases headless).
class Cursor {
public:
    /// `Cursor offset`: the pointer's screen position.
    static Point offset();
    /// Places the pointer (no mouse message is made).
    static void offset(Point screen);
};

}  // namespace quorvel::host
