#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "quorvel/spin/CPSpinEditor.h"

namespace quorvel {

/// A spin editor for one integer with optional bounds: one proportional, right-justified
/// numeric field. Digits and "-" are typed straight in and Backspace erases; an entry never
/// completes by count, only when the value leaves [min, max] (the redraw clamps it) or the
/// focus leaves. The arrows and Up and Down step by one within the bounds, Home and End jump
/// to them. Every character, Backspace and step fires `valueChanged`.
class CPNumericEditor : public CPSpinEditor {
public:
    CPNumericEditor();
    /// "CPNumericEditor": the class's name as the host and the builder know it.
    std::string className() const override { return "CPNumericEditor"; }
    /// The class's operations by name (its settings for the builder text), based on its
    /// superclass's table.
    static host::MethodTable& classMethods();

    /// The field's value. While the entry holds only a minus sign: 0 brought into the bounds
    /// (an absent bound counting as 0).
    std::int64_t contents() const;
    /// Shows the number, clamped into the bounds when it is drawn; no event.
    void contents(std::int64_t v);
    /// The number shown (`contents`).
    std::int64_t value() const { return contents(); }
    /// Shows the number (`contents:`); no event.
    void value(std::int64_t v) { contents(v); }

    host::Value characterInput(char32_t ch) override;
    /// Backspace (the character Bs) erases the last typed character; other control
    /// characters do nothing.
    host::Value controlKeyInput(char32_t ch) override;

    // --- Builder protocol ----------------------------------------------------------------------
    bool canShowPercentage() const override { return false; }
    std::optional<std::string> attributeEditorName() const override { return "DXValuatorEditor"; }
    void copySpecificsTo(CPSubPane& other) const override;
    void storeSpecificsOnIndentString(std::ostream& stream, const std::string& indent) const override;

protected:
    /// The class's table of operations by name (`classMethods`).
    const host::MethodTable& methods() const override { return classMethods(); }
};

}  // namespace quorvel
