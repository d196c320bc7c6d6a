/*
 * Places a child window inside its parent by the framing held in m_framingBlock. `open` and
 * `buildWindow` create the native child at the framed rectangle, and `resize` frames it again when
 * the parent's size changes, moving the native window only when the rectangle differs.
 * `classMethods` adds two named operations on top of Window's table.
 */
#include "quorvel/host/windows/SubPane.h"

#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/windows/WindowSystem.h"

namespace quorvel::host {

MethodTable& SubPane::classMethods() {
    // Built once, on the first call, with Window's table as its parent.
    static MethodTable table(&Window::classMethods(), {
        {"destroyPopup", [](Object& self, const MethodTable::Arguments&) {
             static_cast<SubPane&>(self).destroyPopup();
             return Value();
         }},
        {"topCorner", [](Object& self, const MethodTable::Arguments&) {
             return Value(static_cast<SubPane&>(self).topCorner());
         }},
    });
    return table;
}

void SubPane::open() {
    if (isHandleOk()) return;
    // The parent must exist and hold a live handle; otherwise opening throws instead of making a
    // top-level window.
    if (!parent() || !parent()->isHandleOk())
        throw HostError("Cannot open a " + className() + " before its parent");
    buildWindow(parent());
}

Window* SubPane::buildWindow(Window* parentWindow) {
    if (!parentWindow || !parentWindow->isHandleOk()) return nullptr;
    const Rectangle& parentRectangle = parentWindow->rectangle();
    Rectangle r = calcRectFromFramingBlockOldExtent(parentRectangle, parentRectangle.extent());
    // WS_CHILD is added whatever style() holds, so the window is always made as a child of the
    // parent's handle.
    if (!createWindow(winClass(), style() | WS_CHILD, r, parentWindow->handle())) return nullptr;
    finishBuilding();
    return this;
}

// The old extent is not read here: the rectangle depends only on the framing and the parent's
// rectangle.
Rectangle SubPane::calcRectFromFramingBlockOldExtent(const Rectangle& parentRectangle, Point) {
    if (const auto* fixed = std::get_if<Rectangle>(&m_framingBlock)) return *fixed;
    // An empty std::function is not called; it falls through to the parent's whole rectangle, as
    // does a monostate framing.
    if (const auto* block = std::get_if<FramingBlock>(&m_framingBlock); block && *block)
        return (*block)(parentRectangle);
    return parentRectangle;
}

void SubPane::resize(const Rectangle& parentRectangle) {
    resize(parentRectangle, parentRectangle.extent());
}

void SubPane::resize(const Rectangle& parentRectangle, Point oldExtent) {
    // The framing runs even when the pane has no window yet; only the move needs a live handle.
    Rectangle r = calcRectFromFramingBlockOldExtent(parentRectangle, oldExtent);
    if (!isHandleOk()) return;
    // Comparing first skips the move when the framed rectangle has not changed.
    if (WindowSystem::current().windowRect(handle()) != r)
        WindowSystem::current().moveWindow(handle(), r, true);
}

}  // namespace quorvel::host
