#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "quorvel/foundation/CPSubPane.h"

namespace quorvel {

/// The pane for an integer value kept between a minimum and a maximum: the value, its
/// clamping, the change events, the keyboard stepping and the builder support that the gauges
/// and the sliders share.
///
/// Any of value, min and max may be absent (a bound set to absent, or the value while a
/// slider is dragged). An absent bound imposes no limit when a value is clamped; the readers
/// `value`, `min` and `max` store and answer the default (3, 1, 10) when they find their
/// member absent.
///
/// Setting a value by program (`value:`, `contents:`) fires nothing; every change made by the
/// user goes through `internalValue:`, which fires `valueChanged` and then `valueChanging`
/// when the value really changed.
class CPValuator : public CPSubPane {
public:
    /// The value of a new valuator.
    static constexpr int DefaultValue = 3;
    /// The minimum of a new valuator.
    static constexpr int DefaultMin = 1;
    /// The maximum of a new valuator.
    static constexpr int DefaultMax = 10;

    CPValuator() = default;
    /// "CPValuator": the class's name as the host and the builder know it.
    std::string className() const override { return "CPValuator"; }
    /// The class's operations by name (its settings for the builder text), based on its
    /// superclass's table.
    static host::MethodTable& classMethods();
    /// The base pane's events and valueChanged.
    static EventNames supportedEvents();

    /// Sets every default again (the builder re-runs it before taking over another pane's
    /// settings).
    virtual void initialize();

    // --- Value and bounds ------------------------------------------------------------------
    /// The value; a valuator whose value is absent stores and answers `DefaultValue`.
    int value() const;
    /// The minimum; an absent minimum is stored and answered as `DefaultMin`.
    int min() const;
    /// The maximum; an absent maximum is stored and answered as `DefaultMax`.
    int max() const;
    /// The clamped assignment: answers whether the stored value changed. When it did and the
    /// pane's window exists, `invalidRect` is repainted. Fires nothing.
    bool value(std::optional<int> v);
    /// `value:`, then `valueChanged` and `valueChanging` when the value changed.
    void internalValue(std::optional<int> v);
    /// Store the bound, then clamp the value into the new range through `internalValue:`.
    void min(std::optional<int> bound);
    /// Stores the bound, then clamps the value into the new range through `internalValue:`.
    void max(std::optional<int> bound);
    /// The value clamped to the present bounds, the minimum first and the maximum last (so
    /// with min > max every value becomes max). Absent stays absent.
    std::optional<int> bounded(std::optional<int> v) const;
    /// One step up or down; at the ends of the integers the value stays put rather than
    /// wrapping round to the other end.
    void increment() { internalValue(saturated(std::int64_t(value()) + 1)); }
    /// One step down; at the smallest integer the value stays put.
    void decrement() { internalValue(saturated(std::int64_t(value()) - 1)); }
    /// The value (`value`).
    int contents() const { return value(); }
    /// Sets the value as `value:` does and answers whether it changed; fires nothing.
    bool contents(std::optional<int> v) { return value(v); }

    /// The value's place in the range scaled to 0..extent: ((value - min) * extent) // (max -
    /// min), kept within 0..extent. A range of zero width (max = min) answers 0: the value is
    /// then at the minimum as much as at the maximum, and the pane shows the empty end.
    int scaledValue(int extent) const;
    /// The other way: the value an offset within 0..extent means, (offset * (max - min)) //
    /// extent + min, not clamped to the bounds but kept within the integers (an offset before
    /// the track's start on a range that begins near the smallest integer must not wrap round
    /// to a large value). A track of no length (extent 0 or less) has no offsets to read: every
    /// offset then means the minimum, the end where `scaledValue` puts any value.
    int valueAtOffset(int offset, int extent) const;
    /// A wide intermediate result kept within the integers.
    static int saturated(std::int64_t v);

    /// The area repainted when the value changes: `rect` inset by 2.
    virtual host::Rectangle invalidRect() const;

    // --- Keys ----------------------------------------------------------------------------
    /// Up and Right step up, Down and Left step down; Home sets the minimum, End the
    /// maximum; each is taken even when the value cannot move. Tab is the base's; other keys
    /// are ignored.
    host::Value paneKeyInputWithKeys(int virtualKey, int keys) override;

    // --- Builder protocol ---------------------------------------------------------------------
    std::optional<std::string> attributeEditorName() const override;
    Names mutationTypes() const override;
    Names mutationExceptions() const override;
    bool usesFont() const override { return false; }
    /// Sets the other valuator's min, max and value from this one's, in that order.
    void copySpecificsTo(CPSubPane& other) const override;
    /// Defaults again, then min and max from the other pane's `min`/`max` (or
    /// `minimum`/`maximum`), then its `value` (or the new minimum).
    void mutateSpecificsFrom(host::Object& other) override;
    /// min:, max: and contents: where they differ from the defaults.
    void storeSpecificsOnIndentString(std::ostream& stream,
                                      const std::string& indent) const override;

protected:
    /// The class's table of operations by name (`classMethods`).
    const host::MethodTable& methods() const override { return classMethods(); }
    /// Stores the value as it is: no clamping, no repaint, no event (a slider's drag keeps the
    /// value in step with the thumb this way).
    void valuePrivate(std::optional<int> v) { m_value = v; }

private:
    mutable std::optional<int> m_value = DefaultValue;
    mutable std::optional<int> m_min = DefaultMin;
    mutable std::optional<int> m_max = DefaultMax;
};

}  // namespace quorvel
