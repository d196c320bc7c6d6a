/*
 * The toggle keeps one flag that every completed release flips before the base button's release
 * runs, and painting reads that flag. `shownPicture` swaps in the on-picture when the toggle is on
 * and that picture can be drawn. Failing that, `displayWithInRectClipRect` draws the base button
 * and then inverts its face. `selection` stores the flag and repaints only when the window and its
 * pen exist. Highlighting while held changes only the border, so the face keeps showing the
 * current state.
 */
#include "quorvel/pictures/CPBitmapToggle.h"

#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/PenStateScope.h"
#include "quorvel/host/windows/WindowSystem.h"

namespace quorvel {

using namespace host;

namespace {

// Margin in pixels between the pane's edge and the face that is inverted when an on toggle has no
// drawable on-picture.
constexpr int FaceInset = 3;

CPBitmapToggle& toggleOf(Object& self) {
    return static_cast<CPBitmapToggle&>(self);
}

}  // namespace

MethodTable& CPBitmapToggle::classMethods() {
    static MethodTable table(&CPBitmapButton::classMethods(), {
        {"selection", [](Object& self, const MethodTable::Arguments&) {
             return Value(toggleOf(self).selection());
         }},
        {"selection:", [](Object& self, const MethodTable::Arguments& args) {
             // Any argument is reduced to its truth value, so the stored state is always a plain
             // on or off.
             toggleOf(self).selection(args.at(0).isTrue());
             return Value();
         }},
        {"value", [](Object& self, const MethodTable::Arguments&) {
             return Value(toggleOf(self).value());
         }},
    });
    return table;
}

CPBitmapToggle::CPBitmapToggle() = default;

bool CPBitmapToggle::canDrawNow() const {
    return isValid(handle()) && pen() != nullptr;
}

void CPBitmapToggle::selection(bool on) {
    // An unchanged value returns here, so setting the same state twice never repaints.
    if (on == m_value) return;
    m_value = on;
    if (canDrawNow()) display();
}

void CPBitmapToggle::releaseButton() {
    // The flag flips before `display`, so the repaint already shows the new state when the base
    // release runs after it.
    m_value = !m_value;
    display();
    CPBitmapButton::releaseButton();
}

void CPBitmapToggle::highlight() {
    drawButtonBorder("in");
}

void CPBitmapToggle::unHighlight() {
    drawButtonBorder("out");
}

std::shared_ptr<Bitmap> CPBitmapToggle::shownPicture() const {
    if (m_value && Bitmap::drawable(onPicture())) return onPicture();
    return CPBitmapButton::shownPicture();
}

void CPBitmapToggle::displayWithInRectClipRect(Pen& pen, const Rectangle& r,
                                               const Rectangle& clip) {
    CPBitmapButton::displayWithInRectClipRect(pen, r, clip);
    // Nothing more is drawn when the toggle is off, or when the on-picture was drawable and
    // `shownPicture` already supplied it.
    if (!m_value || Bitmap::drawable(onPicture())) return;
    // `rect()` is in pane coordinates, so the pen is moved to r's origin for the inversion and
    // restored when the scope ends.
    PenStateScope paneCoordinates(pen, r.origin);
    pen.reverse(rect().insetBy(FaceInset));
}

}  // namespace quorvel
