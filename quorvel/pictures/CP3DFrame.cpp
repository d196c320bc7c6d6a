/*
 * Draws a frame pane in one of two looks: a raised or sunken border when the style is "in" or
 * "out", and an etched group frame otherwise, with an optional title set in a gap of its top edge.
 * The method table binds script selectors to the style, the title and WM_GETTEXT. Changing the
 * title invalidates only the title strip. Changing the style or the border invalidates the pane's
 * whole area in its parent. Hit tests pass through the pane, and the builder sees it as one of
 * three mutually convertible types.
 */
#include "quorvel/pictures/CP3DFrame.h"

#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/PenStateScope.h"
#include "quorvel/host/interface/UserLibrary.h"
#include "quorvel/host/windows/WindowSystem.h"
#include "quorvel/pictures/TextBuffer.h"

namespace quorvel {

using namespace host;

namespace {

// Depth in pixels given to every drawRect3DDepthStyle call here.
constexpr int FrameDepth = 2;
// The title sits in a gap of the top edge: the gap starts 8 pixels from the left and the
// text 2 pixels further in.
constexpr int TitleGapLeft = 8;
constexpr int TitleLeft = 10;
// Added to the title's text extent so the gap leaves room on both sides of the text.
constexpr int TitleGapMargin = 4;
// Height beyond one font line that contents() invalidates.
constexpr int TitleStripExtra = 10;

// Table entries receive a plain Object&; this cast assumes self is a CP3DFrame.
CP3DFrame& frameOf(Object& self) {
    return static_cast<CP3DFrame&>(self);
}

}  // namespace

MethodTable& CP3DFrame::classMethods() {
    // Built once on first call, with CPSubPane's table as its base.
    static MethodTable table(&CPSubPane::classMethods(), {
        {"in", MethodTable::action(&CP3DFrame::in)},
        {"out", MethodTable::action(&CP3DFrame::out)},
        {"outline", MethodTable::action(&CP3DFrame::outline)},
        {"cpStyle", [](Object& self, const MethodTable::Arguments&) {
             return frameOf(self).cpStyle();
         }},
        {"style3D:", [](Object& self, const MethodTable::Arguments& args) {
             frameOf(self).style3D(args.at(0).asString());
             return Value();
         }},
        {"contents", [](Object& self, const MethodTable::Arguments&) {
             const auto& title = frameOf(self).contents();
             // An absent title answers an empty Value.
             return title ? Value(*title) : Value();
         }},
        {"contents:", [](Object& self, const MethodTable::Arguments& args) {
             const Value& title = args.at(0);
             // An absent argument clears the title, which switches displayGroupFrame to its
             // untitled form.
             frameOf(self).contents(title.isAbsent() ? std::nullopt
                                                     : std::optional<std::string>(title.asString()));
             return Value();
         }},
        {"wmGettext:with:", MethodTable::messageHandler(&CP3DFrame::wmGettextWith)},
    });
    return table;
}

CP3DFrame::CP3DFrame() = default;

void CP3DFrame::contents(std::optional<std::string> title) {
    m_contents = std::move(title);
    // Without a valid handle the title is only stored.
    if (!isValid(handle())) return;
    const Rectangle& r = rectangle();
    // A full-width strip from the rectangle's origin: with a 13-pixel font it is 23 pixels tall.
    invalidateRect(Rectangle::originExtent(r.origin,
                                           {r.width(), font()->height() + TitleStripExtra}));
}

void CP3DFrame::style3D(std::string look) {
    // An unchanged style skips the repaint.
    if (look == m_style3D) return;
    m_style3D = std::move(look);
    repaintLook();
}

void CP3DFrame::drawBorder(std::optional<bool> on) {
    if (on == m_drawBorder) return;
    m_drawBorder = on;
    repaintLook();
}

void CP3DFrame::repaintLook() {
    // Invalidates the pane's extent in the owner's client coordinates, so the owner repaints
    // around the frame too; without a usable owner the pane invalidates itself.
    if (!isHandleOk()) return;
    Window* owner = parent();
    if (!owner || !owner->isHandleOk()) return invalidateRect();
    const Point origin = UserLibrary::mapWindowPoints(handle(), owner->handle(), Point());
    owner->invalidateRect(Rectangle::originExtent(origin, extent()));
}

// --- Drawing -------------------------------------------------------------------------------

void CP3DFrame::displayWithInRect(Pen& pen, const Rectangle& r) {
    PenStateScope paneCoordinates(pen, r.origin);
    const Rectangle frame = rect();
    // Any other style, "outline" included, takes the group frame.
    if (m_style3D == "in" || m_style3D == "out")
        displayRaisedOrSunken(pen, frame);
    else
        displayGroupFrame(pen, frame);
}

// The border lies on the pane's outermost pixels; the inside is left to the panes within.
void CP3DFrame::displayRaisedOrSunken(Pen& pen, const Rectangle& frame) {
    // Only an explicit true draws the inner rectangle; nullopt and false skip it.
    pen.drawRect3DDepthStyle(frame.expandBy(1), FrameDepth, m_style3D);
    pen.foreColor(foreColor());
    if (m_drawBorder == true) pen.drawRectangle(frame);
}

// The top strip of one text line takes the background colour; with a title the etched
// frame's top edge runs through the middle of that line, interrupted by the title.
void CP3DFrame::displayGroupFrame(Pen& pen, const Rectangle& frame) {
    // Filled first, so an earlier title or edge in the top strip is covered.
    const int lineHeight = font()->height();
    pen.fillColor(Rectangle::originExtent(frame.origin, {frame.width(), lineHeight}),
                  backColor());
    if (!hasTitle()) {
        pen.drawRect3DDepthStyle(frame, FrameDepth, "outline");
        return;
    }
    // The etched edge drops by half a line: a 14-pixel line moves it down 7.
    pen.drawRect3DDepthStyle(Rectangle(frame.origin + Point(0, lineHeight / 2), frame.corner),
                             FrameDepth, "outline");
    // With 40-pixel text, the gap runs 44 pixels from x 8 to 52 and the text from 10 to 50.
    const int gapWidth = font()->stringExtent(stripMnemonic(*m_contents)).x + TitleGapMargin;
    pen.fillColor(Rectangle::originExtent(frame.origin + Point(TitleGapLeft, 0),
                                          {gapWidth, lineHeight}),
                  backColor());
    // Transparent, so the gap's background fill shows behind the text.
    pen.setBackMode(TRANSPARENT);
    pen.setTextAlign(TA_LEFT | TA_TOP);
    pen.foreColor(foreColor());
    pen.font(font());
    pen.winDrawTextAt(*m_contents, frame.origin + Point(TitleLeft, 0));
}

// --- Window messages ------------------------------------------------------------------------

Value CP3DFrame::wmNchittestWith(WParam, LParam) {
    // HTTRANSPARENT sends mouse hit tests on to the windows beneath.
    return Value(HTTRANSPARENT);
}

Value CP3DFrame::wmGetdlgcodeWith(WParam, LParam) {
    return Value(DLGC_STATIC);
}

Value CP3DFrame::wmGettextWith(WParam size, LParam address) {
    // Copies the title into the caller's buffer of `size` at `address`.
    return Value(TextBuffer::copyTo(m_contents, size, address));
}

// --- Builder protocol -----------------------------------------------------------------------

CPSubPane::Names CP3DFrame::mutationTypes() const {
    return {"GroupBox", "CP3DFrame", "StaticBox"};
}

CPSubPane::Names CP3DFrame::styles() const {
    // The same strings displayWithInRect tests.
    return {"outline", "in", "out"};
}

void CP3DFrame::copySpecificsTo(CPSubPane& other) const {
    // Copies only the style; a target of another type is left unchanged.
    if (auto* frame = dynamic_cast<CP3DFrame*>(&other)) frame->style3D(m_style3D);
}

}  // namespace quorvel
