#pragma once

#include <optional>
#include <string>

#include "quorvel/foundation/CPSubPane.h"

namespace quorvel {

/// A decorative pane: a sunken (`in`) or raised (`out`) 3-D border, or a group frame
/// (`outline`) with a title on its top edge, drawn around other panes. It takes no input:
/// mouse hits fall through it to the windows beneath (WM_NCHITTEST answers HTTRANSPARENT),
/// it stays behind its siblings, and the dialog manager treats it as static text.
///
/// The library's 3-D convention: depth 2 for frames, buttons and value-set cells, depth 1 for
/// gauge wells, slider parts and spin-editor boxes; a button is drawn `out` when released and
/// `in` while pressed.
class CP3DFrame : public CPSubPane {
public:
    CP3DFrame();
    /// "CP3DFrame": the class's name as the host and the builder know it.
    std::string className() const override { return "CP3DFrame"; }
    /// The class's operations by name (its settings for the builder text), based on its
    /// superclass's table.
    static host::MethodTable& classMethods();
    /// The base pane's events: a frame fires none of its own.
    static EventNames supportedEvents() { return CPSubPane::supportedEvents(); }

    /// The title, shown only in the `outline` look. Setting it repaints the title strip (the
    /// font's height + 10 pixels at the top) when the window exists.
    const std::optional<std::string>& contents() const { return m_contents; }
    /// Sets the title; repaints the title strip (the font's height + 10 pixels at the top) when
    /// the window exists.
    void contents(std::optional<std::string> title);
    /// The look: "outline" (the default), "in" or "out". A change on screen repaints the
    /// frame's area (see `repaintLook`).
    const std::string& style3D() const { return m_style3D; }
    /// Sets the look; a change repaints the frame's area when the window exists.
    void style3D(std::string look);
    /// Style `in`: a sunken frame.
    void in() { style3D("in"); }
    /// Style `out`: a raised frame.
    void out() { style3D("out"); }
    /// Style `outline`: an etched outline with the title.
    void outline() { style3D("outline"); }
    host::Value cpStyle() const override { return host::Value::name(m_style3D); }
    /// When exactly true, the `in` and `out` looks add a plain outline in the foreground
    /// colour. A change on screen repaints as `style3D:` does.
    const std::optional<bool>& drawBorder() const { return m_drawBorder; }
    /// Sets the plain outline of the `in` and `out` looks; a change repaints as `style3D:`
    /// does.
    void drawBorder(std::optional<bool> on);

    void displayWithInRect(host::Pen& pen, const host::Rectangle& r) override;

    /// HTTRANSPARENT: clicks pass through the frame to the panes beneath it.
    host::Value wmNchittestWith(host::WParam w, host::LParam l) override;
    host::Value wmGetdlgcodeWith(host::WParam w, host::LParam l) override;
    /// Copies the title into the caller's buffer (see TextBuffer).
    host::Value wmGettextWith(host::WParam size, host::LParam address);

    /// Builder protocol: only the look is copied; the title and the border flag stay.
    Names mutationTypes() const override;
    Names styles() const override;
    void copySpecificsTo(CPSubPane& other) const override;
    bool usesTitle() const override { return m_style3D == "outline"; }
    bool usesFocus() const override { return true; }
    bool usesMenu() const override { return false; }
    bool staysToBack() const override { return true; }
    bool generateTabStopsAndGroups() const override { return true; }

protected:
    /// The class's table of operations by name (`classMethods`).
    const host::MethodTable& methods() const override { return classMethods(); }

private:
    bool hasTitle() const { return m_contents && !m_contents->empty(); }
    /// The frame does not paint its inside, and the outline look fills a title strip that the
    /// others leave alone: so a new look on screen repaints the frame's whole area in its
    /// parent, which brings back the parent's background and the panes within.
    void repaintLook();
    void displayRaisedOrSunken(host::Pen& pen, const host::Rectangle& frame);
    void displayGroupFrame(host::Pen& pen, const host::Rectangle& frame);

    std::string m_style3D = "outline";
    std::optional<std::string> m_contents;
    std::optional<bool> m_drawBorder;
};

}  // namespace quorvel
