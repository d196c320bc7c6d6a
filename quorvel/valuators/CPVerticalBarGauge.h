#pragma once

#include <string>

#include "quorvel/valuators/CPGauge.h"

namespace quorvel {

/// A sunken bar that fills upwards from the bottom as the value grows.
class CPVerticalBarGauge : public CPGauge {
public:
    /// "CPVerticalBarGauge": the class's name as the host and the builder know it.
    std::string className() const override { return "CPVerticalBarGauge"; }

    /// Outline and sunken border on the box, the filled part (foreground) at the bottom of the
    /// inner area, the empty part (background) above it, then the percentage.
    void displayWithInRectClipRect(host::Pen& pen, const host::Rectangle& box,
                                   const host::Rectangle& clip) override;

    Names mutationRotationList() const override;
    host::Point suggestedSize() const override { return {20, 100}; }
};

}  // namespace quorvel
