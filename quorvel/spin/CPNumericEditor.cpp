/*
 * Keeps one integer in a single right-aligned spin field and answers it through `contents`, which
 * works only while a current field exists. A field holding only "-" reads as 0 pulled into the
 * bounds. Typed characters and Backspace go to the field and then fire valueChanged. The table
 * reaches the same reader and writer under both "contents" and "value" and sets the bounds through
 * `boundFrom`.
 */
#include "quorvel/spin/CPNumericEditor.h"

#include <algorithm>

#include "quorvel/foundation/BuilderTextWriter.h"
#include "quorvel/host/windows/WindowConstants.h"

namespace quorvel {

using namespace host;

namespace {

CPNumericEditor& editor(Object& self) {
    return static_cast<CPNumericEditor&>(self);
}

}  // namespace

MethodTable& CPNumericEditor::classMethods() {
    // Shared by the "contents" and "value" entries, as `writer` is by their setters.
    auto reader = [](Object& self, const MethodTable::Arguments&) {
        return Value(static_cast<long long>(editor(self).contents()));
    };
    auto writer = [](Object& self, const MethodTable::Arguments& args) {
        editor(self).contents(args.at(0).asInteger());
        return Value();
    };
    static MethodTable table(&CPSpinEditor::classMethods(), {
        {"contents", reader},
        {"value", reader},
        {"contents:", writer},
        {"value:", writer},
        {"min:", [](Object& self, const MethodTable::Arguments& args) {
             editor(self).min(boundFrom(args.at(0)));
             return Value();
         }},
        {"max:", [](Object& self, const MethodTable::Arguments& args) {
             editor(self).max(boundFrom(args.at(0)));
             return Value();
         }},
    });
    return table;
}

CPNumericEditor::CPNumericEditor() {
    auto field = newField(0.99, "right");
    // Starts at 0, which is why the builder text omits a contents of 0.
    field->value(Value(0));
    fields({field});
}

// Without a field (after `fields:` with an empty list) the contents read 0 and characters,
// Backspace and values set by program change nothing.
std::int64_t CPNumericEditor::contents() const {
    if (!currentField()) return 0;
    const SpinField& field = *currentField();
    // A lone minus sign reads as 0 moved into the bounds, where an absent bound counts as 0. For
    // example, min 5 and max 10 give min(0, 10) = 0, then max(0, 5) = 5.
    if (field.value() == Value("-"))
        return std::max(std::min<std::int64_t>(0, max().value_or(0)), min().value_or(0));
    return field.integerValue();
}

void CPNumericEditor::contents(std::int64_t v) {
    if (currentField()) currentField()->value(Value(static_cast<long long>(v)));
}

Value CPNumericEditor::characterInput(char32_t ch) {
    if (!currentField()) return {};
    currentField()->characterInput(ch);
    contents();
    // Fires after each character the field was given, whether or not its value changed.
    fireValueChanged();
    return {};
}

Value CPNumericEditor::controlKeyInput(char32_t ch) {
    // Only Backspace is handled; any other control character changes nothing and answers an empty
    // value.
    if (ch != static_cast<char32_t>(Bs) || !currentField()) return {};
    currentField()->backspace();
    contents();
    fireValueChanged();
    return {};
}

void CPNumericEditor::copySpecificsTo(CPSubPane& other) const {
    auto* numeric = dynamic_cast<CPNumericEditor*>(&other);
    if (!numeric) return;
    numeric->min(min());
    numeric->max(max());
    // The bounds are copied before the value, so the value lands on a field that already has them.
    numeric->contents(contents());
}

void CPNumericEditor::storeSpecificsOnIndentString(std::ostream& stream,
                                                   const std::string& indent) const {
    BuilderTextWriter writer(stream, indent);
    // A bound is written only when set; an absent bound leaves the line out.
    if (min()) writer.message("min: " + BuilderTextWriter::literal(static_cast<long long>(*min())));
    if (max()) writer.message("max: " + BuilderTextWriter::literal(static_cast<long long>(*max())));
    const std::int64_t value = contents();
    if (value != 0) writer.message("contents: " + BuilderTextWriter::literal(static_cast<long long>(value)));
}

}  // namespace quorvel
