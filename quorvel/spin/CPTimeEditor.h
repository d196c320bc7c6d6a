#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "quorvel/host/interface/Time.h"
#include "quorvel/spin/CPSpinEditor.h"

namespace quorvel {

/// A spin editor for a time of day in hours and minutes. In the 12-hour format (`hour12`, the
/// default) it shows hour, separator, minute, a space and an AM/PM choice; in the 24-hour
/// format (`hour24`) the AM/PM field is taken out and the hour runs from 1 to 24, 24 being
/// midnight.
///
/// Stepping carries from minutes into hours; in the 12-hour format AM and PM swap when the
/// hour passes between 11 and 12. Reading `contents` clamps the hour and the minute into
/// their ranges; the value is exchanged with the host's Time, seconds always 0.
class CPTimeEditor : public CPSpinEditor {
public:
    CPTimeEditor();
    /// "CPTimeEditor": the class's name as the host and the builder know it.
    std::string className() const override { return "CPTimeEditor"; }
    /// The settings the builder text writes, by name (reader and writer each).
    static host::MethodTable& classMethods();

    const std::shared_ptr<SpinField>& hourField() const { return m_hourField; }
    const std::shared_ptr<SpinField>& minuteField() const { return m_minuteField; }
    const std::shared_ptr<SpinField>& meridianField() const { return m_meridianField; }

    // --- Settings ----------------------------------------------------------------------------
    const std::string& format() const { return m_format; }
    /// `hour24` takes the AM/PM field out; any other name puts it back at the end. The hour is
    /// not converted. When the AM/PM field was current, the minute field becomes current.
    void format(const std::string& name);
    bool is24Hour() const { return m_format == "hour24"; }
    const std::string& separator() const { return m_separator; }
    void separator(const std::string& text);
    bool leadingZero() const { return m_hourField->showLeadingZeros(); }
    void leadingZero(bool on);
    std::string amString() const;
    std::string pmString() const;
    /// New AM and PM texts; the choice goes back to AM.
    void amStringPmString(const std::string& am, const std::string& pm);

    // --- Value -------------------------------------------------------------------------------
    /// Clamp their field (hour into 1 to 12, or 1 to 24 in the 24-hour format; minute into 0
    /// to 59) and answer it.
    int hour();
    int minute();
    /// The time of the fields, seconds 0 (clamping hour and minute).
    host::Time contents();
    /// Shows the time; absent or the time already shown does nothing. No event.
    void contents(const std::optional<host::Time>& time);

    void increment() override;
    void decrement() override;
    void incrementHour();
    void decrementHour();
    void incrementMinute();
    void decrementMinute();

    // --- Builder protocol ----------------------------------------------------------------------
    host::Point suggestedSize() const override;
    host::Point minSize() const override { return suggestedSize(); }
    host::Point maxSize() const override;
    bool changesSize() const override { return true; }
    std::optional<std::string> attributeEditorName() const override {
        return "DXCPTimeEditorEditor";
    }
    void copySpecificsTo(CPSubPane& other) const override;
    void storeSpecificsOnIndentString(std::ostream& stream, const std::string& indent) const override;

protected:
    /// The class's table of operations by name (`classMethods`).
    const host::MethodTable& methods() const override { return classMethods(); }
    void checkContents() override { contents(); }

private:
    bool hasMeridianField() const;
    void setHour(int h);

    std::shared_ptr<SpinField> m_hourField;
    std::shared_ptr<SpinField> m_minuteField;
    std::shared_ptr<SpinField> m_meridianField;
    std::string m_separator = ":";
    std::string m_format = "hour12";
};

}  // namespace quorvel
