#pragma once

#include <string>

#include "quorvel/host/objects/Value.h"
#include "quorvel/host/windows/WindowClass.h"
#include "quorvel/host/windows/SubPane.h"

namespace quorvel::host {

// The framework's side of a native control window (an entry field, a list box): a child
// window of the control's own class, whose class procedure does the control's work as the
// default processing of its messages. The pane placed by its framing (`framingBlock:`,
// `resize:`) like any SubPane.
//
// Notifications. A control tells its parent through WM_COMMAND (wParam = MAKEWPARAM(id,
// code), lParam = the control's handle); the parent hands the code to the control's
// `syncControlEvent:` while the message is being answered, and the control posts it to
// itself as `asyncControlEvent:`, which runs after the message is answered, when the
// control's state is settled. Subclasses and panes override `asyncControlEvent:`.
//
// Building (`buildWindow:` parent): the window is created with `winClass`, `initialText`,
// the style (`frameStyle` unless one was set) and the framed rectangle; it takes the
// parent's font when it has none of its own, makes its graphics tool, starts receiving its
// messages, opens its children, and last `buildControl:` fills the control.
class ControlPane : public SubPane {
public:
    std::string className() const override { return "ControlPane"; }
    static MethodTable& classMethods();

    // The control's value (its text, its selected index); absent until set.
    const Value& value() const { return m_value; }
    virtual void value(Value v) { m_value = std::move(v); }
    // The style a control of this kind is created with.
    virtual int frameStyle() const { return WS_CHILD | WS_VISIBLE | WS_TABSTOP; }
    int defaultStyle() const override { return frameStyle(); }
    // The style and extended style bits the native window is created with for `style`
    // (a control may trade a bit of one for the other, as the 3-D look does with borders).
    virtual int nativeStyleFor(int style) const { return style; }
    virtual int exStyleFor(int /*style*/) const { return 0; }

    // CreateWindow for this object: the window of class `windowClass` with `title`, `style`
    // and the rectangle (the parent's client coordinates), receiving its messages here.
    // Answers the handle, or NullHandle (with the last error set) when refused.
    WindowHandle createTitleStyleRectangleParent(const std::string& windowClass,
                                                 const std::string& title, int style,
                                                 const Rectangle& r, Window* parent);
    // Makes this object the receiver of its window's messages.
    void receiveMessages();
    // Fills the control once its window exists; nothing here.
    virtual void buildControl(Window* /*parent*/) {}

    Window* buildWindow(Window* parent) override;

    void syncControlEvent(int code) override;
    virtual void asyncControlEvent(int /*code*/) {}

    /// The builder's attribute editor of a host control: a new instance of the host's
    /// default editor class, found by name in the registry; nullptr while none is registered.
    std::shared_ptr<Object> attributeEditor() const;
    // The name of the host's default attribute editor class.
    static constexpr const char* HostAttributeEditor = "DXAttributeEditor";

protected:
    const MethodTable& methods() const override { return classMethods(); }
    /// The control's window class `name` for the application, registered on first use with
    /// the class style, the procedure and the window colour as background; answers the name.
    std::string applicationClass(const char* name, int classStyle, WindowProcedure procedure);
    /// Where the window is made in the parent's client area: the framed rectangle.
    virtual Rectangle creationRectangle(Window& parentWindow);
    // Sends WM_COMMAND(id, code) with this control's handle to the parent window.
    void notifyParent(int code);

private:
    Value m_value;
};

}  // namespace quorvel::host
