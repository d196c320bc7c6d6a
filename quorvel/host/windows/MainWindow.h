#pragma once

#include <memory>
#include <string>

#include "quorvel/host/objects/Rectangle.h"
#include "quorvel/host/windows/Window.h"

namespace quorvel::host {

class Surface;

/// A top-level window holding panes: a dialog in the dialog manager's sense. Tab, Shift+Tab
/// and the arrows move the focus among its children (see DialogManager), Return presses the
/// focused push button or the default push button (`defaultPushButton:`, else IDOK) and
/// Escape presses IDCANCEL. Its surface holds the pixels of the whole window and its
/// children, and can be written as PNG.
class MainWindow : public Window {
public:
    MainWindow();
    /// The class's name as the host knows it.
    std::string className() const override { return "MainWindow"; }
    /// MainWindow's operations by name.
    static MethodTable& classMethods();

    /// The window's title.
    const std::string& label() const { return m_label; }
    /// Sets the window's title (the native window's text while it is open).
    void label(const std::string& text);
    /// The window's rectangle on the screen (its surface has this extent).
    const Rectangle& frame() const { return m_frame; }
    /// Sets the window's rectangle on the screen; an open window moves and resizes.
    void frame(const Rectangle& r);

    int defaultStyle() const override { return WS_POPUP | WS_VISIBLE; }
    std::string initialText() const override { return m_label; }
    /// Builds the window on the screen, opens the children, validates, shows it and makes it
    /// the active window.
    void open() override;

    /// The button that Return presses when the focus is not on a push button.
    void defaultPushButton(Window* button);
    /// The default push button, or nullptr when none is set or it has closed.
    Window* defaultPushButton() const;
    /// Whether the dialog manager handles this window's keys (true by default).
    bool isDialog() const { return m_isDialog; }
    /// Switches the dialog manager's handling of the window's keys on or off.
    void isDialog(bool on) { m_isDialog = on; }
    bool handlesDialogKeys() const override { return m_isDialog; }
    MainWindow* asMainWindow() override { return this; }

    /// The pixels of the window; nullptr while it is not open.
    Surface* surface() const;
    /// Paints what is pending, then writes the surface as PNG.
    void writePng(const std::string& path);

    /// DM_GETDEFID: the default button's identifier with DC_HASDEFID, else absent.
    Value defIdWith(WParam w, LParam l);

protected:
    /// The class's table of operations by name.
    const MethodTable& methods() const override { return classMethods(); }

private:
    std::string m_label;
    Rectangle m_frame{0, 0, 320, 240};
    std::weak_ptr<Object> m_defaultButton;
    Window* m_defaultButtonRaw = nullptr;
    WindowHandle m_defaultButtonHandle = NullHandle;
    bool m_isDialog = true;
};

}  // namespace quorvel::host
