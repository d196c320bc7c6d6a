#pragma once

#include "quorvel/host/objects/Point.h"
#include "quorvel/host/objects/Rectangle.h"

namespace quorvel::host {

class Pen;

/// The GDI functions the panes call on a device context: a context handle (from GetDC,
/// BeginPaint or a window's `deviceContext`) or directly the pen that draws there.
class GDILibrary {
public:
    /// GetClipBox: fills `box` (logical coordinates) and answers NULLREGION 1,
    /// SIMPLEREGION 2 or COMPLEXREGION 3; 0 (ERROR) for a context that is not live.
    static int getClipBox(int hdc, Rectangle& box);
    /// GetClipBox of the context the pen draws on.
    static int getClipBox(const Pen& pen, Rectangle& box);
    /// `offsetViewportOrg:x:y:`: moves the viewport origin and answers the old one; (0, 0)
    /// for a context that is not live.
    static Point offsetViewportOrgXY(int hdc, int x, int y);
    /// `offsetViewportOrg:x:y:` on the pen's context: moves its origin by (x, y) and answers
    /// the old origin.
    static Point offsetViewportOrgXY(Pen& pen, int x, int y);
    /// `setViewportOrg:x:y:`: puts the viewport origin at (x, y) and answers the old one; (0,
    /// 0) for a context that is not live.
    static Point setViewportOrgXY(int hdc, int x, int y);
};

}  // namespace quorvel::host
