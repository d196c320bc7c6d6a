#pragma once

#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/objects/Point.h"

namespace quorvel::host {

// Saves a pen's whole drawing state for the life of the scope (`save`) and puts it back on
// leaving, however the scope is left (`restoreTo:`). Inside, a block may move the origin,
// narrow the clip and change colours, modes and the font without the drawing after it
// seeing any of that; scopes nest.
//
// With a translation the block draws in coordinates of its own: their (0, 0) is the point
// `translation` of the outer coordinates. A pane painted into a larger picture (the
// builder's canvas, at its rectangle's origin) draws in its own coordinates this way instead
// of adding the origin to every coordinate. The clip, kept in device coordinates, does not
// move with the origin; a clip rectangle given inside the scope is taken in the new
// coordinates.
class PenStateScope {
public:
    explicit PenStateScope(Pen& pen, Point translation = {});
    ~PenStateScope();
    PenStateScope(const PenStateScope&) = delete;
    PenStateScope& operator=(const PenStateScope&) = delete;

private:
    Pen& m_pen;
    int m_level;
};

}  // namespace quorvel::host
