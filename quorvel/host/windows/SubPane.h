#pragma once

#include <functional>
#include <variant>

#include "quorvel/host/windows/Window.h"

namespace quorvel::host {

/// A child window placed in its parent by a framing: a fixed rectangle, an operation of the
/// parent's rectangle, or nothing (the pane fills its parent). It scrolls its content by
/// `topCorner` and may have a menu and a pop-up menu.
///
/// `open` builds the window in the parent (`buildWindow:`); the parent must be open. When the
/// parent's size changes the host frames the pane again (`resize:`).
class SubPane : public Window {
public:
    using FramingBlock = std::function<Rectangle(const Rectangle& parentRectangle)>;
    using Framing = std::variant<std::monostate, Rectangle, FramingBlock>;

    std::string className() const override { return "SubPane"; }
    static MethodTable& classMethods();

    const Framing& framingBlock() const { return m_framingBlock; }
    void framingBlock(Framing framing) { m_framingBlock = std::move(framing); }
    Point topCorner() const { return m_topCorner; }
    void topCorner(Point p) { m_topCorner = p; }
    const Value& menu() const { return m_menu; }
    void menu(Value menu) { m_menu = std::move(menu); }
    const Value& popup() const { return m_popup; }
    void popup(Value popup) { m_popup = std::move(popup); }
    /// Drops the pop-up menu.
    void destroyPopup() { m_popup = Value(); }
    /// The host calls it when the pane's window stops being the active one.
    virtual void deactivate() {}

    /// Opens the pane in its parent: `buildWindow:` with the parent. HostError when the pane
    /// has no parent or the parent is not open.
    void open() override;
    /// Creates the window in `parent` at the framed rectangle with `winClass`, `style` and
    /// `initialText`, then makes the tool, sets `rectangle`, opens the children and calls
    /// `validate`. Answers this pane, or nullptr when the window cannot be made.
    virtual Window* buildWindow(Window* parent);
    /// The pane's rectangle in the parent's client coordinates for the parent's rectangle:
    /// a fixed rectangle as it is, an operation's answer, or the parent's whole rectangle.
    virtual Rectangle calcRectFromFramingBlockOldExtent(const Rectangle& parentRectangle,
                                                        Point oldExtent);
    /// Frames the pane again in `parentRectangle` (the parent's old extent given to the
    /// framing) and moves its window there.
    void resize(const Rectangle& parentRectangle);
    void resize(const Rectangle& parentRectangle, Point oldExtent);
    void parentResized(const Rectangle& parentRectangle, Point oldExtent) override {
        resize(parentRectangle, oldExtent);
    }

protected:
    const MethodTable& methods() const override { return classMethods(); }

private:
    Framing m_framingBlock;
    Point m_topCorner;
    Value m_menu;
    Value m_popup;
};

}  // namespace quorvel::host
