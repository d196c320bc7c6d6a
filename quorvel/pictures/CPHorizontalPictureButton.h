#pragma once

#include "quorvel/pictures/CPBitmapToggle.h"

namespace quorvel {

/// A toggle drawn like a check box: a small state picture at the left (the system check-box
/// pictures by default), the title to its right, on its parent's background. Held down, the
/// picture is shown inverted; a completed click flips the value and redraws the picture.
class CPHorizontalPictureButton : public CPBitmapToggle {
public:
    CPHorizontalPictureButton();
    /// "CPHorizontalPictureButton": the class's name as the host and the builder know it.
    std::string className() const override { return "CPHorizontalPictureButton"; }
    /// The class's operations by name (its settings for the builder text), based on its
    /// superclass's table.
    static host::MethodTable& classMethods();

    /// System colour 5 (COLOR_WINDOW): at this colour the button takes its parent's.
    host::Color defaultBackColor() const override;

    /// A member kept for the builder's sake; no operation of the library reads or writes it.
    const host::Value& pictureHit() const { return m_pictureHit; }
    /// A member kept for the builder's sake; no operation of the library reads or writes it.
    const host::Value& onPictureHit() const { return m_onPictureHit; }
    /// Whether the picture is shown inverted as pressed (from the first `highlight` of a press
    /// until `unHighlight`).
    bool highlighted() const { return m_highlighted; }
    /// The width of `picture`, 0 without one.
    int pictureWidth() const;

    /// Draws the state picture (`onPicture` when selected, else `picture`) at the left edge of
    /// r, centred down; nothing when `picture` is absent.
    void displayPictureInRect(host::Pen& pen, const host::Rectangle& r);
    void displayWithInRectClipRect(host::Pen& pen, const host::Rectangle& r,
                                   const host::Rectangle& clip) override;
    /// Around the title as drawn, or around the whole pane when there is no title.
    void drawFocusRect() override;
    /// Inverts the picture (once, however often it is called) until `unHighlight`.
    void highlight() override;
    void unHighlight() override;

    void releaseButton() override;
    void selection(bool on) override;
    /// Whether the button is on.
    using CPBitmapToggle::selection;
    host::Point suggestedSize() const override;
    host::Value wmGetdlgcodeWith(host::WParam w, host::LParam l) override;

    /// It keeps its own pictures when the builder turns another pane into this one.
    void mutateSpecificsFrom(host::Object& other) override;
    Names styles() const override { return {"defaultStyle"}; }

protected:
    /// The class's table of operations by name (`classMethods`).
    const host::MethodTable& methods() const override { return classMethods(); }
    /// Redraws the state picture at once on the pane.
    void redrawPicture();

private:
    /// Where the title starts, in pane coordinates.
    host::Point titleOrigin() const;

    host::Value m_pictureHit;
    host::Value m_onPictureHit;
    bool m_highlighted = false;
};

}  // namespace quorvel
