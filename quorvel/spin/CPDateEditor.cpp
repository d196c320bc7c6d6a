/*
 * Builds a date from three spin fields (day, month, year) laid out in the order the format names,
 * with a static separator field between each pair. Reading `day`, `month` or `contents` clamps the
 * fields into a real date and writes the clamped values back. Every step ends by reading
 * `contents`, so a carry that leaves the day past the month's end is pulled back at once. The
 * method table and the builder text cover the settings only, and the builder text writes just the
 * ones that differ from the defaults.
 */
#include "quorvel/spin/CPDateEditor.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "quorvel/foundation/BuilderTextWriter.h"
#include "quorvel/host/graphics/Font.h"

namespace quorvel {

using namespace host;

namespace {

// An unchecked downcast for the table's entries; the object they are called on must be a
// CPDateEditor.
CPDateEditor& dateEditor(Object& self) {
    return static_cast<CPDateEditor&>(self);
}

// `storeSpecificsOnIndentString` compares against these two, so a setting equal to its default is
// not written.
constexpr const char* DefaultSeparator = "/";
constexpr const char* DefaultFormat = "mdy";

std::string lowered(std::string text) {
    // The cast to unsigned char keeps `tolower` defined for bytes above 127.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

MethodTable& CPDateEditor::classMethods() {
    // Built once and chained to the spin editor's table, so names not found here go to the
    // superclass's entries; the format travels as a name (symbol) both ways.
    static MethodTable table(&CPSpinEditor::classMethods(), {
        {"separator", [](Object& self, const MethodTable::Arguments&) {
             return Value(dateEditor(self).separator());
         }},
        {"separator:", [](Object& self, const MethodTable::Arguments& args) {
             dateEditor(self).separator(args.at(0).asText());
             return Value();
         }},
        {"format", [](Object& self, const MethodTable::Arguments&) {
             return Value::name(dateEditor(self).format());
         }},
        {"format:", [](Object& self, const MethodTable::Arguments& args) {
             dateEditor(self).format(args.at(0).asName());
             return Value();
         }},
        {"dayLeadingZero", MethodTable::reader(&CPDateEditor::dayLeadingZero)},
        {"dayLeadingZero:", MethodTable::writer(&CPDateEditor::dayLeadingZero)},
        {"monthLeadingZero", MethodTable::reader(&CPDateEditor::monthLeadingZero)},
        {"monthLeadingZero:", MethodTable::writer(&CPDateEditor::monthLeadingZero)},
        {"century", MethodTable::reader(&CPDateEditor::century)},
        {"century:", MethodTable::writer(&CPDateEditor::century)},
    });
    return table;
}

CPDateEditor::CPDateEditor() {
    // Day and month get no minimum; their range is enforced only by the clamping reads. Only the
    // year field gets a lower bound of 0.
    m_dayField = newField(2, "right", true);
    m_dayField->value(Value(1));
    m_monthField = newField(2, "right", true);
    m_monthField->value(Value(1));
    m_yearField = newField(2, "right");
    m_yearField->min(0);
    m_yearField->value(Value(1));
    // Must be set before `format`, because `addFields` builds the separator fields from it.
    m_separator = DefaultSeparator;
    format(DefaultFormat);
    contents(Date::today());
}

// --- Settings ----------------------------------------------------------------------------------

void CPDateEditor::format(const std::string& name) {
    // Stored lower-cased, so "DMY" selects the dmy order and compares equal to a lowered default
    // when the builder text is written.
    m_format = lowered(name);
    addFields(m_format);
    layOutAgain();
}

void CPDateEditor::addFields(const std::string& format) {
    // Defaults give year, month, day; "dmy" gives day, month, year and "mdy" gives month, day,
    // year (only mdy puts the day second).
    std::shared_ptr<SpinField> first = m_yearField;
    std::shared_ptr<SpinField> third = m_dayField;
    if (format == "dmy") {
        first = m_dayField;
        third = m_yearField;
    } else if (format == "mdy") {
        first = m_monthField;
        third = m_yearField;
    }
    std::shared_ptr<SpinField> second = format == "mdy" ? m_dayField : m_monthField;
    // Two new static fields are made on each call, so text set on the old separators is replaced
    // by `m_separator`.
    fields({first, newStaticField(m_separator, std::nullopt), second,
            newStaticField(m_separator, std::nullopt), third});
}

void CPDateEditor::separator(const std::string& text) {
    m_separator = text;
    for (const auto& field : fields())
        if (field->isStatic()) field->value(Value(text));
    layOutAgain();
}

bool CPDateEditor::century() const {
    // No flag of its own: the year field's width is the setting.
    return m_yearField->width() == 4;
}

void CPDateEditor::century(bool on) {
    m_yearField->width(on ? 4 : 2);
    layOutAgain();
}

void CPDateEditor::dayLeadingZero(bool on) {
    m_dayField->showLeadingZeros(on);
    layOutAgain();
}

void CPDateEditor::monthLeadingZero(bool on) {
    m_monthField->showLeadingZeros(on);
    layOutAgain();
}

// --- Value ---------------------------------------------------------------------------------------

int CPDateEditor::month() {
    return static_cast<int>(m_monthField->clampTo(1, 12));
}

int CPDateEditor::year() const {
    // Clamped to int's range so a huge field value cannot overflow the conversion.
    return static_cast<int>(std::clamp<std::int64_t>(m_yearField->integerValue(),
                                                     std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

int CPDateEditor::lastDayInMonth() {
    return Date::daysInMonthForYear(month(), year());
}

int CPDateEditor::day() {
    // Example: day 31 with month 4 gives 30, and 30 is written back to the field.
    return static_cast<int>(m_dayField->clampTo(1, lastDayInMonth()));
}

Date CPDateEditor::contents() {
    // Read in its own statement before `month()`, because `day()` already clamps the month through
    // `lastDayInMonth` and argument order would be unspecified.
    const int d = day();
    return Date::newDayMonthYear(d, month(), year());
}

void CPDateEditor::contents(const std::optional<Date>& date) {
    if (!date) return;
    m_monthField->value(Value(date->monthIndex()));
    m_dayField->value(Value(date->dayOfMonth()));
    m_yearField->value(Value(date->year()));
}

bool CPDateEditor::entryInProgress() const {
    return std::any_of(fields().begin(), fields().end(),
                       [](const auto& field) { return field->inEdit(); });
}

// --- Stepping with carry ---------------------------------------------------------------------------

void CPDateEditor::increment() {
    // Any current field other than day and month, such as the year, steps the year.
    if (currentField() == m_dayField)
        incrementDay();
    else if (currentField() == m_monthField)
        incrementMonth();
    else
        incrementYear();
    // Read only for its clamping. For example, 31 January stepped by month becomes 31 February and
    // is pulled back to the month's last day.
    contents();
}

void CPDateEditor::decrement() {
    if (currentField() == m_dayField)
        decrementDay();
    else if (currentField() == m_monthField)
        decrementMonth();
    else
        decrementYear();
    contents();
}

void CPDateEditor::incrementDay() {
    // Compares the raw field value. For example, 30 in April goes to 1 and the month steps to 5.
    if (m_dayField->integerValue() == lastDayInMonth()) {
        m_dayField->value(Value(1));
        incrementMonth();
    } else {
        m_dayField->increment();
    }
}

void CPDateEditor::decrementDay() {
    if (m_dayField->integerValue() == 1) {
        // The month is stepped first so `lastDayInMonth` sees the new month; 1 March becomes the
        // last day of February of that year.
        decrementMonth();
        m_dayField->value(Value(lastDayInMonth()));
    } else {
        m_dayField->decrement();
    }
}

void CPDateEditor::incrementMonth() {
    // 12 wraps to 1 and carries one year up; 1 wraps to 12 below and carries one year down.
    if (m_monthField->integerValue() == 12) {
        m_monthField->value(Value(1));
        incrementYear();
    } else {
        m_monthField->increment();
    }
}

void CPDateEditor::decrementMonth() {
    if (m_monthField->integerValue() == 1) {
        m_monthField->value(Value(12));
        decrementYear();
    } else {
        m_monthField->decrement();
    }
}

void CPDateEditor::incrementYear() {
    // The wrap at 99 and 0 applies whatever the year field's width.
    if (m_yearField->integerValue() == 99)
        m_yearField->value(Value(0));
    else
        m_yearField->increment();
}

void CPDateEditor::decrementYear() {
    if (m_yearField->integerValue() == 0)
        m_yearField->value(Value(99));
    else
        m_yearField->decrement();
}

// --- Builder protocol -------------------------------------------------------------------------------

Point CPDateEditor::suggestedSize() const {
    const std::string sample =
        "00" + m_separator + "00" + m_separator + (century() ? "0000" : "00");
    return font()->stringExtent(sample) + Point(33, 8);
}

Point CPDateEditor::maxSize() const {
    // The height is held at the suggested height; only the width may grow.
    return Point(30000, suggestedSize().y);
}

void CPDateEditor::copySettings(const CPDateEditor& from, CPDateEditor& to) {
    // The separator is copied before the format, so the rebuilt separator fields show the copied
    // text.
    to.separator(from.separator());
    to.format(from.format());
    to.dayLeadingZero(from.dayLeadingZero());
    to.monthLeadingZero(from.monthLeadingZero());
    to.century(from.century());
}

void CPDateEditor::copySpecificsTo(CPSubPane& other) const {
    // Panes of any other class are left unchanged.
    if (auto* editor = dynamic_cast<CPDateEditor*>(&other)) copySettings(*this, *editor);
}

void CPDateEditor::readSpecificsFrom(CPSubPane& other) {
    if (auto* editor = dynamic_cast<CPDateEditor*>(&other)) copySettings(*editor, *this);
}

void CPDateEditor::storeSpecificsOnIndentString(std::ostream& stream,
                                                const std::string& indent) const {
    BuilderTextWriter writer(stream, indent);
    // Leading zeros are written only when off and `century` only when on; each setting is
    // otherwise left to the defaults.
    if (m_separator != DefaultSeparator)
        writer.message("separator: " + BuilderTextWriter::quotedText(m_separator));
    if (m_format != DefaultFormat) writer.message("format: " + BuilderTextWriter::symbol(m_format));
    if (!dayLeadingZero()) writer.message("dayLeadingZero: false");
    if (!monthLeadingZero()) writer.message("monthLeadingZero: false");
    if (century()) writer.message("century: true");
}

}  // namespace quorvel
