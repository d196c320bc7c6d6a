#include "quorvel/valuators/CPVerticalBarGauge.h"

#include "quorvel/host/graphics/Pen.h"

namespace quorvel {

using namespace host;

void CPVerticalBarGauge::displayWithInRectClipRect(Pen& pen, const Rectangle& box,
                                                   const Rectangle& clip) {
    const Rectangle outer = rect().moveBy(box.origin);
    const Rectangle inner = drawBarFrame(pen, outer);
    const int fillTop = inner.bottom() - scaledValue(inner.height());
    pen.fillColor({inner.left(), fillTop, inner.right(), inner.bottom()}, foreColor());
    pen.fillColor({inner.left(), inner.top(), inner.right(), fillTop}, backColor());
    displayPercentageWithInRectClipRect(pen, outer, clip);
}

CPSubPane::Names CPVerticalBarGauge::mutationRotationList() const {
    return {"DXHorizontalScrollBar", "CPHorizontalBarGauge", "CPHorizontalSlider"};
}

}  // namespace quorvel
