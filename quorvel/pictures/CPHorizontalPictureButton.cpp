/*
 * A check-box-like toggle that keeps its on/off flag in `CPBitmapToggle` but paints itself
 * differently. It draws the parent's background, the title right of the picture and the state
 * picture at the left, centred down. Pressing inverts only the picture, once per press, guarded by
 * `m_highlighted`. Release, selection and unhighlight all redraw just the picture through the
 * pane's own pen, because the title never changes with the state. `releaseButton` does its own
 * flip and `clicked` event instead of calling the base.
 */
#include "quorvel/pictures/CPHorizontalPictureButton.h"

#include <algorithm>

#include "quorvel/host/objects/Arithmetic.h"
#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/graphics/BitmapDictionary.h"
#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/PenStateScope.h"
#include "quorvel/host/graphics/SystemColors.h"
#include "quorvel/host/interface/UserLibrary.h"

namespace quorvel {

using namespace host;

namespace {

// Text and picture side by side, plus this margin around them.
constexpr int SuggestedMargin = 2;

}  // namespace

MethodTable& CPHorizontalPictureButton::classMethods() {
    static MethodTable table(&CPBitmapToggle::classMethods(), {});
    return table;
}

CPHorizontalPictureButton::CPHorizontalPictureButton() {
    // The off and on pictures default to the global dictionary's system check-box entries.
    bitmap(BitmapDictionary::global()->sysAt("checkBox"));
    onBitmap(BitmapDictionary::global()->sysAt("checkBoxOn"));
}

Color CPHorizontalPictureButton::defaultBackColor() const {
    return UserLibrary::getSysColor(SystemColors::Window);
}

int CPHorizontalPictureButton::pictureWidth() const {
    // When `drawable` yields nothing for the picture, the title starts right after `Space`, as if
    // there were no picture.
    const auto shown = Bitmap::drawable(picture());
    return shown ? shown->width() : 0;
}

Point CPHorizontalPictureButton::titleOrigin() const {
    // The title is centred down with floor division: pane height 20 and font height 13 give y 3,
    // and a font 13 high in a pane 10 high gives floorDiv(-3, 2) = -2.
    return {pictureWidth() + Space, floorDiv(extent().y - font()->height(), 2)};
}

// --- Drawing ---------------------------------------------------------------------------------

void CPHorizontalPictureButton::displayPictureInRect(Pen& pen, const Rectangle& r) {
    // Without an off picture nothing is drawn, even when the toggle is on and has an on-picture.
    if (!picture()) return;
    const std::shared_ptr<Bitmap> shown = Bitmap::drawable(value() ? onPicture() : picture());
    if (!shown) return;
    // Same centring as the title, shifted by r's top: pane height 20 and picture height 13 give
    // floorDiv(7, 2) = 3 below r's top.
    shown->displayAtWith({r.left(), floorDiv(extent().y - shown->height(), 2) + r.top()}, pen);
}

// The button blends into its parent unless it was given a background of its own.
void CPHorizontalPictureButton::displayWithInRectClipRect(Pen& pen, const Rectangle& r,
                                                          const Rectangle&) {
    PenStateScope paneCoordinates(pen, r.origin);
    const Rectangle area(Point(), r.extent());
    const Color back = backColor();
    Window* owner = parent();
    // Any background equal to the default colour, even one set on purpose, is replaced by the
    // parent's when there is a parent.
    pen.fillColor(area, back == defaultBackColor() && owner ? owner->backColor() : back);
    if (title()) {
        pen.setTextAlign(TA_LEFT | TA_TOP);
        pen.foreColor(foreColor());
        pen.backColor(back);
        // The title is drawn without its own text background, so it sits on the colour just
        // filled.
        pen.setBackMode(TRANSPARENT);
        drawTitleAtWith(*title(), titleOrigin(), pen);
    }
    // The picture is drawn after the title, at the left of the whole pane area.
    displayPictureInRect(pen, area);
    if (haveFocus()) drawFocusRect();
}

void CPHorizontalPictureButton::drawFocusRect() {
    if (!title()) {
        CPSubPane::drawFocusRect(rect());
        return;
    }
    // With a title, the mark wraps the title's drawn extent grown by one pixel on every side.
    CPSubPane::drawFocusRect(Rectangle::originExtent(titleOrigin(), titleExtent()).expandBy(1));
}

void CPHorizontalPictureButton::redrawPicture() {
    // The picture is drawn over the full pane rectangle through the pane's own pen, so it can be
    // called outside a paint.
    doGraphics([this] { displayPictureInRect(*pen(), rect()); });
}

// --- Pressing --------------------------------------------------------------------------------

void CPHorizontalPictureButton::highlight() {
    // Repeated calls during one press return here; inverting twice would undo the mark.
    if (m_highlighted) return;
    m_highlighted = true;
    const auto picture = Bitmap::drawable(this->picture());
    if (!picture) return;
    const Rectangle shown = Rectangle::originExtent(
        {0, floorDiv(extent().y - picture->height(), 2)}, picture->extent());
    // The inverted area follows the off picture's extent and centring, inset by one pixel, even
    // when the toggle is on.
    doGraphics([this, &shown] { pen()->reverse(shown.insetBy(1)); });
}

void CPHorizontalPictureButton::unHighlight() {
    m_highlighted = false;
    // The picture is repainted rather than inverted again, so whatever state picture is current
    // replaces the mark.
    redrawPicture();
}

void CPHorizontalPictureButton::releaseButton() {
    // Unlike the base toggle, this neither repaints the whole button nor calls the base release;
    // it flips the flag, redraws the picture and fires `clicked` itself.
    pressed(false);
    unHighlight();
    value(!value());
    redrawPicture();
    event("clicked");
}

void CPHorizontalPictureButton::selection(bool on) {
    if (on == value()) return;
    value(on);
    // Only the picture is redrawn, and only when the window and pen exist; no event fires.
    if (canDrawNow()) redrawPicture();
}

// --- Builder protocol -------------------------------------------------------------------------

Point CPHorizontalPictureButton::suggestedSize() const {
    const Point text = title() ? font()->stringExtent(*title()) : Point();
    const auto picture = Bitmap::drawable(this->picture());
    const Point shown = picture ? picture->extent() : Point();
    // Width is text plus picture plus `Space`, height is the taller of the two, then the margin is
    // added: text 40 by 13 and picture 13 by 13 give 53 + Space by 13 before the margin.
    return Point(text.x + shown.x + Space, std::max(shown.y, text.y)) + SuggestedMargin;
}

Value CPHorizontalPictureButton::wmGetdlgcodeWith(WParam, LParam) {
    // The dialog manager is told to treat the pane as a radio button.
    return Value(DLGC_RADIOBUTTON);
}

// Left empty, so the builder copies none of the other pane's settings into this one.
void CPHorizontalPictureButton::mutateSpecificsFrom(Object&) {}

}  // namespace quorvel
