/*
 * A base pane over SubPane that keeps optional settings in a lazily made property map, where
 * storing an absent Value removes the key. The colour readers use cached fields first, then the
 * stored property, then a default. Disabling saves the fore colour under holdForeColor and greys
 * it out; enabling restores it. A static MethodTable exposes window-message handlers and reader
 * methods by selector for the host and the builder. Mouse tracking pairs capture with a timer
 * whose ticks send button1Move: events, and opening a pane registers its window class once and
 * keeps sibling back panes below the others.
 */
#include "quorvel/foundation/CPSubPane.h"

#include <set>
#include <vector>

#include "quorvel/foundation/QuorvelLibrary.h"
#include "quorvel/host/objects/ColorConstants.h"
#include "quorvel/host/interface/Cursor.h"
#include "quorvel/host/windows/ExternalMemory.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/objects/Registry.h"
#include "quorvel/host/windows/PressRepeater.h"
#include "quorvel/host/graphics/SystemColors.h"
#include "quorvel/host/interface/UserLibrary.h"
#include "quorvel/host/windows/WindowSystem.h"

namespace quorvel {

using namespace host;

namespace {

// Registered once by winClass and reused by every pane after that.
constexpr const char* PaneClassName = "CPSub";
constexpr int PaneClassStyle = CS_DBLCLKS | CS_VREDRAW | CS_HREDRAW;  // 11
constexpr int MouseTimerId = 0;
constexpr int MouseTimerPeriod = 50;
constexpr int WantArrowsAndChars = DLGC_WANTARROWS | DLGC_WANTCHARS;  // 129

// Kills the mouse timer and releases the capture when the tracking loop ends, however it
// ends.
class MouseTracking {
public:
    // Capture and timer start together, so every timer tick during tracking reaches wmTimerWith.
    explicit MouseTracking(CPSubPane& pane) : m_pane(pane) {
        m_pane.captureMouseInput();
        UserLibrary::setTimer(m_pane.handle(), MouseTimerId, MouseTimerPeriod);
    }
    // Runs on normal exit and on an exception from the tracked action, so the timer and capture
    // never outlive the loop.
    ~MouseTracking() {
        UserLibrary::killTimer(m_pane.handle(), MouseTimerId);
        m_pane.clearMouseCapture();
    }
    MouseTracking(const MouseTracking&) = delete;
    MouseTracking& operator=(const MouseTracking&) = delete;

private:
    CPSubPane& m_pane;
};

}  // namespace

MethodTable& CPSubPane::classMethods() {
    // Built once on first call, with SubPane's table as its parent; only the selectors listed here
    // are answered at this level.
    static MethodTable table(&SubPane::classMethods(), {
        {"wmErasebkgnd:with:", MethodTable::messageHandler(&CPSubPane::wmErasebkgndWith)},
        {"wmGetdlgcode:with:", MethodTable::messageHandler(&CPSubPane::wmGetdlgcodeWith)},
        {"wmLbuttondown:with:", MethodTable::messageHandler(&CPSubPane::wmLbuttondownWith)},
        {"wmTimer:with:", MethodTable::messageHandler(&CPSubPane::wmTimerWith)},
        {"asyncControlEvent:", [](Object& self, const MethodTable::Arguments& args) {
             // The event code arrives as the first argument, as syncControlEvent queues it.
             static_cast<CPSubPane&>(self).asyncControlEvent(args.at(0).asInt());
             return Value();
         }},
        // Also the builder's name of the plain style: selecting it answers the window style
        // bits and changes nothing (the tab-stop and group bits the builder set stay).
        {"defaultStyle", [](Object& self, const MethodTable::Arguments&) {
             return Value(static_cast<CPSubPane&>(self).defaultStyle());
         }},
        {"foreColor", [](Object& self, const MethodTable::Arguments&) {
             // The readers foreColor, backColor and disabled also serve
             // BuilderTextReader::checkKind: a setting named with a trailing colon is checked
             // against the kind these answer.
             return Value(static_cast<CPSubPane&>(self).foreColor());
         }},
        {"backColor", [](Object& self, const MethodTable::Arguments&) {
             return Value(static_cast<CPSubPane&>(self).backColor());
         }},
        {"disabled", [](Object& self, const MethodTable::Arguments&) {
             return Value(static_cast<CPSubPane&>(self).disabled());
         }},
    });
    return table;
}

CPSubPane::CPSubPane() {
    // The library is loaded before any pane state is set.
    QuorvelLibrary::ensureLoaded();
    properties(PropertyMap{});
}

CPSubPane::~CPSubPane() = default;

CPSubPane::EventNames CPSubPane::supportedEvents() {
    return {"getContents", "getPopupMenu"};
}

std::shared_ptr<CPSubPane> CPSubPane::pObject() {
    return std::make_shared<CPSubPane>();
}

void CPSubPane::initDLL() {
    QuorvelLibrary::startUp(QuorvelLibrary::InitDllVersion, QuorvelLibrary::InitDllChiseledGray);
}

// --- Colours -------------------------------------------------------------------------------

Color CPSubPane::foreColor() const {
    // A cached colour wins over the stored property; without either, the default applies, and a
    // non-integer property is ignored.
    if (m_foreColor11) return *m_foreColor11;
    Value stored = propertyAt("foreColor");
    return stored.isInteger() ? stored.asInt() : defaultForeColor();
}

Color CPSubPane::backColor() const {
    if (m_backColor11) return *m_backColor11;
    Value stored = propertyAt("backColor");
    return stored.isInteger() ? stored.asInt() : defaultBackColor();
}

void CPSubPane::foreColor(Color c) {
    propertyAtPut("foreColor", Value(c));
}

void CPSubPane::backColor(Color c) {
    propertyAtPut("backColor", Value(c));
}

Color CPSubPane::defaultForeColor() const {
    return UserLibrary::getSysColor(SystemColors::WindowFrame);
}

Color CPSubPane::defaultBackColor() const {
    return middleColor();
}

Color CPSubPane::lighterColor() const {
    return ColorConstants::pool().at("ClrWhite");
}

Color CPSubPane::middleColor() const {
    return ColorConstants::pool().at("ClrPalegray");
}

Color CPSubPane::darkerColor() const {
    return ColorConstants::pool().at("ClrBlack");
}

// --- Property store ----------------------------------------------------------------------------

Value CPSubPane::propertyAt(const std::string& name) const {
    // No map yet, or no entry, answers an absent Value.
    if (!m_properties11) return {};
    auto it = m_properties11->find(name);
    return it == m_properties11->end() ? Value() : it->second;
}

CPSubPane& CPSubPane::propertyAtPut(const std::string& name, Value value) {
    // The map is made on first store, even when the store only removes a key.
    if (!m_properties11) m_properties11.emplace();
    // Storing an absent Value deletes the key, so "has a value" and "is present in the map" stay
    // the same thing.
    if (value.isAbsent())
        m_properties11->erase(name);
    else
        (*m_properties11)[name] = std::move(value);
    return *this;
}

// --- Enable and disable ----------------------------------------------------------------------

bool CPSubPane::disabled() const {
    // Any present value counts, not only true.
    return propertyAt("disabled").isPresent();
}

void CPSubPane::disable() {
    // Returning early keeps a second disable from overwriting the saved colour with the grey.
    if (disabled()) return;
    propertyAtPut("disabled", Value(true));
    // The current colour is saved before the grey is set; in the other order the grey itself would
    // be saved and enable could not restore the original.
    propertyAtPut("holdForeColor", Value(foreColor()));
    foreColor(ColorConstants::pool().at("ClrDarkgray"));
    SubPane::disable();
    invalidateRect();
}

void CPSubPane::enable() {
    if (!disabled()) return;
    propertyAtPut("disabled", Value());
    Value held = propertyAt("holdForeColor");
    // Restored only when an integer was saved; holdForeColor stays in the map afterwards.
    if (held.isInteger()) foreColor(held.asInt());
    SubPane::enable();
    invalidateRect();
}

// --- Focus and keys ------------------------------------------------------------------------

Value CPSubPane::virtualKeyInputWithKeys(int virtualKey, int keys) {
    // The pane's own hook runs first; a present answer means the key was taken and the default
    // handling is skipped.
    Value taken = paneKeyInputWithKeys(virtualKey, keys);
    if (taken.isPresent()) return taken;
    switch (virtualKey) {
    case VK_UP:
    case VK_DOWN:
        // Down moves forward in the group and Up moves back.
        focusInGroup(virtualKey == VK_DOWN);
        return {};
    case VK_TAB:
        tabWithKeys(keys);
        return {};
    default:
        return {};
    }
}

Value CPSubPane::paneKeyInputWithKeys(int, int) {
    return {};
}

void CPSubPane::focusInGroup(bool forward) {
    Window* scope = tabScope();
    // A pane without a tab scope, or with no neighbour in the group, leaves focus where it is.
    if (!scope) return;
    Window* target = forward ? scope->nextInGroup(*this) : scope->previousInGroup(*this);
    if (target) target->setFocus();
}

void CPSubPane::drawFocusRect(const Rectangle& r) {
    // Without a pen, nothing is drawn.
    if (!pen()) return;
    doGraphics([this, &r] {
        pen()->foreColor(ColorConstants::pool().at("ClrBlack"));
        pen()->drawFocusRect(r);
    });
}

// --- Mouse --------------------------------------------------------------------------------

Point CPSubPane::mouseLocation() const {
    return mapToWindow(Cursor::offset(), *this);
}

void CPSubPane::whileMouseStillDown(const std::function<void()>& action) {
    MouseTracking tracking(*this);
    // The condition is evaluated after each call to action, so action always runs at least once,
    // and the loop ends when both left and right buttons are up.
    Notifier::consumeInputUntil([&action] {
        action();
        return !Notifier::isKeyDown(VK_LBUTTON) && !Notifier::isKeyDown(VK_RBUTTON);
    });
}

void CPSubPane::whileMouseStillDownRepeating(PressRepeater& repeater) {
    // Both press and pass receive the millisecond clock, so the repeater measures time between
    // passes itself.
    repeater.press(Notifier::millisecondClockValue());
    whileMouseStillDown([&repeater] { repeater.pass(Notifier::millisecondClockValue()); });
    repeater.release();
}

// --- Geometry ------------------------------------------------------------------------------

Rectangle CPSubPane::rect() const {
    // The pane's own coordinates: the origin with the pane's extent.
    return Rectangle(Point(), extent());
}

void CPSubPane::updateRectangle() {
    SubPane::updateRectangle();
    // A rectangle with zero width or height is stored but not reframed.
    if (rectangle().width() == 0 || rectangle().height() == 0) return;
    reframe();
}

void CPSubPane::reframeIfNeeded(const Rectangle& r) {
    // An unchanged rectangle neither stores nor reframes.
    if (rectangle() == r) return;
    rectangle(r);
    reframe();
}

Rectangle CPSubPane::currentClipRect() const {
    auto tool = pen();
    // A missing or unbound pen answers an empty Rectangle.
    return tool && tool->isBound() ? tool->clipBox() : Rectangle();
}

bool CPSubPane::inDramyx() const {
    // Answers true exactly when the rectangle's origin is not (0, 0).
    return rectangle().origin != Point(0, 0);
}

// --- Drawing -----------------------------------------------------------------------------

void CPSubPane::display() {
    // The whole pane serves as both the drawing and clip rectangle.
    doGraphics([this] { displayWithInRectClipRect(*pen(), rect(), rect()); });
}

void CPSubPane::displayWithInRectClipRect(Pen& pen, const Rectangle& r, const Rectangle&) {
    // The clip rectangle is ignored here and only the drawing rectangle is passed on.
    displayWithInRect(pen, r);
}

void CPSubPane::displayWithInRect(Pen& pen, const Rectangle& r) {
    pen.rectangle(r);
    pen.place(r.center());
    // Outlines the pane and writes its class name at the centre.
    pen.centerText(className());
}

std::shared_ptr<Pen> CPSubPane::getGraphicsTool() {
    // Each call makes a new pen for this pane and records it through graphicsTool.
    auto tool = Pen::forDCMedium(nullptr, shared_from_this());
    graphicsTool(tool);
    return tool;
}

// --- Life and events ---------------------------------------------------------------------

void CPSubPane::open() {
    // getContents runs before the window opens, and the reordering runs after, because it needs
    // the handle that opening creates.
    event("getContents");
    SubPane::open();
    keepBackPanesBehind();
}

void CPSubPane::keepBackPanesBehind() {
    Window* owner = parent();
    if (!owner || !isHandleOk()) return;
    // Sibling back panes that have a live handle and answer true to staysToBack are collected.
    std::set<WindowHandle> backPanes;
    for (const auto& sibling : owner->children()) {
        auto* pane = dynamic_cast<CPSubPane*>(sibling.get());
        if (pane && pane->isHandleOk() && pane->staysToBack()) backPanes.insert(pane->handle());
    }
    if (backPanes.empty()) return;
    std::vector<WindowHandle> backInOrder;   // topmost first
    bool frontBelowBack = false;
    // Walks the siblings from the top of the z-order down, noting back panes top first and whether
    // any other window sits below one.
    for (WindowHandle h = UserLibrary::getWindowRelationship(handle(), GW_HWNDFIRST);
         h != NullHandle; h = UserLibrary::getWindowRelationship(h, GW_HWNDNEXT)) {
        if (backPanes.count(h))
            backInOrder.push_back(h);
        else if (!backInOrder.empty())
            frontBelowBack = true;
    }
    // Example: the order X(back), Y, Z(back) gives backInOrder X, Z, with Y below X. Moving X then
    // Z to the bottom yields Y, X, Z, so the back panes keep their own order beneath Y. When no
    // front window lies below a back pane, nothing moves.
    if (!frontBelowBack) return;
    for (WindowHandle h : backInOrder) UserLibrary::setWindowPosInsertAfter(h, HWND_BOTTOM);
}

void CPSubPane::validate() {
    SubPane::validate();
}

void CPSubPane::deactivate() {
    destroyPopup();
}

void CPSubPane::syncControlEvent(int code) {
    // Routed through the input-event path under the selector the method table maps to
    // asyncControlEvent.
    sendInputEventWith("asyncControlEvent:", {Value(code)});
}

void CPSubPane::asyncControlEvent(int) {}

// --- Window class and style ----------------------------------------------------------------

std::string CPSubPane::winClass() {
    const int instance = UserLibrary::applicationInstance();
    WindowClass record;
    // An existing registration is reused, so the class is registered at most once per application
    // instance.
    if (UserLibrary::getClassInfo(instance, PaneClassName, record)) return PaneClassName;
    // Start from the host's own class so that the new class keeps the host's procedure.
    UserLibrary::getClassInfo(instance, WindowSystem::HostClassName, record);
    // The name goes through external memory and back before registration; the copy is freed on
    // both paths.
    const std::int64_t nameCopy = ExternalMemory::copyString(PaneClassName);
    record.name = ExternalMemory::readString(nameCopy);
    record.style = PaneClassStyle;
    record.icon = 0;
    // No background brush and an icon of 0; wmErasebkgndWith also answers 1, so the pane paints
    // its own background.
    record.background.reset();
    record.instance = instance;
    if (UserLibrary::registerClass(record) == 0) {
        ExternalMemory::free(nameCopy);
        osError();
    }
    ExternalMemory::free(nameCopy);
    return PaneClassName;
}

int CPSubPane::defaultStyle() const {
    // Child and visible only; the tab-stop and group bits are added elsewhere.
    return WS_CHILD | WS_VISIBLE;
}

// --- Window-message answers -----------------------------------------------------------------

Value CPSubPane::wmErasebkgndWith(WParam, LParam) {
    // A nonzero answer tells the window system the background is already erased, so no default
    // erase happens.
    return Value(1);
}

Value CPSubPane::wmGetdlgcodeWith(WParam, LParam) {
    // Asks the dialog manager to pass arrow keys and characters to the pane instead of using them
    // for navigation.
    return Value(WantArrowsAndChars);
}

Value CPSubPane::wmLbuttondownWith(WParam w, LParam l) {
    // Clicks on an inactive or disabled pane are dropped without taking focus.
    if (!isActive() || disabled()) return {};
    setFocus();
    return SubPane::wmLbuttondownWith(w, l);
}

Value CPSubPane::wmTimerWith(WParam, LParam) {
    // Each timer tick during mouse tracking reports the cursor position as a move, so tracking
    // loops see motion even when the mouse is still.
    sendMouseMoveInputEventWith("button1Move:", cursorWindowPosition());
    return {};
}

// --- Builder protocol ---------------------------------------------------------------------------

std::shared_ptr<Object> CPSubPane::attributeEditor() const {
    auto name = attributeEditorName();
    // No name means no editor; a name the registry cannot make also gives null.
    if (!name) return nullptr;
    return Registry::global().newInstanceOf(*name);
}

std::optional<std::string> CPSubPane::attributeEditorName() const {
    return HostAttributeEditor;
}

CPSubPane::Names CPSubPane::mutationTypes() const {
    // The empty lists from mutationTypes through styles mean this pane offers none of these
    // choices.
    return {};
}

CPSubPane::Names CPSubPane::mutationExceptions() const {
    return {};
}

CPSubPane::Names CPSubPane::mutationRotationList() const {
    return {};
}

CPSubPane::Names CPSubPane::styles() const {
    return {};
}

void CPSubPane::copySpecificsTo(CPSubPane&) const {}

void CPSubPane::readSpecificsFrom(CPSubPane& other) {
    // Reads by asking the other pane to copy into this one, so a single copySpecificsTo defines
    // both directions.
    other.copySpecificsTo(*this);
}

void CPSubPane::mutateSpecificsFrom(Object&) {}

// Writes nothing here, so paneText for this class gives only "CPSubPane new" and "yourself".
void CPSubPane::storeSpecificsOnIndentString(std::ostream&, const std::string&) const {}

}  // namespace quorvel
