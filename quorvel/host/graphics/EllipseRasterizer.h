#pragma once

#include <vector>

#include "quorvel/host/objects/Rectangle.h"

namespace quorvel::host {

// Pixels of an ellipse and of a pie cut from it, inscribed in a box whose right and bottom
// edges are exclusive (GDI's Ellipse and Pie). A pixel belongs to the filled ellipse when its
// centre lies inside the ellipse through the box's edge pixels; the outline is the filled
// pixels with a 4-neighbour outside, a thin 8-connected curve. Work is limited to `area`
// (the part of the device that can show anything, grown by a pixel), so a huge box costs no
// more than the surface it is drawn on.
class EllipseRasterizer {
public:
    // A horizontal run of pixels, first..last inclusive, on row y.
    struct Span {
        int y;
        int first;
        int last;
    };

    EllipseRasterizer(const Rectangle& box, const Rectangle& area);

    std::vector<Span> outline() const;
    // The pie from `start` degrees sweeping `sweep` degrees (0 = 3 o'clock, positive sweeps
    // counter-clockwise on screen; |sweep| >= 360 is the whole ellipse, 0 is nothing): its
    // boundary (arc and both radii) and its inside.
    void pie(double start, double sweep, std::vector<Span>& edge, std::vector<Span>& inside) const;

private:
    // The filled run of row y; first > last when the row misses the ellipse.
    Span run(int y) const;
    Rectangle limits() const;

    Rectangle m_box;
    Rectangle m_area;
    double m_centerX;
    double m_centerY;
    double m_radiusX;
    double m_radiusY;
};

}  // namespace quorvel::host
