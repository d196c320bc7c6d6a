#pragma once

#include <string>

#include "quorvel/valuators/CPGauge.h"

namespace quorvel {

/// An ellipse filling the pane, with a pie sector for the value: the sector starts at the
/// bottom (270 degrees) and sweeps counter-clockwise through (value - min) / (max - min) of the
/// full turn. The picture is composed off screen and copied in one step, so it never flickers.
class CPCircularGauge : public CPGauge {
public:
    /// "CPCircularGauge": the class's name as the host and the builder know it.
    std::string className() const override { return "CPCircularGauge"; }

    /// The window background colour (system colour 5).
    host::Color defaultBackColor() const override;
    /// The whole pane: the pie reaches its edges.
    host::Rectangle invalidRect() const override { return rect(); }

    /// Composes the filled sector, the empty remainder, the black outline and the percentage
    /// in a bitmap of the pane's extent, copies it to the box's top-left corner and releases
    /// the bitmap.
    void displayWithInRectClipRect(host::Pen& pen, const host::Rectangle& box,
                                   const host::Rectangle& clip) override;

    /// The filled angle in whole degrees, 0 to 360.
    int filledAngle() const { return scaledValue(FullTurn); }

    /// Where the fill starts, in degrees counter-clockwise from three o'clock: 270 is the
    /// bottom.
    static constexpr int StartAngle = 270;
    /// The degrees of a full gauge.
    static constexpr int FullTurn = 360;
};

}  // namespace quorvel
