#pragma once

#include "quorvel/host/Pen.h"
#include "quorvel/host/Rectangle.h"

namespace quorvel {

// Clips a graphics tool to a rectangle for the life of the scope. On leaving, however the
// scope is left, the region is destroyed and the tool may draw on its whole visible area
// again, so that the next part of a picture (the next cell, the next button face) is not
// cut to the previous one's clip.
class ClipScope {
public:
    ClipScope(host::Pen& pen, const host::Rectangle& r);
    ~ClipScope();
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

private:
    host::Pen& m_pen;
    host::RegionHandle m_region;
};

}  // namespace quorvel
