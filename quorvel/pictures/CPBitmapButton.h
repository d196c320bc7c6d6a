#pragma once

#include <memory>
#include <optional>
#include <string>

#include "quorvel/foundation/CPSubPane.h"

namespace quorvel::host {
class Bitmap;
}

namespace quorvel {

/// A push button on a raised 3-D face showing a picture, a title, or a picture above a title.
/// It may show a second picture (`onBitmap`) while held down, may be the dialog's default or
/// cancel button, and fires `clicked` when a press is completed: by the mouse released over
/// the button, by the space bar (pressed on key-down, released on the next key-up), by a
/// WM_USER + 99 message, or by a control notification with code 0 (BN_CLICKED, which the
/// dialog manager sends for Return and Escape).
class CPBitmapButton : public CPSubPane {
public:
    /// The gap in pixels between the picture and the title.
    static constexpr int Space = 5;

    CPBitmapButton();
    /// "CPBitmapButton": the class's name as the host and the builder know it.
    std::string className() const override { return "CPBitmapButton"; }
    /// The class's operations by name (its settings for the builder text), based on its
    /// superclass's table.
    static host::MethodTable& classMethods();
    /// The base pane's events and `clicked`.
    static EventNames supportedEvents();

    /// The gap in pixels between the picture and the title (`Space`).
    int space() const { return Space; }
    /// The host's button font.
    std::shared_ptr<host::Font> defaultFont() const override;

    // --- Contents and look (no repaint) ----------------------------------------------------
    /// The title, absent when there is none.
    const std::optional<std::string>& title() const { return m_title; }
    /// The picture on the face, nullptr when there is none.
    const std::shared_ptr<host::Bitmap>& picture() const { return m_picture; }
    /// The picture shown while the button is held down, nullptr when there is none.
    const std::shared_ptr<host::Bitmap>& onPicture() const { return m_onPicture; }
    /// Whether the button is held down now.
    bool pressed() const { return m_pressed; }
    /// The title; the empty text is kept as no title.
    const std::optional<std::string>& contents() const { return m_title; }
    /// Sets the title (the empty text means no title); repaints nothing.
    void contents(const std::optional<std::string>& title);
    /// The picture on the face (as `picture`).
    const std::shared_ptr<host::Bitmap>& bitmap() const { return m_picture; }
    /// Sets the picture on the face; repaints nothing.
    void bitmap(std::shared_ptr<host::Bitmap> picture) { m_picture = std::move(picture); }
    /// The picture shown while the button is held down.
    const std::shared_ptr<host::Bitmap>& onBitmap() const { return m_onPicture; }
    /// Sets the picture shown while held down; repaints nothing.
    void onBitmap(std::shared_ptr<host::Bitmap> picture) { m_onPicture = std::move(picture); }
    /// The dialog's OK (Return) or Cancel (Escape) button; kept as the `cpStyle` property.
    void defaultPushButton();
    /// Makes the button the dialog's Cancel button: Escape presses it (IDCANCEL, kept as the
    /// `cpStyle` property).
    void cancelPushButton();
    /// Registers a default push button with its main window, then the base's validate.
    void validate() override;
    host::Point suggestedSize() const override;

    // --- Pressing ----------------------------------------------------------------------------
    /// Enters the held-down state and shows the held-down look; no event.
    void press();
    /// Leaves the held-down state and fires `clicked`.
    virtual void releaseButton();
    /// A whole press at once: `press`, then `releaseButton`, which fires `clicked`.
    void click();
    /// The held-down look: a sunken border, and the on-picture on the face while it repaints.
    virtual void highlight();
    /// The released look: a raised border.
    virtual void unHighlight();

