#pragma once

#include <string>

#include "quorvel/valuators/CPGauge.h"

namespace quorvel {

/// A sunken bar that fills from the left to the right as the value grows.
class CPHorizontalBarGauge : public CPGauge {
public:
    /// "CPHorizontalBarGauge": the class's name as the host and the builder know it.
    std::string className() const override { return "CPHorizontalBarGauge"; }

    /// Outline and sunken border on the box, the filled part (foreground) at the left of the
    /// inner area, the empty part (background) to its right, then the percentage.
    void displayWithInRectClipRect(host::Pen& pen, const host::Rectangle& box,
                                   const host::Rectangle& clip) override;

    Names mutationRotationList() const override;
    host::Point suggestedSize() const override { return {100, 20}; }
};

}  // namespace quorvel
