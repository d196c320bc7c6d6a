/*
 * Keeps a top-level window's title, frame and default push button, and copies title and frame
 * changes onto the native window only while its handle is open. It answers DM_GETDEFID through the
 * named-method table by asking defaultPushButton() for a live button.
 */
#include "quorvel/host/windows/MainWindow.h"

#include "quorvel/host/graphics/Surface.h"
#include "quorvel/host/windows/WindowSystem.h"

namespace quorvel::host {

MethodTable& MainWindow::classMethods() {
    // The table chains to Window's table, so names not listed here fall back to the inherited
    // operations; the one entry unpacks both message arguments as integers.
    static MethodTable table(&Window::classMethods(), {
        {"dmGetdefid:with:", [](Object& self, const MethodTable::Arguments& a) {
             return static_cast<MainWindow&>(self).defIdWith(a.at(0).asInteger(),
                                                             a.at(1).asInteger());
         }},
    });
    return table;
}

MainWindow::MainWindow() = default;

void MainWindow::label(const std::string& text) {
    m_label = text;
    if (isHandleOk()) WindowSystem::current().setWindowText(handle(), text);
}

void MainWindow::frame(const Rectangle& r) {
    m_frame = r;
    if (isHandleOk()) WindowSystem::current().moveWindow(handle(), r, true);
}

void MainWindow::open() {
    if (isHandleOk()) return;
    // WS_CHILD is masked off so that the style can never make this top-level window a child;
    // osError is called when creation fails.
    if (!createWindow(winClass(), style() & ~WS_CHILD, m_frame, NullHandle)) osError();
    finishBuilding();
    if (isHandleOk() && isVisible()) setFocus();
}

// Three records of the button are kept: a weak reference for objects held by shared pointers, plus
// the raw pointer and its handle at this moment as a fallback that the getter checks against the
// window system.
void MainWindow::defaultPushButton(Window* button) {
    m_defaultButtonRaw = button;
    m_defaultButton = button ? button->weak_from_this() : std::weak_ptr<Object>();
    m_defaultButtonHandle = button ? button->handle() : NullHandle;
}

Window* MainWindow::defaultPushButton() const {
    // Only a button that is alive and open is answered: a closed or dropped one is forgotten.
    Window* button = nullptr;
    // The raw pointer is answered only when its handle still maps to that very object in the
    // window system.
    if (auto shared = m_defaultButton.lock())
        button = static_cast<Window*>(shared.get());
    else if (m_defaultButtonHandle != NullHandle &&
             WindowSystem::current().windowObject(m_defaultButtonHandle) == m_defaultButtonRaw)
        button = m_defaultButtonRaw;
    return button && button->isHandleOk() ? button : nullptr;
}

Value MainWindow::defIdWith(WParam, LParam) {
    Window* button = defaultPushButton();
    if (!button) return {};
    // The button's id goes into the low word and DC_HASDEFID into the high word; with no live
    // default button the empty Value is answered instead.
    return Value(static_cast<long long>(makeLong(button->id(), DC_HASDEFID)));
}

Surface* MainWindow::surface() const {
    return isHandleOk() ? WindowSystem::current().surface(handle()) : nullptr;
}

void MainWindow::writePng(const std::string& path) {
    if (!isHandleOk()) return;
    updateWindow();
    surface()->writePng(path);
}

}  // namespace quorvel::host
