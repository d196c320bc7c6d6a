/*
 * Draws a horizontal bar gauge in pane coordinates: the frame from drawBarFrame, the fill split at
 * the scaled value, then the percentage over it.
 */
#include "quorvel/valuators/CPHorizontalBarGauge.h"

#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/PenStateScope.h"

namespace quorvel {

using namespace host;

void CPHorizontalBarGauge::displayWithInRectClipRect(Pen& pen, const Rectangle& box,
                                                     const Rectangle& clip) {
    // Moves the pen's origin to the box so that rect() draws in place; the clip passed on below is
    // moved back by the same offset to match.
    PenStateScope paneCoordinates(pen, box.origin);
    const Rectangle outer = rect();
    const Rectangle inner = drawBarFrame(pen, outer);
    // Example: an inner width of 96 with value 25 in 0..100 scales to 24, so the fill ends 24
    // pixels right of the inner left edge.
    const int fillRight = inner.left() + scaledValue(inner.width());
    pen.fillColor({inner.left(), inner.top(), fillRight, inner.bottom()}, foreColor());
    pen.fillColor({fillRight, inner.top(), inner.right(), inner.bottom()}, backColor());
    displayPercentageWithInRectClipRect(pen, outer, clip.moveBy(-box.origin));
}

CPSubPane::Names CPHorizontalBarGauge::mutationRotationList() const {
    return {"DXVerticalScrollBar", "CPVerticalBarGauge", "CPVerticalSlider"};
}

}  // namespace quorvel
