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

void CPCircularGauge::displayWithInRectClipRect(Pen& pen, const Rectangle& box,
                                                const Rectangle& clip) {
    const Rectangle r = rect();
    const int angle = filledAngle();
    const Point semiAxes = r.extent().floorDivBy(2);
    const Point centre = r.center();

    auto picture = Bitmap::screenExtent(r.extent());
    Pen& tool = *picture->pen();
    tool.fillColor(picture->boundingBox(), backColor());
    drawPie(tool, centre, semiAxes, foreColor(), StartAngle, angle);
    if (angle != FullTurn)
        drawPie(tool, centre, semiAxes, backColor(), StartAngle + angle, FullTurn - angle);
    tool.foreColor(ClrBlack);
    tool.ellipseMinor(semiAxes.x, semiAxes.y);
    displayPercentageWithInRectClipRect(tool, Rectangle(Point(), r.extent()),
                                        Rectangle(Point(), clip.extent()));

    picture->displayAtWith(box.origin, pen);
    picture->release();
}

}  // namespace quorvel
