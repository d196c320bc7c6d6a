#pragma once

#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/Region.h"
#include "quorvel/host/objects/Rectangle.h"

namespace quorvel::host {

// Narrows a graphics tool's clip to a rectangle (logical) for the life of the scope: the clip
// becomes its intersection with the rectangle, so that a scope inside another draws only
// where both allow. On leaving, however the scope is left, the clip is exactly what it was
// before, and the next part of a picture is cut to the outer clip, not to this part's.
// Only the clip is kept: colours and modes set inside the scope stay (PenStateScope keeps
// everything). The scope makes no region handle.
class ClipScope {
public:
    ClipScope(Pen& pen, const Rectangle& r);
    ~ClipScope();
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

private:
    Pen& m_pen;
    Region m_outer;
};

}  // namespace quorvel::host
