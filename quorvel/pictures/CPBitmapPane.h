#pragma once

#include <memory>
#include <optional>
#include <string>

#include "quorvel/foundation/CPSubPane.h"

namespace quorvel::host {
class Bitmap;
}

namespace quorvel {

/// Shows one bitmap on its parent's background, at its own size in the top-left corner
/// (`fixedSize`, also when no placement is set) or stretched to fill the pane
/// (`stretchToFit`, the aspect ratio is not kept). A monochrome bitmap takes the pane's
/// colours. It takes no focus and no input: mouse hits fall through it.
class CPBitmapPane : public CPSubPane {
public:
    CPBitmapPane();
    /// "CPBitmapPane": the class's name as the host and the builder know it.
    std::string className() const override { return "CPBitmapPane"; }
    /// The class's operations by name (its settings for the builder text), based on its
    /// superclass's table.
    static host::MethodTable& classMethods();
    /// The base pane's events: a bitmap pane fires none of its own.
    static EventNames supportedEvents() { return CPSubPane::supportedEvents(); }

    /// The picture. Without one, the first paint takes the dictionary's first bitmap and keeps
    /// it. Setting it repaints the whole pane when the window exists.
    const std::shared_ptr<host::Bitmap>& contents() const { return m_contents; }
    /// Sets the picture; repaints the whole pane when the window exists.
    void contents(std::shared_ptr<host::Bitmap> picture);
    /// The placement, "fixedSize" or "stretchToFit", or absent. No repaint.
    host::Value cpStyle() const override;
    /// Sets the placement ("fixedSize", "stretchToFit" or absent); no repaint.
    void cpStyle(std::optional<std::string> placement) { m_cpStyle = std::move(placement); }
    /// Style `fixedSize`: the picture at its own size in the top-left corner.
    void fixedSize() { cpStyle("fixedSize"); }
    /// Style `stretchToFit`: the picture stretched over the whole pane.
    void stretchToFit() { cpStyle("stretchToFit"); }
    /// Whether the placement is `stretchToFit`.
    bool isStretched() const { return m_cpStyle == "stretchToFit"; }

    void displayWithInRect(host::Pen& pen, const host::Rectangle& r) override;
    /// The bitmap's extent, or 50 by 50 without one.
    host::Point suggestedSize() const override;
    /// True exactly for a monochrome bitmap: only then do the pane's colours show.
    bool usesColor() const override;

    /// HTTRANSPARENT: clicks pass through the picture to the panes beneath it.
    host::Value wmNchittestWith(host::WParam w, host::LParam l) override;
    /// Absent: the window's default background erase runs.
    host::Value wmErasebkgndWith(host::WParam w, host::LParam l) override;

    /// Builder protocol: the picture and the placement are copied; only the picture is
    /// written, and only when it has a name in CPBitmapDict.
    std::optional<std::string> attributeEditorName() const override { return "DXBitmapPicker"; }
    Names styles() const override { return {"fixedSize", "stretchToFit"}; }
    Names mutationTypes() const override;
    Names mutationExceptions() const override;
    void copySpecificsTo(CPSubPane& other) const override;
    void storeSpecificsOnIndentString(std::ostream& stream, const std::string& indent) const override;
    bool isATabStop() const override { return false; }
    bool generateTabStopsAndGroups() const override { return false; }
    bool usesFocus() const override { return false; }
    bool usesFont() const override { return false; }
    bool usesMenu() const override { return false; }
    bool usesTitle() const override { return false; }

protected:
    /// The class's table of operations by name (`classMethods`).
    const host::MethodTable& methods() const override { return classMethods(); }

private:
    std::shared_ptr<host::Bitmap> m_contents;
    std::optional<std::string> m_cpStyle;
};

}  // namespace quorvel
