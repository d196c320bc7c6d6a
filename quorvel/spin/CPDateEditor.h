#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "quorvel/host/interface/Date.h"
#include "quorvel/spin/CPSpinEditor.h"

namespace quorvel {

/// A spin editor for a calendar date: day, month and year fields with a separator between
/// them, in the order of `format` (dmy, mdy, or year-month-day for any other name).
///
/// Stepping carries: the day past the month's end goes to 1 and steps the month, the month
/// past 12 goes to 1 and steps the year, and back the same way; a year of 99 steps up to 0 and
/// 0 down to 99 (two-digit years wrap within their century). The day and month fields have
/// no bounds of their own: reading `contents` clamps the month into 1 to 12 and the day into
/// the month's length, and every step and completed entry reads it.
class CPDateEditor : public CPSpinEditor {
public:
    CPDateEditor();
    /// "CPDateEditor": the class's name as the host and the builder know it.
    std::string className() const override { return "CPDateEditor"; }
    /// The settings the builder text writes, by name (reader and writer each).
    static host::MethodTable& classMethods();

    /// The day's field.
    const std::shared_ptr<SpinField>& dayField() const { return m_dayField; }
    /// The month's field.
    const std::shared_ptr<SpinField>& monthField() const { return m_monthField; }
    /// The year's field.
    const std::shared_ptr<SpinField>& yearField() const { return m_yearField; }

    // --- Settings ----------------------------------------------------------------------------
    /// The order of the parts: dmy, mdy, or year-month-day for any other name.
    const std::string& format() const { return m_format; }
    /// Lower-cases the name, rebuilds the fields in its order (the first part becomes current)
    /// and, while the window exists, lays out and repaints.
    void format(const std::string& name);
    /// Rebuilds `fields` in the order of the format; the parts keep their values, the
    /// separators are new.
    void addFields(const std::string& format);
    /// The text between the parts.
    const std::string& separator() const { return m_separator; }
    /// Shows the text in both separator fields (and lays out again while the window exists).
    void separator(const std::string& text);
    /// Four-digit years (the year field is 4 wide, else 2).
    bool century() const;
    /// Uses four-digit years (or two) and lays out again while the window exists.
    void century(bool on);
    /// Whether the day shows a leading zero below 10.
    bool dayLeadingZero() const { return m_dayField->showLeadingZeros(); }
    /// Shows the day with a leading zero below 10 (or not).
    void dayLeadingZero(bool on);
    /// Whether the month shows a leading zero below 10.
    bool monthLeadingZero() const { return m_monthField->showLeadingZeros(); }
    /// Shows the month with a leading zero below 10 (or not).
    void monthLeadingZero(bool on);

    // --- Value -------------------------------------------------------------------------------
    /// Each clamps its field (day into the month's length, month into 1 to 12) and answers it.
    int day();
    /// The month field clamped into 1 to 12.
    int month();
    /// The year field's value, as the host's dates take it.
    int year() const;
    /// Days of `month` in the year field's year.
    int lastDayInMonth();
    /// The date of the fields (clamping day and month).
    host::Date contents();
    /// Shows the date; absent does nothing. No event.
    void contents(const std::optional<host::Date>& date);

    void increment() override;
    /// Steps the current part down, carrying into the other parts (see the class comment).
    void decrement() override;
    /// One day later, carrying into the month and the year.
    void incrementDay();
    /// One day earlier, carrying into the month and the year.
    void decrementDay();
    /// One month later, carrying into the year; the day is clamped into the month when the date
    /// is next read.
    void incrementMonth();
    /// One month earlier, carrying into the year; the day is clamped into the month when the
    /// date is next read.
    void decrementMonth();
    /// One year later (two-digit years wrap from 99 to 0).
    void incrementYear();
    /// One year earlier (two-digit years wrap from 0 to 99).
    void decrementYear();

    // --- Builder protocol ----------------------------------------------------------------------
    host::Point suggestedSize() const override;
    host::Point minSize() const override { return suggestedSize(); }
    /// The largest size the builder allows: (30000, height of `suggestedSize`).
    host::Point maxSize() const override;
    bool changesSize() const override { return true; }
    std::optional<std::string> attributeEditorName() const override { return "DXDateEditorEditor"; }
    void copySpecificsTo(CPSubPane& other) const override;
    void readSpecificsFrom(CPSubPane& other) override;
    void storeSpecificsOnIndentString(std::ostream& stream, const std::string& indent) const override;

protected:
    /// The class's table of operations by name (`classMethods`).
    const host::MethodTable& methods() const override { return classMethods(); }
    void checkContents() override { contents(); }
    /// A character ends with valueChanged only when no part is left in an entry.
    bool entryInProgress() const override;

private:
    static void copySettings(const CPDateEditor& from, CPDateEditor& to);

    std::shared_ptr<SpinField> m_dayField;
    std::shared_ptr<SpinField> m_monthField;
    std::shared_ptr<SpinField> m_yearField;
    std::string m_separator = "/";
    std::string m_format;
};

}  // namespace quorvel
