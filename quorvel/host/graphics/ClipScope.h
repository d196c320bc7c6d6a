#pragma once

#include <optional>

#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/objects/Rectangle.h"

namespace quorvel::host {

// Clips a graphics tool to a rectangle for the life of the scope (`setClipRect:`). On
// leaving, however the scope is left, the region is destroyed (`destroyRegion:`) and the
// tool's clip is put back: to the rectangle given as `restoreTo`, or lifted altogether, so
// that the next part of a picture is not cut to this part's clip.
class ClipScope {
public:
    ClipScope(Pen& pen, const Rectangle& r, std::optional<Rectangle> restoreTo = std::nullopt);
    ~ClipScope();
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

private:
    Pen& m_pen;
    RegionHandle m_region;
    std::optional<Rectangle> m_restoreTo;
};

}  // namespace quorvel::host
