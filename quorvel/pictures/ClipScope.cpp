#include "quorvel/pictures/ClipScope.h"

namespace quorvel {

using namespace host;

ClipScope::ClipScope(Pen& pen, const Rectangle& r) : m_pen(pen), m_region(pen.setClipRect(r)) {}

ClipScope::~ClipScope() {
    m_pen.destroyRegion(m_region);
    if (!m_pen.isBound()) return;
    // The tool keeps its clip after the region is freed; clip it to its whole bound area
    // (in logical coordinates) and free that region too.
    Rectangle whole = Rectangle::originExtent(-m_pen.viewportOrigin(), m_pen.bounds().extent());
    m_pen.destroyRegion(m_pen.setClipRect(whole));
}

}  // namespace quorvel
