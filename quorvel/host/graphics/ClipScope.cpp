/*
 * Saves the pen's clip, narrows it to the rectangle and restores the saved clip on destruction.
 */
#include "quorvel/host/graphics/ClipScope.h"

namespace quorvel::host {

ClipScope::ClipScope(Pen& pen, const Rectangle& r) : m_pen(pen), m_outer(pen.clipRegion()) {
    m_pen.intersectClipRect(r);
}

ClipScope::~ClipScope() {
    m_pen.clipRegion(m_outer);
}

}  // namespace quorvel::host
