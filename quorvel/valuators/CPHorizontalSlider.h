#pragma once

#include <string>
#include <utility>

#include "quorvel/valuators/CPSlider.h"

namespace quorvel {

/// A slider with the minimum at the left and the maximum at the right; its thumb is as high
/// as the track and carries a vertical groove.
class CPHorizontalSlider : public CPSlider {
public:
    /// "CPHorizontalSlider": the class's name as the host and the builder know it.
    std::string className() const override { return "CPHorizontalSlider"; }

    /// (2 + ((value - min) * travel) // (max - min), 2); (2, 2) when max = min.
    host::Point thumbOrigin() const override;
    /// 21 wide, the pane's height less 4 high.
    host::Point thumbExtent() const override;
    /// The pane's width less 4 less the thumb's width.
    int travel() const override;
    /// Left of the thumb steps down, right of it steps up.
    void button2StillDown(host::Point p) override;

    Names mutationRotationList() const override;
    host::Point minSize() const override { return {ThumbSize + 4, 7}; }
    host::Point suggestedSize() const override { return {100, 20}; }

protected:
    /// ((p x - 2) * (max - min)) // travel + min.
    int valueAtThumbPosition(host::Point p) const override;
    /// In the middle colour.
    void drawThumbOutline(host::Pen& pen, const host::Rectangle& box) const override;
    /// The groove across the thumb's middle: a vertical line.
    std::pair<host::Point, host::Point> grooveLine(const host::Rectangle& box) const override;
    /// The light line of the groove lies one pixel to the right of the dark one.
    host::Point grooveStep() const override { return {1, 0}; }
};

}  // namespace quorvel
