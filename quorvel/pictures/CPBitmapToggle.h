#pragma once

#include "quorvel/pictures/CPBitmapButton.h"

namespace quorvel {

/// A bitmap button that stays in or out: every completed click (mouse, space bar,
/// WM_USER + 99) flips its value and fires `clicked`. Selected, it shows its on-picture, or
/// without one its face inverted. Setting the value by program fires nothing.
class CPBitmapToggle : public CPBitmapButton {
public:
    CPBitmapToggle();
    /// "CPBitmapToggle": the class's name as the host and the builder know it.
    std::string className() const override { return "CPBitmapToggle"; }
    /// The class's operations by name (its settings for the builder text), based on its
    /// superclass's table.
    static host::MethodTable& classMethods();

    /// Whether the toggle is on.
    bool value() const { return m_value; }
    /// Whether the toggle is on (as `value`).
    bool selection() const { return m_value; }
    /// Stores the value and repaints at once when the window exists; no event.
    virtual void selection(bool on);

    void releaseButton() override;
    /// Only the border changes while the toggle is held; the face keeps its picture.
    void highlight() override;
    void unHighlight() override;

    void displayWithInRectClipRect(host::Pen& pen, const host::Rectangle& r,
                                   const host::Rectangle& clip) override;

protected:
    /// The class's table of operations by name (`classMethods`).
    const host::MethodTable& methods() const override { return classMethods(); }
    std::shared_ptr<host::Bitmap> shownPicture() const override;
    /// Stores the value without repainting.
    void value(bool on) { m_value = on; }
    /// The window exists and the pane has its graphics tool.
    bool canDrawNow() const;

private:
    bool m_value = false;
};

}  // namespace quorvel
