/*
 * Gives gauges their shared behaviour on top of the valuator: a method table that adds the
 * showPercentage setting, the percentage and the colour it is written in, drawing of that text, a
 * frame helper for bars, and the builder copy and store of the setting. Subclasses draw their fill
 * first and then call displayPercentageWithInRectClipRect, which clips, draws and releases the
 * clip in one call.
 */
#include "quorvel/valuators/CPGauge.h"

#include "quorvel/foundation/BuilderTextWriter.h"
#include "quorvel/host/graphics/ClipScope.h"
#include "quorvel/host/objects/ColorConstants.h"
#include "quorvel/host/graphics/Pen.h"

namespace quorvel {

using namespace host;

MethodTable& CPGauge::classMethods() {
    // Names missing here are looked up in the valuator's table, which this one is built on.
    static MethodTable table(&CPValuator::classMethods(), {
        {"showPercentage", MethodTable::reader(&CPGauge::showPercentage)},
        {"showPercentage:", MethodTable::writer(&CPGauge::showPercentage)},
    });
    return table;
}

void CPGauge::initialize() {
    CPValuator::initialize();
    m_showPercentage = true;
}

// Example: value 1 in 0..8 scales to 25 of 200, so (25 + 1) / 2 = 13, and 12.5 rounds up; value 1
// in 0..3 scales to 66, giving 33.
int CPGauge::percentage() const {
    // Rounding x to the nearest integer with halves up is floor((floor(2x) + 1) / 2), and
    // floor(2x) is the value scaled to 200.
    return (scaledValue(200) + 1) / 2;
}

Color CPGauge::percentageColor() const {
    const Color fore = foreColor();
    const Color back = backColor();
    // Example: red on white gives black; black on yellow falls through to white; black on white
    // gives the middle colour.
    if (fore != ClrBlack && back != ClrBlack) return ClrBlack;
    if (fore != ClrWhite && back != ClrWhite) return ClrWhite;
    return middleColor();
}

void CPGauge::displayPercentageWithInRectClipRect(Pen& pen, const Rectangle& box,
                                                  const Rectangle& clip) {
    if (!m_showPercentage) return;
    const Color textColor = percentageColor();
    // The scope frees the clip region when it goes out of scope, so it holds only for the text
    // below.
    ClipScope region(pen, invalidRect().moveBy(box.origin).intersect(clip));
    pen.place(box.center());
    pen.foreColor(textColor);
    pen.setTextAlign(TA_TOP | TA_LEFT);
    // A transparent background keeps the fill visible around and behind the digits.
    pen.setBackMode(TRANSPARENT);
    pen.font(font());
    pen.centerText(std::to_string(percentage()) + "%");
}

Rectangle CPGauge::drawBarFrame(Pen& pen, const Rectangle& outer) const {
    pen.foreColor(ClrBlack);
    pen.drawRectangle(outer);
    pen.drawRect3DDepthStyle(outer, 1, "in");
    // The outline and the one-pixel sunken border take the two outer pixels, so the fill area is
    // inset by 2, the same area as a valuator's invalidRect when outer is rect().
    return outer.insetBy(2);
}

// --- Builder protocol -----------------------------------------------------------------------

void CPGauge::copySpecificsTo(CPSubPane& other) const {
    CPValuator::copySpecificsTo(other);
    // A target that is not a gauge gets the valuator settings only.
    if (auto* gauge = dynamic_cast<CPGauge*>(&other)) gauge->showPercentage(m_showPercentage);
}

void CPGauge::storeSpecificsOnIndentString(std::ostream& stream,
                                           const std::string& indent) const {
    CPValuator::storeSpecificsOnIndentString(stream, indent);
    // Only false is written, because initialize makes true the default.
    if (!m_showPercentage) BuilderTextWriter(stream, indent).message("showPercentage: false");
}

}  // namespace quorvel
