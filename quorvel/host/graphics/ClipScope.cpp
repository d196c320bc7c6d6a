#include "quorvel/host/graphics/ClipScope.h"

namespace quorvel::host {

ClipScope::ClipScope(Pen& pen, const Rectangle& r, std::optional<Rectangle> restoreTo)
    : m_pen(pen), m_region(pen.setClipRect(r)), m_restoreTo(std::move(restoreTo)) {}

ClipScope::~ClipScope() {
    m_pen.destroyRegion(m_region);
    if (m_restoreTo)
        m_pen.destroyRegion(m_pen.setClipRect(*m_restoreTo));
    else
        m_pen.clearClip();
}

}  // namespace quorvel::host
