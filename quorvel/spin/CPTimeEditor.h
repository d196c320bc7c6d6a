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

    /// The hour's field.
    const std::shared_ptr<SpinField>& hourField() const { return m_hourField; }
    /// The minute's field.
    const std::shared_ptr<SpinField>& minuteField() const { return m_minuteField; }
    /// The AM/PM field, shown only with format hour12.
    const std::shared_ptr<SpinField>& meridianField() const { return m_meridianField; }

    // --- Settings ----------------------------------------------------------------------------
    /// The clock's format: hour12 or hour24.
    const std::string& format() const { return m_format; }
    /// `hour24` takes the AM/PM field out; any other name puts it back at the end. The hour is
    /// not converted. When the AM/PM field was current, the minute field becomes current.
    void format(const std::string& name);
    /// Whether the format is hour24.
    bool is24Hour() const { return m_format == "hour24"; }
    /// The text between hours and minutes.
    const std::string& separator() const { return m_separator; }
    /// Shows the text between hours and minutes (and lays out again while the window exists).
    void separator(const std::string& text);
    /// Whether the hour shows a leading zero below 10.
    bool leadingZero() const { return m_hourField->showLeadingZeros(); }
    /// Shows the hour with a leading zero below 10 (or not).
    void leadingZero(bool on);
    /// The text shown for the morning in format hour12.
    std::string amString() const;
    /// The text shown for the afternoon in format hour12.
    std::string pmString() const;
    /// New AM and PM texts; the choice goes back to AM.
    void amStringPmString(const std::string& am, const std::string& pm);

    // --- Value -------------------------------------------------------------------------------
    /// Clamp their field (hour into 1 to 12, or 1 to 24 in the 24-hour format; minute into 0
    /// to 59) and answer it.
    int hour();
    /// The minute field clamped into 0 to 59.
    int minute();
    /// The time of the fields, seconds 0 (clamping hour and minute).
    host::Time contents();
    /// Shows the time; absent or the time already shown does nothing. No event.
    void contents(const std::optional<host::Time>& time);

    void increment() override;
    /// Steps the current part down, carrying into the other parts (see the class comment).
    void decrement() override;
    /// One hour later (in hour12 AM and PM swap as the hour passes between 11 and 12).
    void incrementHour();
    /// One hour earlier (in hour12 AM and PM swap as the hour passes between 12 and 11).
    void decrementHour();
    /// One minute later, carrying into the hour.
    void incrementMinute();
    /// One minute earlier, carrying into the hour.
    void decrementMinute();

    // --- Builder protocol ----------------------------------------------------------------------
    host::Point suggestedSize() const override;
    host::Point minSize() const override { return suggestedSize(); }
    /// The largest size the builder allows: (30000, height of `suggestedSize`).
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
