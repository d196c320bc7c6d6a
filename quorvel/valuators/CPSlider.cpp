#include "quorvel/valuators/CPSlider.h"

#include <algorithm>

#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/objects/ColorConstants.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/PenStateScope.h"
#include "quorvel/host/windows/PressRepeater.h"

namespace quorvel {

using namespace host;

namespace {

// A click beside the thumb asks for the thumb centred on the point.
constexpr int HalfThumb = CPSlider::ThumbSize / 2;

// `p` moved into `bounds` far enough that a rectangle of `extent` placed there stays inside.
// Where the rectangle is larger than the bounds, it stays at their top or left edge, where
// the thumb of a slider without travel is drawn.
Point constrain(Point p, Point extent, const Rectangle& bounds) {
    return {std::max(std::min(p.x, bounds.right() - extent.x), bounds.left()),
            std::max(std::min(p.y, bounds.bottom() - extent.y), bounds.top())};
}

}  // namespace

CPSlider::~CPSlider() {
    releaseThumbBitmap();
}

CPSubPane::EventNames CPSlider::supportedEvents() {
    EventNames names = CPValuator::supportedEvents();
    names.insert("valueChanging");
    return names;
}

// --- Thumb ---------------------------------------------------------------------------------

int CPSlider::pointToValue(Point p) const {
    return travel() > 0 ? valueAtThumbPosition(p) : value();
}

Rectangle CPSlider::thumbRect() const {
    const Point extent = m_thumbBitmap ? m_thumbBitmap->extent() : Point();
    return Rectangle::originExtent(m_thumbButtonOrigin, extent);
}

Point CPSlider::currentThumbExtent() const {
    return m_thumbBitmap ? m_thumbBitmap->extent() : thumbExtent();
}

void CPSlider::reframe() {
    releaseThumbBitmap();
    m_thumbBitmap = Bitmap::screenExtent(thumbExtent().max(Point(0, 0)));
    Pen& pen = *m_thumbBitmap->pen();
    const Rectangle box = m_thumbBitmap->boundingBox();
    drawThumbOutline(pen, box);
    pen.fillColor(box.insetBy(1), backColor());
    const auto [from, to] = grooveLine(box);
    pen.foreColor(darkerColor());
    pen.lineFromTo(from, to);
    pen.foreColor(lighterColor());
    pen.lineFromTo(from + grooveStep(), to + grooveStep());
    pen.drawRect3DDepthStyle(box, 1, "out");
}

void CPSlider::drawThumbOutline(Pen& pen, const Rectangle& box) const {
    pen.drawRectangle(box);
}

void CPSlider::releaseThumbBitmap() {
    if (m_thumbBitmap) m_thumbBitmap->release();
    m_thumbBitmap.reset();
}

// --- Drawing and focus -----------------------------------------------------------------------

void CPSlider::displayWithInRect(Pen& pen, const Rectangle& box) {
    // The thumb's place is recorded where it is drawn: in the picture's coordinates.
    m_thumbButtonOrigin = thumbOrigin() + box.origin;
    PenStateScope paneCoordinates(pen, box.origin);
    const Rectangle outer = rect();
    pen.foreColor(middleColor());
    pen.drawRectangle(outer);
    pen.drawRect3DDepthStyle(outer, 1, "in");
    pen.fillColor(outer.insetBy(2), backColor());
    if (m_thumbBitmap) m_thumbBitmap->displayAtWith(thumbOrigin(), pen);
    if (haveFocus()) gettingFocus();
}

void CPSlider::gettingFocus() {
    if (!m_thumbBitmap) return;
    drawFocusRect(Rectangle::originExtent(thumbOrigin(), m_thumbBitmap->extent()).insetBy(2));
}

void CPSlider::losingFocus() {
    gettingFocus();
    CPValuator::losingFocus();
}

// --- Mouse -----------------------------------------------------------------------------------

void CPSlider::button1Down(Point p) {
    setFocus();
    // A thumb that cannot move along the track means no value: the pane only takes the
    // focus (its keys and the right button still step the value).
    if (travel() <= 0) return;
    if (m_thumbBitmap && thumbRect().containsPoint(p)) {
        // The thumb's place is the value scaled down and floored, and reading a value back
        // from a place floors again, so a thumb put back where it was could mean a smaller
        // value: then it keeps the value it had.
        const int before = value();
        const Point from = m_thumbButtonOrigin;
        m_thumbButtonOrigin = dragFormOriginConstrainedBy(*m_thumbBitmap, from, rect().insetBy(2));
        internalValue(m_thumbButtonOrigin == from ? before : pointToValue(m_thumbButtonOrigin));
    } else {
        internalValue(pointToValue(p - HalfThumb));
    }
}

Point CPSlider::dragFormOriginConstrainedBy(const Bitmap& bitmap, Point origin,
                                            const Rectangle& bounds) {
    // A valueChanging handler may rebuild the pane's thumb (disable, backColor:, a resize) or
    // release it (close): dragging the pane's own thumb therefore draws, at every step, the
    // thumb the pane has then, and nothing once it has none. Any other bitmap is the caller's.
    const bool ownThumb = &bitmap == m_thumbBitmap.get();
    auto picture = [&]() -> const Bitmap* { return ownThumb ? m_thumbBitmap.get() : &bitmap; };
    Rectangle shown = Rectangle::originExtent(origin, bitmap.extent());
    const Point grab = mouseLocation() - shown.origin;
    auto step = [&] {
        const Bitmap* current = picture();
        const Point extent = current ? current->extent() : shown.extent();
        const Point p = constrain(mouseLocation() - grab, extent, bounds);
        if (p == shown.origin) return;
        const Rectangle next = Rectangle::originExtent(p, extent);
        doGraphics([&] {
            for (const Rectangle& uncovered : shown.nonIntersections(next))
                pen()->fillColor(uncovered, backColor());
            if (current) current->displayAtWith(p, *pen());
        });
        shown = next;
        valuePrivate(pointToValue(p));
        event("valueChanging");
    };
    try {
        whileMouseStillDown(step);
    } catch (...) {
        // A handler that throws ends the drag where it is: the value is the one the thumb's
        // last place means; the repaint puts the thumb where that value says.
        invalidateRect(invalidRect());
        throw;
    }
    valuePrivate(std::nullopt);
    return shown.origin;
}

void CPSlider::button2Down(Point) {
    setFocus();
    PressRepeater repeater([this] { return rect().containsPoint(mouseLocation()); },
                           [this] { button2StillDown(mouseLocation()); });
    whileMouseStillDownRepeating(repeater);
}

// --- Colours and life ---------------------------------------------------------------------------

void CPSlider::backColor(Color c) {
    CPValuator::backColor(c);
    if (m_thumbBitmap) reframe();
}

void CPSlider::disable() {
    if (disabled()) return;
    propertyAtPut("holdBackColor", Value(backColor()));
    backColor(ColorConstants::pool().at("ClrDarkgray"));
    CPValuator::disable();
}

void CPSlider::enable() {
    if (!disabled()) return;
    const Value held = propertyAt("holdBackColor");
    if (held.isInteger()) backColor(held.asInt());
    CPValuator::enable();
}

void CPSlider::close() {
    CPValuator::close();
    releaseThumbBitmap();
}

}  // namespace quorvel
