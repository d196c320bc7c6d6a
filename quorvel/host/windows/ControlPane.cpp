#include "quorvel/host/windows/ControlPane.h"

#include "quorvel/host/windows/WindowSystem.h"

namespace quorvel::host {

MethodTable& ControlPane::classMethods() {
    static MethodTable table(&SubPane::classMethods(), {
        {"value", [](Object& self, const MethodTable::Arguments&) {
             return static_cast<ControlPane&>(self).value();
         }},
        {"value:", [](Object& self, const MethodTable::Arguments& a) {
             static_cast<ControlPane&>(self).value(a.empty() ? Value() : a.at(0));
             return Value();
         }},
        {"frameStyle", MethodTable::reader(&ControlPane::frameStyle)},
        {"receiveMessages", [](Object& self, const MethodTable::Arguments&) {
             static_cast<ControlPane&>(self).receiveMessages();
             return Value();
         }},
        {"asyncControlEvent:", MethodTable::writer(&ControlPane::asyncControlEvent)},
    });
    return table;
}

WindowHandle ControlPane::createTitleStyleRectangleParent(const std::string& windowClass,
                                                          const std::string& title, int style,
                                                          const Rectangle& r, Window* parent) {
    CreateParameters p;
    p.className = windowClass;
    p.title = title;
    p.style = nativeStyleFor(style);
    p.exStyle = exStyleFor(style);
    p.rectangle = r;
    p.parent = parent ? parent->handle() : NullHandle;
    p.id = id();
    p.object = this;
    return WindowSystem::current().createWindow(p);
}

void ControlPane::receiveMessages() {
    if (isHandleOk()) WindowSystem::current().attachObject(handle(), this);
}

Window* ControlPane::buildWindow(Window* parentWindow) {
    if (!parentWindow || !parentWindow->isHandleOk()) return nullptr;
    const Rectangle& parentRectangle = parentWindow->rectangle();
    Rectangle r = calcRectFromFramingBlockOldExtent(parentRectangle, parentRectangle.extent());
    if (createTitleStyleRectangleParent(winClass(), initialText(), style() | WS_CHILD, r,
                                        parentWindow) == NullHandle)
        return nullptr;
    if (!curFont()) curFont(parentWindow->curFont() ? parentWindow->curFont() : defaultFont());
    initGraphics();
    receiveMessages();
    finishBuilding();
    buildControl(parentWindow);
    return this;
}

void ControlPane::syncControlEvent(int code) {
    sendInputEventWith("asyncControlEvent:", {Value(code)});
}

void ControlPane::notifyParent(int code) {
    if (!isHandleOk()) return;
    WindowSystem& system = WindowSystem::current();
    WindowHandle parent = system.parent(handle());
    if (parent == NullHandle) return;
    system.messages().sendMessage(parent, WM_COMMAND, makeLong(id(), code), handle());
}

}  // namespace quorvel::host
