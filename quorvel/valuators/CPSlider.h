#pragma once

#include <memory>
#include <string>
#include <utility>

#include "quorvel/valuators/CPValuator.h"

namespace quorvel {

namespace host {
class Bitmap;
class Pen;
}

/// A valuator the user sets with the mouse: a sunken track with a raised thumb that can be
/// dragged, clicked beside, or stepped towards the pointer with the right button held down;
/// the valuator keys work as well. This class holds what both orientations share (the thumb
/// bitmap and its position, drawing, focus mark, dragging and stepping); the subclasses give
/// the geometry: where the thumb stands for a value, which value a thumb position means, and
/// how the thumb looks.
///
/// Events: a drag fires `valueChanging` for every position the thumb reaches, then one
/// `valueChanged` and one more `valueChanging` when the button is released, even when the
/// final value equals the one before the drag. Clicks and right-button steps fire
/// `valueChanged` then `valueChanging` for each change.
class CPSlider : public CPValuator {
public:
    /// The thumb's size along the track, in pixels.
    static constexpr int ThumbSize = 21;

    CPSlider() = default;
    ~CPSlider() override;
    /// "CPSlider": the class's name as the host and the builder know it.
    std::string className() const override { return "CPSlider"; }
    /// The valuator's events and valueChanging, fired while the thumb is dragged.
    static EventNames supportedEvents();

    // --- Thumb -------------------------------------------------------------------------------
    /// The thumb's size along the track, in pixels (21).
    int thumbSize() const { return ThumbSize; }
    /// Where the thumb stands for the current value, relative to the pane.
    virtual host::Point thumbOrigin() const { return {2, 2}; }
    /// The value that a thumb with its top-left corner at `p` means; not clamped (the
    /// assignment that follows clamps it). A thumb that cannot move (no travel: the pane is
    /// no longer than the thumb) means no new value, so the current one is answered.
    int pointToValue(host::Point p) const;
    /// The thumb's extent for the pane's present size.
    virtual host::Point thumbExtent() const = 0;
    /// The pixels the thumb can move along the track: the track's length less the thumb's.
    virtual int travel() const = 0;
    /// The top-left corner of the thumb as last drawn (pane coordinates when the pane paints
    /// itself).
    host::Point thumbButtonOrigin() const { return m_thumbButtonOrigin; }
    /// The picture of the thumb, built by `reframe` for the pane's size and back colour;
    /// nullptr before.
    const std::shared_ptr<host::Bitmap>& thumbBitmap() const { return m_thumbBitmap; }
    /// The thumb as last drawn: at `thumbButtonOrigin` with the thumb bitmap's extent.
    host::Rectangle thumbRect() const;

    /// Builds the thumb bitmap for the pane's size and back colour, releasing the old one.
    void reframe() override;

    // --- Drawing and focus ---------------------------------------------------------------------
    /// Track (outline, sunken border, face), the thumb at `thumbOrigin`, and the focus mark
    /// when the pane has the focus.
    void displayWithInRect(host::Pen& pen, const host::Rectangle& box) override;
    /// The inverting focus mark inside the thumb (inset by 2); drawn again it is gone.
    void gettingFocus() override;
    void losingFocus() override;

    // --- Mouse ---------------------------------------------------------------------------
    /// On the thumb: drags it, then sets the value its final place means (the value it had
    /// when the thumb ends where it started: a click on the thumb changes nothing, though it
    /// still fires valueChanged and valueChanging once). Beside the thumb:
    /// sets the value that centres the thumb on the point. Either way the pane takes the
    /// focus; a slider too short for its thumb to move does nothing more.
    void button1Down(host::Point p) override;
    /// Steps the value towards the pointer while the right button is held: press and repeat
    /// (host::PressRepeater) with the pane as the part, so the steps pause while the pointer
    /// is off the pane.
    void button2Down(host::Point p) override;
    /// A double click of the right button acts as a press.
    void button2DoubleClick(host::Point p) override { button2Down(p); }
    /// One step of the right-button stepping, towards `p`.
    virtual void button2StillDown(host::Point p) = 0;
    /// Moves `bitmap`, placed at `origin`, with the mouse within `bounds` until the buttons are
    /// released (the pane's own thumb as it is at each step: a handler may rebuild it),
    /// painting only the parts it uncovers and firing `valueChanging` at each new
    /// position. Answers the bitmap's final top-left corner. The value is left absent, so that
    /// the assignment that follows always counts as a change.
    host::Point dragFormOriginConstrainedBy(const host::Bitmap& bitmap, host::Point origin,
                                            const host::Rectangle& bounds);

    // --- Colours and life ----------------------------------------------------------------------
    /// Rebuilds the thumb as well, so that its face takes the colour.
    void backColor(host::Color c) override;
    using CPValuator::backColor;
    /// Greys the track and the thumb face with ClrDarkgray, keeping the back colour for
    /// `enable`.
    void disable() override;
    void enable() override;
    /// Closes the window, then releases the thumb bitmap.
    void close() override;

protected:
    /// `pointToValue:` for a slider whose thumb can move.
    virtual int valueAtThumbPosition(host::Point p) const = 0;
    /// The thumb's picture is the subclass's: its outline, then the groove across its middle
    /// (a dark line from `grooveLine`'s first point to its second, and a light one beside it,
    /// one pixel further along the slider's axis, `grooveStep`).
    virtual void drawThumbOutline(host::Pen& pen, const host::Rectangle& box) const;
    /// The dark line of the thumb's groove, from its first point to its second, in `box`.
    virtual std::pair<host::Point, host::Point> grooveLine(const host::Rectangle& box) const = 0;
    /// The offset of the groove's light line from its dark one.
    virtual host::Point grooveStep() const = 0;
    /// The extent of the thumb bitmap when there is one, else the extent it would be built with.
    host::Point currentThumbExtent() const;

private:
    void releaseThumbBitmap();

    host::Point m_thumbButtonOrigin;
    std::shared_ptr<host::Bitmap> m_thumbBitmap;
};

}  // namespace quorvel