    // --- Input -------------------------------------------------------------------------------
    /// Tracks the mouse while the button is held: leaving the button shows the released look,
    /// coming back the held-down look; `clicked` fires only when released over the button.
    void button1Down(host::Point p) override;
    host::Value characterInput(char32_t c) override;
    /// The space bar pressed on the button starts a press (completed at the next key-up); then
    /// the base's key handling.
    host::Value wmKeydownWith(host::WParam w, host::LParam l) override;
    /// Any key-up completes a press that is under way (after the key message is answered),
    /// except a press that the mouse still holds.
    host::Value wmKeyupWith(host::WParam w, host::LParam l);
    /// A complete click.
    host::Value wmUser99With(host::WParam w, host::LParam l);
    /// Code 0 (BN_CLICKED) fires `clicked` without any change of the look.
    void asyncControlEvent(int code) override;
    host::Value wmGetdlgcodeWith(host::WParam w, host::LParam l) override;
    /// WM_GETTEXT: copies the title into the caller's buffer (see TextBuffer) and answers its
    /// length.
    host::Value wmGettextWith(host::WParam size, host::LParam address);

    // --- Focus ---------------------------------------------------------------------------
    void gettingFocus() override;
    void losingFocus() override;
    using CPSubPane::drawFocusRect;
    /// The inverting focus frame around the content: the title, else the picture, else the
    /// face inset by 3 (the frame is drawn one pixel outside that box, within the face).
    virtual void drawFocusRect();

    // --- Drawing -------------------------------------------------------------------------
    void displayWithInRectClipRect(host::Pen& pen, const host::Rectangle& r,
                                   const host::Rectangle& clip) override;
    /// Draws the title at the point with the pen in the pane's font, with '&' mnemonics (the
    /// letter after the marker underlined, "&&" an ampersand).
    void drawTitleAtWith(const std::string& text, host::Point at, host::Pen& pen);

    // --- Builder protocol ----------------------------------------------------------------------
    std::optional<std::string> attributeEditorName() const override { return "DX2BitmapPicker"; }
    Names styles() const override;
    Names mutationTypes() const override;
    Names mutationExceptions() const override;
    /// Takes the other pane's `bitmap` and `onBitmap` when it answers them.
    void mutateSpecificsFrom(host::Object& other) override;
    /// The pictures and the `cpStyle` property (an absent style included).
    void copySpecificsTo(CPSubPane& other) const override;
    /// `bitmap:` and `onBitmap:` for pictures that have a name in CPBitmapDict.
    void storeSpecificsOnIndentString(std::ostream& stream, const std::string& indent) const override;
    bool changesSize() const override { return true; }
    bool isGroupable() const override { return true; }
    bool usesTitle() const override { return true; }

protected:
    /// The class's table of operations by name (`classMethods`).
    const host::MethodTable& methods() const override { return classMethods(); }

    /// The picture on the face now: the on-picture while `highlight` repaints the face, else
    /// `picture`. Toggles show their on-picture while selected.
    virtual std::shared_ptr<host::Bitmap> shownPicture() const;
    /// The title's extent as drawn: its width without the mnemonic marker, the font's height.
    host::Point titleExtent() const;
    /// Sunken ("in") or raised ("out") border on the pane, drawn at once.
    void drawButtonBorder(const std::string& style);
    /// Sets the held-down state without any drawing.
    void pressed(bool on) { m_pressed = on; }

private:
    /// Where the content goes, in pane coordinates.
    struct ContentLayout {
        std::optional<host::Point> pictureAt;
        std::optional<host::Rectangle> titleBox;
    };
    ContentLayout contentLayout(const std::shared_ptr<host::Bitmap>& shown) const;
    /// Follows the mouse until the buttons are up, showing the held-down look while the
    /// pointer is over the button; answers whether it was released there.
    bool trackPress();
    host::Rectangle face() const;

    std::optional<std::string> m_title;
    std::shared_ptr<host::Bitmap> m_picture;
    std::shared_ptr<host::Bitmap> m_onPicture;
    bool m_pressed = false;
    bool m_showingOnPicture = false;
    /// True while button1Down tracks the mouse: key-ups do not complete that press.
    bool m_trackingMouse = false;
};

}  // namespace quorvel
