/*
 * Paints a vertical bar gauge in pane coordinates, with the clip shifted to match, and names the
 * panes a builder rotates it into.
 */
#include "quorvel/valuators/CPVerticalBarGauge.h"

#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/PenStateScope.h"

namespace quorvel {

using namespace host;

void CPVerticalBarGauge::displayWithInRectClipRect(Pen& pen, const Rectangle& box,
                                                   const Rectangle& clip) {
    PenStateScope paneCoordinates(pen, box.origin);
    const Rectangle outer = rect();
    const Rectangle inner = drawBarFrame(pen, outer);
    // The fill's height is the value scaled to the inner height: with an inner height of 80 and
    // value 7 in 1..10, (6 * 80) // 9 = 53 pixels.
    const int fillTop = inner.bottom() - scaledValue(inner.height());
    pen.fillColor({inner.left(), fillTop, inner.right(), inner.bottom()}, foreColor());
    pen.fillColor({inner.left(), inner.top(), inner.right(), fillTop}, backColor());
    displayPercentageWithInRectClipRect(pen, outer, clip.moveBy(-box.origin));
}

CPSubPane::Names CPVerticalBarGauge::mutationRotationList() const {
    return {"DXHorizontalScrollBar", "CPHorizontalBarGauge", "CPHorizontalSlider"};
}

}  // namespace quorvel
