#include "quorvel/valuators/CPCircularGauge.h"

#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/objects/ColorConstants.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/SystemColors.h"
#include "quorvel/host/interface/UserLibrary.h"

namespace quorvel {

using namespace host;

namespace {

void drawPie(Pen& pen, Point centre, Point semiAxes, Color color, int start, int sweep) {
    pen.place(centre);
    pen.foreColor(color);
    pen.backColor(color);
    pen.pieFilledMinorAngles(semiAxes.x, semiAxes.y, {start, sweep});
}

}  // namespace

Color CPCircularGauge::defaultBackColor() const {
    return UserLibrary::getSysColor(SystemColors::Window);
}

// The gauge is drawn off screen and copied in one piece, so that it never flickers. The
// picture covers only the part of the gauge that both the clip and the tool's clip box let
// through: a gauge far larger than its window costs what the window shows, not a picture of
// its whole extent.
void CPCircularGauge::displayWithInRectClipRect(Pen& pen, const Rectangle& box,
                                                const Rectangle& clip) {
    const Rectangle r = rect();
    const Rectangle visible = clip.intersect(pen.clipBox()).moveBy(Point() - box.origin);
    const Rectangle shown = Rectangle(Point(), r.extent()).intersect(visible);
    if (shown.width() <= 0 || shown.height() <= 0) return;
    const int angle = filledAngle();
    const Point semiAxes = r.extent().floorDivBy(2);
    const Point centre = r.center();

    auto picture = Bitmap::screenExtent(shown.extent());
    Pen& tool = *picture->pen();
    tool.setViewportOrg(Point() - shown.origin);
    tool.fillColor(shown, backColor());
    drawPie(tool, centre, semiAxes, foreColor(), StartAngle, angle);
    if (angle != FullTurn)
        drawPie(tool, centre, semiAxes, backColor(), StartAngle + angle, FullTurn - angle);
    tool.foreColor(ClrBlack);
    tool.ellipseMinor(semiAxes.x, semiAxes.y);
    displayPercentageWithInRectClipRect(tool, Rectangle(Point(), r.extent()), shown);

    picture->displayAtWith(box.origin + shown.origin, pen);
    picture->release();
}

}  // namespace quorvel
