/*
 * Carries out the push button's behaviour around one held-down flag, `m_pressed`. The mouse path,
 * the space-bar path, WM_USER + 99 and BN_CLICKED all lead either through `press` then
 * `releaseButton` or straight to `event("clicked")`. `highlight` and `unHighlight` draw the border
 * at once and, when there is an on-picture, repaint the face; `highlight` raises
 * `m_showingOnPicture` during that repaint so `shownPicture` picks the on-picture. `contentLayout`
 * places the title and picture, and both painting and `drawFocusRect` use it so the focus frame
 * lands on what was drawn. `m_trackingMouse` keeps key-ups from completing a press the mouse is
 * tracking.
 */
#include "quorvel/pictures/CPBitmapButton.h"

#include <algorithm>

#include "quorvel/foundation/BuilderTextWriter.h"
#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/windows/MainWindow.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/PenStateScope.h"
#include "quorvel/host/interface/UserLibrary.h"
#include "quorvel/host/graphics/ClipScope.h"
#include "quorvel/foundation/RaisedWhile.h"
#include "quorvel/pictures/TextBuffer.h"

namespace quorvel {

using namespace host;

namespace {

constexpr int ButtonDepth = 2;
// The face is the pane's rectangle inset by this, inside the border that
// `displayWithInRectClipRect` draws on the pane's rectangle.
constexpr int FaceInset = 3;
// The picture and title pair never starts nearer than this to the top.
constexpr int MinimumTop = 2;
// The focus frame of an empty button.
constexpr int EmptyFocusInset = 6;
// The Win32 MAPVK_VK_TO_CHAR mode of MapVirtualKey, which turns a virtual key into its character.
constexpr int MapVirtualKeyToChar = 2;
constexpr char32_t SpaceCharacter = U' ';

std::shared_ptr<Bitmap> bitmapArgument(const Value& v) {
    // A value that is not a bitmap becomes nullptr, which clears the picture when it is passed on
    // to a setter.
    return v.isBitmap() ? v.asBitmap() : nullptr;
}

// The other pane's picture under a reader's name, or absent when it does not answer it.
std::optional<std::shared_ptr<Bitmap>> pictureOf(Object& other, const char* reader) {
    // Absent means the other pane does not answer the reader, so the caller keeps its own picture.
    // An answer that is not a bitmap yields nullptr instead.
    auto picture = other.performIfUnderstood(reader);
    if (!picture) return std::nullopt;
    return bitmapArgument(*picture);
}

}  // namespace

MethodTable& CPBitmapButton::classMethods() {
    // Chained to the base pane's table, so names not listed here are looked up there.
    static MethodTable table(&CPSubPane::classMethods(), {
        {"contents", MethodTable::reader(&CPBitmapButton::contents)},
        {"contents:", MethodTable::writer(&CPBitmapButton::contents)},
        {"bitmap", MethodTable::reader(&CPBitmapButton::bitmap)},
        {"bitmap:", MethodTable::writer(&CPBitmapButton::bitmap)},
        {"onBitmap", MethodTable::reader(&CPBitmapButton::onBitmap)},
        {"onBitmap:", MethodTable::writer(&CPBitmapButton::onBitmap)},
        {"cpStyle", MethodTable::reader(&CPBitmapButton::cpStyle)},
        {"defaultPushButton", MethodTable::action(&CPBitmapButton::defaultPushButton)},
        {"cancelPushButton", MethodTable::action(&CPBitmapButton::cancelPushButton)},
        {"press", MethodTable::action(&CPBitmapButton::press)},
        {"releaseButton", MethodTable::action(&CPBitmapButton::releaseButton)},
        {"click", MethodTable::action(&CPBitmapButton::click)},
        {"wmKeyup:with:", MethodTable::messageHandler(&CPBitmapButton::wmKeyupWith)},
        {"wmUser99:with:", MethodTable::messageHandler(&CPBitmapButton::wmUser99With)},
        {"wmGettext:with:", MethodTable::messageHandler(&CPBitmapButton::wmGettextWith)},
    });
    return table;
}

CPBitmapButton::CPBitmapButton() = default;

CPSubPane::EventNames CPBitmapButton::supportedEvents() {
    EventNames names = CPSubPane::supportedEvents();
    names.insert("clicked");
    return names;
}

std::shared_ptr<Font> CPBitmapButton::defaultFont() const {
    return Font::fromFont("ButtonFont");
}

// --- Contents and look ------------------------------------------------------------------------

void CPBitmapButton::contents(const std::optional<std::string>& title) {
    // An empty string is stored as absent, so `suggestedSize`, `contentLayout` and WM_GETTEXT
    // treat it exactly like no title.
    m_title = title && !title->empty() ? title : std::nullopt;
}

void CPBitmapButton::defaultPushButton() {
    idOK();
    // The style is kept as a property so that `validate` and `copySpecificsTo` can read it back
    // through `cpStyle`.
    propertyAtPut("cpStyle", Value::name("defaultPushButton"));
}

void CPBitmapButton::cancelPushButton() {
    idCancel();
    propertyAtPut("cpStyle", Value::name("cancelPushButton"));
}

void CPBitmapButton::validate() {
    // Only the default style is registered with the main window, and only when there is one; the
    // cancel style relies on its ID alone.
    if (cpStyle() == Value::name("defaultPushButton")) {
        if (MainWindow* main = mainWindow()) main->defaultPushButton(this);
    }
    CPSubPane::validate();
}

Point CPBitmapButton::suggestedSize() const {
    // Worked example: title extent (40,12) with picture (32,32) gives width max(40,32)=40 and
    // height 12+5+32=49, then +5 gives (45,54). Title alone gives (50,22); picture alone gives
    // (37,37).
    const Point text = font()->stringExtent(m_title.value_or(""));
    const auto picture = Bitmap::drawable(m_picture);
    if (!picture) return text + 10;
    if (!m_title) return picture->extent() + 5;
    return Point(std::max(text.x, picture->width()),
                 text.y + Space + picture->height()) + 5;
}

// --- Pressing --------------------------------------------------------------------------------

void CPBitmapButton::press() {
    m_pressed = true;
    highlight();
}

void CPBitmapButton::releaseButton() {
    m_pressed = false;
    unHighlight();
    event("clicked");
}

void CPBitmapButton::click() {
    press();
    releaseButton();
}

void CPBitmapButton::highlight() {
    drawButtonBorder("in");
    if (!m_onPicture) return;
    // The face is repainted with the on-picture; the sunken border stays as drawn.
    const RaisedWhile showing(m_showingOnPicture);
    invalidateRect(face());
    updateWindow();
}

void CPBitmapButton::unHighlight() {
    drawButtonBorder("out");
    if (!m_onPicture) return;
    // The flag is down here, so the repaint puts the normal picture back.
    invalidateRect(face());
    updateWindow();
}

void CPBitmapButton::drawButtonBorder(const std::string& style) {
    doGraphics([this, &style] { pen()->drawRect3DDepthStyle(rect(), ButtonDepth, style); });
}

// --- Input -----------------------------------------------------------------------------------

void CPBitmapButton::button1Down(Point) {
    // The focus is taken first, so the focus frame is drawn before the press is shown.
    setFocus();
    press();
    if (trackPress())
        releaseButton();
    else
        m_pressed = false;   // the press is over: a later key-up must not complete it
}

bool CPBitmapButton::trackPress() {
    // Raised until tracking ends, so a key-up during the drag leaves the press to the mouse.
    const RaisedWhile tracking(m_trackingMouse);
    // Starts true because `press` has already shown the held-down look; only crossings of the edge
    // redraw.
    bool inside = true;
    whileMouseStillDown([this, &inside] {
        const bool over = rect().containsPoint(mouseLocation());
        if (over && !inside) {
            highlight();
            inside = true;
        } else if (!over && inside) {
            unHighlight();
            inside = false;
        }
    });
    return inside;
}

Value CPBitmapButton::characterInput(char32_t c) {
    // Any other character answers an empty value, leaving it unhandled here.
    if (c != SpaceCharacter) return {};
    press();
    return Value(true);
}

Value CPBitmapButton::wmKeydownWith(WParam w, LParam l) {
    if (UserLibrary::mapVirtualKey(static_cast<int>(w), MapVirtualKeyToChar) ==
        static_cast<int>(SpaceCharacter))
        press();
    return CPSubPane::wmKeydownWith(w, l);
}

// A key let go while the mouse holds the button leaves the press to the mouse: it ends
// with the release, once.
Value CPBitmapButton::wmKeyupWith(WParam, LParam) {
    // Queued rather than called directly, so the release runs after this key message is answered.
    // A key-up with no press under way does nothing.
    if (m_pressed && !m_trackingMouse) sendInputEvent("releaseButton");
    return {};
}

Value CPBitmapButton::wmUser99With(WParam, LParam) {
    click();
    return {};
}

void CPBitmapButton::asyncControlEvent(int code) {
    // Other notification codes are ignored.
    if (code == BN_CLICKED) event("clicked");
}

Value CPBitmapButton::wmGetdlgcodeWith(WParam, LParam) {
    // DLGC_BUTTON makes the dialog manager treat the pane as a button.
    return Value(DLGC_BUTTON);
}

Value CPBitmapButton::wmGettextWith(WParam size, LParam address) {
    return Value(TextBuffer::copyTo(m_title, size, address));
}

// --- Focus -----------------------------------------------------------------------------------

void CPBitmapButton::gettingFocus() {
    // The frame inverts pixels, so the same call that draws it in `gettingFocus` erases it in
    // `losingFocus`.
    drawFocusRect();
}

// A press still held by the space bar ends without `clicked`: its key-up goes to the window
// that took the focus, and a later key-up here must not complete it.
void CPBitmapButton::losingFocus() {
    // Erased before `unHighlight` changes the shown picture, while the layout still matches the
    // frame on screen.
    drawFocusRect();
    if (m_pressed) {
        m_pressed = false;
        unHighlight();
    }
    CPSubPane::losingFocus();
}

void CPBitmapButton::drawFocusRect() {
    // Uses the picture currently shown, as painting does, so the frame encloses the drawn content.
    const ContentLayout layout = contentLayout(shownPicture());
    // With FaceInset 3 this is the face inset by 3 more, 6 pixels in from the pane's edge.
    Rectangle box = face().insetBy(EmptyFocusInset - FaceInset);
    if (layout.titleBox)
        box = *layout.titleBox;
    else if (layout.pictureAt)
        box = Rectangle::originExtent(*layout.pictureAt, shownPicture()->extent());
    // Kept within the face, as the painting clips it, so that drawing it again always
    // inverts the same pixels back.
    doGraphics([this, &box] {
        ClipScope clip(*pen(), face());
        drawFocusRect(box.expandBy(1));
    });
}

// --- Drawing ---------------------------------------------------------------------------------

std::shared_ptr<Bitmap> CPBitmapButton::shownPicture() const {
    // `drawable` can give nullptr for a picture that cannot be drawn, which every caller treats as
    // no picture.
    return Bitmap::drawable(m_showingOnPicture ? m_onPicture : m_picture);
}

Point CPBitmapButton::titleExtent() const {
    if (!m_title) return {};
    return {font()->dxStringWidth(*m_title), font()->height()};
}

Rectangle CPBitmapButton::face() const {
    return rect().insetBy(FaceInset);
}

// A title alone and a picture alone are centred; together the picture sits above the title,
// both centred across, the pair centred down but never nearer than 2 pixels to the top.
CPBitmapButton::ContentLayout CPBitmapButton::contentLayout(
    const std::shared_ptr<Bitmap>& shown) const {
    const Point e = extent();
    ContentLayout layout;
    if (!m_title) {
        if (shown) layout.pictureAt = (e - shown->extent()).floorDivBy(2);
        return layout;
    }
    const Point text = titleExtent();
    if (!shown) {
        layout.titleBox = Rectangle::originExtent((e - text).floorDivBy(2), text);
        return layout;
    }
    const Point picture = shown->extent();
    // Worked example: extent (80,60), picture (32,32), text (40,12): the pair is 49 high, so
    // (60-49)/2 floors to 5 and top=5. The picture goes at (24,5) and the title at (20,42). With
    // height 40 the value is -5, so top becomes 2.
    const int top = std::max((e - Point(0, picture.y + Space + text.y)).floorDivBy(2).y,
                             MinimumTop);
    layout.pictureAt = Point((e - picture).floorDivBy(2).x, top);
    layout.titleBox = Rectangle::originExtent({(e - text).floorDivBy(2).x,
                                               top + picture.y + Space}, text);
    return layout;
}

void CPBitmapButton::displayWithInRectClipRect(Pen& pen, const Rectangle& r,
                                               const Rectangle& clip) {
    // Moves the pen's origin to the pane, so `rect()` and the layout, both in pane coordinates,
    // draw in place; the old state comes back at the end of the scope.
    PenStateScope paneCoordinates(pen, r.origin);
    const Rectangle box = rect();
    pen.foreColor(foreColor());
    pen.drawRectangle(box);
    pen.drawRect3DDepthStyle(box, ButtonDepth, "out");
    pen.fillColor(box.insetBy(FaceInset), backColor());
    pen.foreColor(foreColor());
    pen.backColor(backColor());
    // The incoming clip is in the pen's old coordinates, so it is moved back by the origin before
    // it is intersected with the face.
    ClipScope clipScope(pen, box.insetBy(FaceInset).intersect(clip.moveBy(-r.origin)));
    const std::shared_ptr<Bitmap> shown = shownPicture();
    const ContentLayout layout = contentLayout(shown);
    if (layout.titleBox) {
        // Top-left alignment makes the layout's origin the title's top-left corner.
        pen.setTextAlign(TA_LEFT | TA_TOP);
        drawTitleAtWith(*m_title, layout.titleBox->origin, pen);
    }
    if (layout.pictureAt) shown->displayAtWith(*layout.pictureAt, pen);
    // The frame is drawn by `drawFocusRect` through the pane's own pen, so it is skipped when the
    // pane has none.
    if (haveFocus() && this->pen()) drawFocusRect();
}

void CPBitmapButton::drawTitleAtWith(const std::string& text, Point at, Pen& pen) {
    pen.font(font());
    pen.winDrawTextAt(text, at);
}

// --- Builder protocol -------------------------------------------------------------------------

CPSubPane::Names CPBitmapButton::styles() const {
    return {"defaultStyle", "defaultPushButton", "cancelPushButton"};
}

CPSubPane::Names CPBitmapButton::mutationTypes() const {
    return {"Button", "CPBitmapButton"};
}

CPSubPane::Names CPBitmapButton::mutationExceptions() const {
    return {"Toggle", "CPHorizontalPictureButton"};
}

void CPBitmapButton::mutateSpecificsFrom(Object& other) {
    // Each picture is taken only if the other pane answers its reader; a non-bitmap answer clears
    // it.
    if (auto picture = pictureOf(other, "bitmap")) bitmap(*picture);
    if (auto picture = pictureOf(other, "onBitmap")) onBitmap(*picture);
}

void CPBitmapButton::copySpecificsTo(CPSubPane& other) const {
    auto* button = dynamic_cast<CPBitmapButton*>(&other);
    // Panes that are not bitmap buttons receive nothing; the title is never copied.
    if (!button) return;
    button->bitmap(m_picture);
    button->onBitmap(m_onPicture);
    button->propertyAtPut("cpStyle", cpStyle());
}

void CPBitmapButton::storeSpecificsOnIndentString(std::ostream& stream,
                                                  const std::string& indent) const {
    BuilderTextWriter writer(stream, indent);
    // Writes one message per picture through the builder-text writer.
    writer.bitmapMessage("bitmap: ", m_picture);
    writer.bitmapMessage("onBitmap: ", m_onPicture);
}

}  // namespace quorvel
