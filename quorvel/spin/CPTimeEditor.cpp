/*
 * Implements a time-of-day spin editor built from five fields: numeric hour and minute fields, a
 * static separator, a static space, and an AM/PM choice field. Its settings (separator, format,
 * AM/PM texts, leading zero) are reachable by name through a method table whose parent is
 * CPSpinEditor's, and each setter lays the editor out again. m_format decides two things: whether
 * the AM/PM field is in the list, and which range the hour is clamped into. The contents methods
 * convert between the clamped fields and host Time in both directions. Stepping dispatches on the
 * current field and carries minutes into hours and hours into AM/PM, while the builder protocol
 * sizes the editor, copies its settings and writes the ones that differ from the defaults.
 */
#include "quorvel/spin/CPTimeEditor.h"

#include <algorithm>

#include "quorvel/foundation/BuilderTextWriter.h"
#include "quorvel/host/graphics/Font.h"

namespace quorvel {

using namespace host;

namespace {

// The downcast is unchecked, so each lambda below must only receive a CPTimeEditor (or a subclass)
// as self.
CPTimeEditor& timeEditor(Object& self) {
    return static_cast<CPTimeEditor&>(self);
}

constexpr const char* DefaultSeparator = ":";
constexpr const char* DefaultAm = "AM";
constexpr const char* Hour12 = "hour12";
// Am and Pm are the 1-based indices of the meridian field's two choices, so `Value(Pm)` compares
// with the chosen index, not with the text.
constexpr long long Am = 1;
constexpr long long Pm = 2;

}  // namespace

// The table is built once, on the first call, with CPSpinEditor's table given as its parent.
MethodTable& CPTimeEditor::classMethods() {
    static MethodTable table(&CPSpinEditor::classMethods(), {
        {"separator", [](Object& self, const MethodTable::Arguments&) {
             return Value(timeEditor(self).separator());
         }},
        {"separator:", [](Object& self, const MethodTable::Arguments& args) {
             timeEditor(self).separator(args.at(0).asText());
             return Value();
         }},
        {"format", [](Object& self, const MethodTable::Arguments&) {
             return Value::name(timeEditor(self).format());
         }},
        {"format:", [](Object& self, const MethodTable::Arguments& args) {
             timeEditor(self).format(args.at(0).asName());
             return Value();
         }},
        {"amString", MethodTable::reader(&CPTimeEditor::amString)},
        {"pmString", MethodTable::reader(&CPTimeEditor::pmString)},
        {"amString:pmString:", [](Object& self, const MethodTable::Arguments& args) {
             timeEditor(self).amStringPmString(args.at(0).asText(), args.at(1).asText());
             return Value();
         }},
        {"leadingZero", MethodTable::reader(&CPTimeEditor::leadingZero)},
        {"leadingZero:", MethodTable::writer(&CPTimeEditor::leadingZero)},
    });
    return table;
}

CPTimeEditor::CPTimeEditor() {
    m_hourField = newField(2, "right");
    m_hourField->value(Value(1));
    m_minuteField = newField(2, "right", true);
    m_minuteField->value(Value(1));
    m_meridianField = newField(2, "center");
    // Setting the choices resets the meridian value to 1, so the editor starts at AM until
    // `contents(Time::now())` sets the real half of the day.
    m_meridianField->choices(Value::array({Value(DefaultAm), Value("PM")}));
    // The order matters: `separator` finds the separator as the field right after the hour field,
    // and the static " " pads before the AM/PM choice.
    fields({m_hourField, newStaticField(m_separator, "center"), m_minuteField,
            newStaticField(" ", std::nullopt), m_meridianField});
    m_format = Hour12;
    // Fills the fields from the clock; only hours and minutes are taken.
    contents(Time::now());
}

// --- Settings ----------------------------------------------------------------------------------

bool CPTimeEditor::hasMeridianField() const {
    // A linear search of the field list; `format` uses it so that choosing hour12 twice does not
    // append the AM/PM field twice.
    return std::find(fields().begin(), fields().end(), m_meridianField) != fields().end();
}

void CPTimeEditor::format(const std::string& name) {
    m_format = name;
    Fields list = fields();
    if (is24Hour()) {
        // The current field moves off the meridian field before that field is removed, so the
        // current field is still in the list afterwards.
        if (currentField() == m_meridianField) takeCurrent(m_minuteField);
        std::erase(list, m_meridianField);
    } else if (!hasMeridianField()) {
        list.push_back(m_meridianField);
    }
    // The shown hour is not converted: 3 PM shows hour 3, which reads back as 03:00 in hour24.
    fieldsKeepingCurrent(std::move(list));
    layOutAgain();
}

void CPTimeEditor::separator(const std::string& text) {
    m_separator = text;
    auto hour = std::find(fields().begin(), fields().end(), m_hourField);
    // Updates only when the hour field exists and is not last. `value(Value(text))` makes that
    // field static and as wide as the text's code points, e.g. " h " gives width 3.
    if (hour != fields().end() && std::next(hour) != fields().end())
        (*std::next(hour))->value(Value(text));
    layOutAgain();
}

void CPTimeEditor::leadingZero(bool on) {
    m_hourField->showLeadingZeros(on);
    layOutAgain();
}

std::string CPTimeEditor::amString() const {
    // Index 1 is AM; pmString takes the last item, which is index 2 after the constructor or
    // amStringPmString. With no choices the result is empty text.
    return m_meridianField->choiceText(1);
}

std::string CPTimeEditor::pmString() const {
    return m_meridianField->choiceText(m_meridianField->choiceCount());
}

void CPTimeEditor::amStringPmString(const std::string& am, const std::string& pm) {
    m_meridianField->choices(Value::array({Value(am), Value(pm)}));
    // The width counts Unicode code points of the longer text, e.g. "a.m." and "p.m." give 4.
    const auto length = std::max(decodeUtf8(am).size(), decodeUtf8(pm).size());
    m_meridianField->width(static_cast<double>(length));
    layOutAgain();
}

// --- Value ---------------------------------------------------------------------------------------

int CPTimeEditor::hour() {
    // Reading clamps and writes back through `value`, which redraws when the value changed; e.g.
    // hour 15 in hour12 becomes 12.
    return static_cast<int>(m_hourField->clampTo(1, is24Hour() ? 24 : 12));
}

int CPTimeEditor::minute() {
    return static_cast<int>(m_minuteField->clampTo(0, 59));
}

Time CPTimeEditor::contents() {
    int h = hour();
    const Value meridian = m_meridianField->value();
    // In hour24, midnight shown as 24 becomes 0. In hour12, 3 PM gives 15, 12 AM gives 0, and 12
    // PM stays 12.
    if (is24Hour()) {
        if (h == 24) h = 0;
    } else if (meridian == Value(Pm) && h < 12) {
        h += 12;
    } else if (meridian == Value(Am) && h == 12) {
        h = 0;
    }
    return Time::hoursMinutesSeconds(h, minute(), 0);
}

void CPTimeEditor::contents(const std::optional<Time>& time) {
    // The comparison calls `contents()`, which clamps both fields before anything else happens.
    if (!time || *time == contents()) return;
    int h = time->hours();
    if (is24Hour()) {
        // The reverse mapping: in hour24, 0 becomes 24. In hour12, 13 becomes 1 PM, 12 becomes 12
        // PM and 0 becomes 12 AM.
        if (h == 0) h = 24;
    } else if (h >= 12) {
        m_meridianField->value(Value(Pm));
        if (h > 12) h -= 12;
    } else {
        m_meridianField->value(Value(Am));
        if (h == 0) h = 12;
    }
    setHour(h);
    m_minuteField->value(Value(time->minutes()));
}

void CPTimeEditor::setHour(int h) {
    m_hourField->value(Value(h));
}

// --- Stepping with carry ---------------------------------------------------------------------------

void CPTimeEditor::increment() {
    // Any other current field steps the AM/PM choice, which wraps between its items.
    if (currentField() == m_hourField)
        incrementHour();
    else if (currentField() == m_minuteField)
        incrementMinute();
    else
        m_meridianField->increment();
    // The result is discarded; the call is made for its clamping of hour and minute after the
    // step.
    contents();
}

void CPTimeEditor::decrement() {
    if (currentField() == m_hourField)
        decrementHour();
    else if (currentField() == m_minuteField)
        decrementMinute();
    else
        m_meridianField->decrement();
    contents();
}

void CPTimeEditor::incrementHour() {
    const int h = hour();
    // `hour()` clamps first. In hour24, 24 wraps to 1. In hour12, 12 goes to 1 with AM/PM
    // unchanged, while 11 goes to 12 and swaps it, e.g. 11 AM becomes 12 PM.
    if (is24Hour()) return setHour(h == 24 ? 1 : h + 1);
    if (h == 12) return setHour(1);
    setHour(h + 1);
    if (h == 11) m_meridianField->increment();
}

void CPTimeEditor::decrementHour() {
    const int h = hour();
    // The mirror of incrementHour: in hour24, 1 wraps to 24. In hour12, 1 goes to 12 and keeps
    // AM/PM, while 12 goes to 11 and swaps it, e.g. 12 PM becomes 11 AM.
    if (is24Hour()) return setHour(h == 1 ? 24 : h - 1);
    if (h == 1) return setHour(12);
    setHour(h - 1);
    if (h == 12) m_meridianField->decrement();
}

void CPTimeEditor::incrementMinute() {
    // The carry reads the raw, unclamped value: 59 wraps to 0 and steps the hour, e.g. 11:59 AM
    // becomes 12:00 PM.
    if (m_minuteField->integerValue() == 59) {
        m_minuteField->value(Value(0));
        incrementHour();
    } else {
        m_minuteField->increment();
    }
}

void CPTimeEditor::decrementMinute() {
    // 0 wraps to 59 and steps the hour down, e.g. 1:00 becomes 12:59.
    if (m_minuteField->integerValue() == 0) {
        m_minuteField->value(Value(59));
        decrementHour();
    } else {
        m_minuteField->decrement();
    }
}

// --- Builder protocol -------------------------------------------------------------------------------

Point CPTimeEditor::suggestedSize() const {
    const auto& f = *font();
    // The AM/PM width is that of the wider text in the editor's font, and 0 in hour24; font() must
    // be present.
    const int meridianWidth =
        is24Hour() ? 0 : std::max(f.stringWidth(amString()), f.stringWidth(pmString()));
    // Measures a two-digit hour and minute with the separator and a trailing space, then adds a
    // fixed padding.
    return f.stringExtent("00" + m_separator + "00 ") + Point(meridianWidth, 0) + Point(33, 8);
}

Point CPTimeEditor::maxSize() const {
    // The height is that of suggestedSize, so only the width can grow.
    return Point(30000, suggestedSize().y);
}

void CPTimeEditor::copySpecificsTo(CPSubPane& other) const {
    auto* editor = dynamic_cast<CPTimeEditor*>(&other);
    // Any other kind of pane is left unchanged.
    if (!editor) return;
    editor->separator(m_separator);
    editor->format(m_format);
    editor->leadingZero(leadingZero());
    // This comes last, so the copy's AM/PM choice ends on AM.
    editor->amStringPmString(amString(), pmString());
}

void CPTimeEditor::storeSpecificsOnIndentString(std::ostream& stream,
                                                const std::string& indent) const {
    BuilderTextWriter writer(stream, indent);
    // Only settings that differ from the constructor's defaults are written. AM and PM go out as
    // one message, written when the AM text is not "AM".
    if (m_separator != DefaultSeparator)
        writer.message("separator: " + BuilderTextWriter::quotedText(m_separator));
    if (amString() != DefaultAm)
        writer.message("amString: " + BuilderTextWriter::quotedText(amString()) +
                       " pmString: " + BuilderTextWriter::quotedText(pmString()));
    if (m_format != Hour12) writer.message("format: " + BuilderTextWriter::symbol(m_format));
    if (leadingZero()) writer.message("leadingZero: true");
}

}  // namespace quorvel
