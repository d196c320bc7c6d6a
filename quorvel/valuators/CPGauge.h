#pragma once

#include <string>

#include "quorvel/valuators/CPValuator.h"

namespace quorvel {

namespace host {
class Pen;
}

/// A valuator that shows its value: the filled part in the pane's foreground colour, the
/// empty part in its background colour, and, unless switched off, the value as a percentage
/// of the range written over the middle. Gauges take no value from the mouse (a click only
/// gives them the focus) but follow the valuator keys while focused.
class CPGauge : public CPValuator {
public:
    CPGauge() = default;
    /// "CPGauge": the class's name as the host and the builder know it.
    std::string className() const override { return "CPGauge"; }
    /// The class's operations by name (its settings for the builder text), based on its
    /// superclass's table.
    static host::MethodTable& classMethods();

    void initialize() override;

    /// Whether the gauge writes the value's percentage over the fill.
    bool showPercentage() const { return m_showPercentage; }
    /// Writes the percentage over the fill (or not); repaints nothing.
    void showPercentage(bool show) { m_showPercentage = show; }

    /// The value's place in the range in percent, (value - min) / (max - min) * 100 rounded to
    /// the nearest integer with halves rounded up, within 0..100. A range of zero width answers
    /// 0, as `scaledValue` does.
    int percentage() const;
    /// The colour of the percentage text: black, unless the foreground or the background is
    /// black; then white, unless one of them is white; then the middle colour.
    host::Color percentageColor() const;
    /// Writes the percentage centred in `box`, clipped to `invalidRect` moved to the box and to
    /// `clip`, when `showPercentage` is true; the clip region is freed before it returns.
    void displayPercentageWithInRectClipRect(host::Pen& pen, const host::Rectangle& box,
                                             const host::Rectangle& clip);

    // --- Builder protocol ---------------------------------------------------------------------
    bool canShowPercentage() const override { return true; }
    /// The valuator's settings, then showPercentage.
    void copySpecificsTo(CPSubPane& other) const override;
    /// The valuator's lines, then "showPercentage: false" when the text is switched off.
    void storeSpecificsOnIndentString(std::ostream& stream,
                                      const std::string& indent) const override;

protected:
    /// The class's table of operations by name (`classMethods`).
    const host::MethodTable& methods() const override { return classMethods(); }
    /// The bars' frame: a black outline and a sunken border on `outer`. Answers the inner
    /// area the bar fills, `outer` inset by 2.
    host::Rectangle drawBarFrame(host::Pen& pen, const host::Rectangle& outer) const;

private:
    bool m_showPercentage = true;
};

}  // namespace quorvel
