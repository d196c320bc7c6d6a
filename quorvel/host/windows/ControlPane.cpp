/*
 * Implements ControlPane's host side: the named operations it answers through its method table,
 * creation of its native window, and notifications to its parent window. buildWindow sets the
 * order. It creates the window from the class, initial text, style and framed rectangle, then
 * picks a font and sets up graphics. Next it attaches the pane for messages, finishes building,
 * and lets buildControl configure the control. All window work goes through
 * WindowSystem::current().
 */
#include "quorvel/host/windows/ControlPane.h"

#include "quorvel/host/graphics/SystemColors.h"
#include "quorvel/host/objects/Registry.h"
#include "quorvel/host/windows/WindowSystem.h"

namespace quorvel::host {

namespace {

// The table's entries take their receiver to be a ControlPane; static_cast does not check this.
ControlPane& self(Object& o) { return static_cast<ControlPane&>(o); }

// A window argument: the window object passed, or nullptr for anything else.
Window* windowArgument(const MethodTable::Arguments& a, std::size_t i) {
    // Answers nullptr for an index out of range or a non-object argument, and dynamic_cast answers
    // nullptr for an object that is not a Window.
    if (i >= a.size() || !a[i].isObject()) return nullptr;
    return dynamic_cast<Window*>(a[i].asObject().get());
}

}  // namespace

MethodTable& ControlPane::classMethods() {
    // Built once, with SubPane's table passed as its parent table.
    static MethodTable table(&SubPane::classMethods(), {
        {"value", [](Object& o, const MethodTable::Arguments&) { return self(o).value(); }},
        {"value:", [](Object& o, const MethodTable::Arguments& a) {
             // With no argument the value is set to nil.
             self(o).value(a.empty() ? Value() : a.at(0));
             return Value();
         }},
        {"frameStyle", MethodTable::reader(&ControlPane::frameStyle)},
        {"attributeEditor", [](Object& o, const MethodTable::Arguments&) {
             auto editor = self(o).attributeEditor();
             // Absent when no attribute-editor factory is registered.
             return editor ? Value(editor) : Value();
         }},
        {"receiveMessages", [](Object& o, const MethodTable::Arguments&) {
             self(o).receiveMessages();
             return Value();
         }},
        {"asyncControlEvent:", MethodTable::writer(&ControlPane::asyncControlEvent)},
        {"windowText", [](Object& o, const MethodTable::Arguments&) {
             return Value(self(o).windowText());
         }},
        {"initGraphics", [](Object& o, const MethodTable::Arguments&) {
             self(o).initGraphics();
             return Value();
         }},
        {"buildControl:", [](Object& o, const MethodTable::Arguments& a) {
             self(o).buildControl(windowArgument(a, 0));
             return Value();
         }},
        // Answers the handle; 0 (NullHandle) when refused or given a bad argument.
        {"create:title:style:rectangle:parent:", [](Object& o, const MethodTable::Arguments& a) {
             // Only the first three arguments are checked up front. A fourth that is not a
             // Rectangle raises the reader's HostError. A fifth that is no window creates the
             // control without a parent.
             if (a.size() < 5 || !a[0].isText() || !a[1].isText() || !a[2].isInteger())
                 return Value(NullHandle);
             return Value(self(o).createTitleStyleRectangleParent(
                 a[0].asText(), a[1].asText(), a[2].asInt(), a[3].asRectangle(),
                 windowArgument(a, 4)));
         }},
    });
    return table;
}

WindowHandle ControlPane::createTitleStyleRectangleParent(const std::string& windowClass,
                                                          const std::string& title, int style,
                                                          const Rectangle& r, Window* parent) {
    CreateParameters p;
    p.className = windowClass;
    p.title = title;
    // The one style word is translated into both the native style and the extended style.
    p.style = nativeStyleFor(style);
    p.exStyle = exStyleFor(style);
    p.rectangle = r;
    p.parent = parent ? parent->handle() : NullHandle;
    p.id = id();
    p.object = this;
    return WindowSystem::current().createWindow(p);
}

void ControlPane::receiveMessages() {
    // Nothing is attached until the native window exists.
    if (isHandleOk()) WindowSystem::current().attachObject(handle(), this);
}

std::string ControlPane::applicationClass(const char* name, int classStyle,
                                          WindowProcedure procedure) {
    WindowClass existing;
    WindowSystem& system = WindowSystem::current();
    // A class already registered under this name for the application instance is reused, so each
    // name is registered only once.
    if (system.getClassInfo(WindowClassTable::ApplicationInstance, name, existing)) return name;
    WindowClass c;
    c.name = name;
    c.style = classStyle;
    c.procedure = std::move(procedure);
    c.instance = WindowClassTable::ApplicationInstance;
    c.background = SystemColors::color(SystemColors::Window);
    system.registerClass(c);
    return name;
}

Rectangle ControlPane::creationRectangle(Window& parentWindow) {
    const Rectangle& parentRectangle = parentWindow.rectangle();
    // Frames the pane against the parent's rectangle, passing the parent's current extent as the
    // old extent.
    return calcRectFromFramingBlockOldExtent(parentRectangle, parentRectangle.extent());
}

Window* ControlPane::buildWindow(Window* parentWindow) {
    // A missing parent, or one whose handle is not valid, creates nothing and answers nullptr.
    if (!parentWindow || !parentWindow->isHandleOk()) return nullptr;
    // WS_CHILD is always added, making the control a child of the parent window.
    if (createTitleStyleRectangleParent(winClass(), initialText(), style() | WS_CHILD,
                                        creationRectangle(*parentWindow), parentWindow) == NullHandle)
        return nullptr;
    // Keeps its own font if it has one; otherwise it takes the parent's font, and failing that the
    // default.
    if (!curFont()) curFont(parentWindow->curFont() ? parentWindow->curFont() : defaultFont());
    initGraphics();
    receiveMessages();
    finishBuilding();
    buildControl(parentWindow);
    return this;
}

void ControlPane::syncControlEvent(int code) {
    // Queues the code as an input event for asyncControlEvent:, the writer bound in the method
    // table.
    sendInputEventWith("asyncControlEvent:", {Value(code)});
}

std::shared_ptr<Object> ControlPane::attributeEditor() const {
    // Answers nullptr when no class is registered under HostAttributeEditor.
    return Registry::global().newInstanceOf(HostAttributeEditor);
}

void ControlPane::notifyParent(int code) {
    if (!isHandleOk()) return;
    WindowSystem& system = WindowSystem::current();
    WindowHandle parent = system.parent(handle());
    if (parent == NullHandle) return;
    // Packs the pane's id and the code with makeLong and passes its own handle, so the parent can
    // tell which control sent the WM_COMMAND.
    system.messages().sendMessage(parent, WM_COMMAND, makeLong(id(), code), handle());
}

}  // namespace quorvel::host
