/*
 * Saves the pen's state level, optionally shifts its viewport origin, and restores that level when
 * destroyed.
 */
#include "quorvel/host/graphics/PenStateScope.h"

namespace quorvel::host {

PenStateScope::PenStateScope(Pen& pen, Point translation) : m_pen(pen), m_level(pen.save()) {
    if (translation != Point()) m_pen.offsetViewportOrg(translation);
}

PenStateScope::~PenStateScope() {
    m_pen.restoreTo(m_level);
}

}  // namespace quorvel::host
