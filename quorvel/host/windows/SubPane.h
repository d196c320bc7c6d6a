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
    /// An operation that answers the pane's rectangle for the parent's rectangle.
    using FramingBlock = std::function<Rectangle(const Rectangle& parentRectangle)>;
    /// How a pane is placed: not at all (it fills its parent), a fixed rectangle in the
    /// parent's client coordinates, or an operation of the parent's rectangle.
    using Framing = std::variant<std::monostate, Rectangle, FramingBlock>;

    /// The class's name as the host knows it.
    std::string className() const override { return "SubPane"; }
    /// SubPane's operations by name.
    static MethodTable& classMethods();

    /// How the pane is placed in its parent.
    const Framing& framingBlock() const { return m_framingBlock; }
    /// Sets how the pane is placed; it takes effect when the pane is opened or its parent is
    /// resized.
    void framingBlock(Framing framing) { m_framingBlock = std::move(framing); }
    /// The scroll offset of the pane's content: the content point shown at the top-left corner.
    Point topCorner() const { return m_topCorner; }
    /// Sets the scroll offset without scrolling any pixels.
    void topCorner(Point p) { m_topCorner = p; }
    /// The pane's menu, absent when it has none.
    const Value& menu() const { return m_menu; }
    /// Sets the pane's menu.
    void menu(Value menu) { m_menu = std::move(menu); }
    /// The pane's pop-up menu, absent when it has none.
    const Value& popup() const { return m_popup; }
    /// Sets the pane's pop-up menu.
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
    /// Frames the pane again with the parent's old extent given to the framing.
    void resize(const Rectangle& parentRectangle, Point oldExtent);
    void parentResized(const Rectangle& parentRectangle, Point oldExtent) override {
        resize(parentRectangle, oldExtent);
    }

protected:
    /// The class's table of operations by name.
    const MethodTable& methods() const override { return classMethods(); }

private:
    Framing m_framingBlock;
    Point m_topCorner;
    Value m_menu;
    Value m_popup;
};

}  // namespace quorvel::host
