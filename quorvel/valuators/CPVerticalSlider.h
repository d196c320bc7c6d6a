#pragma once

#include <string>
#include <utility>

#include "quorvel/valuators/CPSlider.h"

namespace quorvel {

/// A slider with the minimum at the bottom and the maximum at the top; its thumb is as wide
/// as the track and carries a horizontal groove.
class CPVerticalSlider : public CPSlider {
public:
    /// "CPVerticalSlider": the class's name as the host and the builder know it.
    std::string className() const override { return "CPVerticalSlider"; }

    /// (2, height - 2 - d - thumb height) with d = ((value - min) * travel) // (max - min), so
    /// the maximum puts the thumb at the top. When max = min, d is 2: the thumb stands 2
    /// pixels above its lowest place (or at the top of a track too short for that).
    host::Point thumbOrigin() const override;
    /// The pane's width less 4 wide, 21 high.
    host::Point thumbExtent() const override;
    /// The pane's height less 4 less the thumb's height.
    int travel() const override;
    /// Above the thumb steps up, below it steps down.
    void button2StillDown(host::Point p) override;

    Names mutationRotationList() const override;
    host::Point minSize() const override { return {7, ThumbSize + 4}; }
    host::Point suggestedSize() const override { return {20, 100}; }

protected:
    /// Higher positions mean larger values: max - (t - min) with
    /// t = ((p y - 2) * (max - min)) // travel + min.
    int valueAtThumbPosition(host::Point p) const override;
    /// The groove across the thumb's middle: a horizontal line.
    std::pair<host::Point, host::Point> grooveLine(const host::Rectangle& box) const override;
    /// The light line of the groove lies one pixel below the dark one.
    host::Point grooveStep() const override { return {0, 1}; }
};

}  // namespace quorvel
