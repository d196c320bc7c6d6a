/*
 * Implements the spin button on the spin editor's one-field machinery: the constructor makes a
 * single choice field, and every list, selection and justification operation reads or writes that
 * field, answering as for an empty list when `fields:` has removed it. Every change reaches the
 * host as `select`, because `event` renames `valueChanged` and both `fireValueChanged` and
 * `valueChanged` send `select` directly. The method table adds the list, selection and style
 * operations by name, and the builder methods copy and write out the list and justification.
 */
#include "quorvel/spin/CPSpinButton.h"

#include "quorvel/foundation/BuilderTextWriter.h"
#include "quorvel/host/objects/HostError.h"

namespace quorvel {

using namespace host;

namespace {

// The one error text, shared by a bad name given to `justification` and an unknown justification
// found by `cpStyle`.
constexpr const char* InvalidJustification = "Invalid Justification";

// A list of the same kind holding the same items, so that two panes never share one list.
Value copyOfList(const Value& list) {
    // A value that is not a list comes back as it is; a list is rebuilt as an array or an ordered
    // collection to match its own kind.
    if (!list.isList()) return list;
    return list.listKind() == Value::ListKind::Array ? Value::array(list.items())
                                                      : Value::orderedCollection(list.items());
}

}  // namespace

MethodTable& CPSpinButton::classMethods() {
    static MethodTable table(&CPSpinEditor::classMethods(), {
        {"centered", MethodTable::action(&CPSpinButton::centered)},
        {"leftJustified", MethodTable::action(&CPSpinButton::leftJustified)},
        {"rightJustified", MethodTable::action(&CPSpinButton::rightJustified)},
        {"cpStyle", [](Object& self, const MethodTable::Arguments&) {
             return static_cast<CPSpinButton&>(self).cpStyle();
         }},
        {"contents", [](Object& self, const MethodTable::Arguments&) {
             return static_cast<CPSpinButton&>(self).contents();
         }},
        {"contents:", [](Object& self, const MethodTable::Arguments& args) {
             static_cast<CPSpinButton&>(self).contents(args.at(0));
             return Value();
         }},
        {"selection", [](Object& self, const MethodTable::Arguments&) {
             return Value(static_cast<long long>(static_cast<CPSpinButton&>(self).selection()));
         }},
        {"selection:", [](Object& self, const MethodTable::Arguments& args) {
             static_cast<CPSpinButton&>(self).selection(args.at(0));
             return Value();
         }},
        {"selectedItem", [](Object& self, const MethodTable::Arguments&) {
             return static_cast<CPSpinButton&>(self).selectedItem();
         }},
    });
    return table;
}

CPSpinButton::CPSpinButton() {
    // Width 0.99 is below 1, so `reframe` treats the field as proportional: in a 75-pixel field
    // area it gets lround(0.99 × 75) = 74 pixels.
    auto field = newField(0.99, "center");
    field->choices(Value::array({Value("Monday"), Value("Tuesday"), Value("Wednesday"),
                                 Value("Thursday"), Value("Friday")}));
    fields({field});
}

CPSubPane::EventNames CPSpinButton::supportedEvents() {
    EventNames names = CPSpinEditor::supportedEvents();
    // The event list is changed to match what `event` really fires.
    names.erase("valueChanged");
    names.insert("select");
    return names;
}

Value CPSpinButton::event(const std::string& name, const std::vector<Value>& arguments) {
    // The base editor's `valueChanged` after arrows and keys also arrives here and reaches the
    // host as `select`.
    return CPSpinEditor::event(name == "valueChanged" ? "select" : name, arguments);
}

void CPSpinButton::fireValueChanged() {
    event("select");
}

void CPSpinButton::valueChanged() {
    event("select");
}

void CPSpinButton::increment() {
    // Crossed with the field's steps: `increment` (upper arrow, Up) calls the field's `decrement`,
    // so it selects the previous item; `decrement` does the opposite.
    if (SpinField* f = field()) f->decrement();
}

void CPSpinButton::decrement() {
    if (SpinField* f = field()) f->increment();
}

// --- List and choice ----------------------------------------------------------------------------

const Value& CPSpinButton::contents() const {
    static const Value none;
    return field() ? field()->choices() : none;
}

void CPSpinButton::contents(const Value& list) {
    if (!field()) return;
    field()->choices(list);
    // The repaint waits for the window; before that the new list shows at the first paint.
    if (isHandleOk()) invalidateRect();
}

std::int64_t CPSpinButton::selection() const {
    return field() ? field()->integerValue() : 0;
}

std::int64_t CPSpinButton::indexOf(const Value& indexOrItem) const {
    // Without a field the count is 0, so every integer is out of range and no item matches. With
    // Monday to Friday: 3 chooses Wednesday, "Friday" chooses 5, while 0, 6 and "Sunday" raise
    // HostError.
    const int count = field() ? field()->choiceCount() : 0;
    if (indexOrItem.isInteger()) {
        const std::int64_t index = indexOrItem.asInteger();
        if (index < 1 || index > count)
            throw HostError::inOperation(
                "selection:", className(), "Selection out of range: " + ErrorText::quote(indexOrItem));
        return index;
    }
    for (int i = 1; i <= count; ++i)
        if (field()->choices().items()[static_cast<std::size_t>(i - 1)] == indexOrItem) return i;
    throw HostError::inOperation("selection:", className(),
                                 "Not among the choices: " + ErrorText::quote(indexOrItem));
}

// `indexOf` fails for an empty list, so past it there is a field.
void CPSpinButton::selection(const Value& indexOrItem) {
    const std::int64_t index = indexOf(indexOrItem);
    field()->value(Value(static_cast<long long>(index)));
}

Value CPSpinButton::selectedItem() const {
    const std::int64_t index = selection();
    // The field's integer is checked against 1..count before indexing, so an index outside the
    // list gives an absent value instead of reading past the items.
    if (index < 1 || index > (field() ? field()->choiceCount() : 0)) return {};
    return field()->choices().items()[static_cast<std::size_t>(index - 1)];
}

// --- Justification --------------------------------------------------------------------------------

void CPSpinButton::justification(const std::string& name) {
    // The name is checked before the field test, so a bad name raises even without a field.
    if (name != "left" && name != "right" && name != "center") throw HostError(InvalidJustification);
    if (!field()) return;
    field()->justification(name);
    if (isHandleOk()) invalidateRect();
}

Value CPSpinButton::cpStyle() const {
    if (!field()) return Value::name("leftJustified");
    const auto& justification = field()->justification();
    // An absent justification counts as left; the constructor sets "center", so a new button
    // answers centered.
    if (!justification || *justification == "left") return Value::name("leftJustified");
    if (*justification == "right") return Value::name("rightJustified");
    if (*justification == "center") return Value::name("centered");
    throw HostError(InvalidJustification);
}

// --- Builder protocol -------------------------------------------------------------------------------

CPSubPane::Names CPSpinButton::styles() const {
    return {"centered", "leftJustified", "rightJustified"};
}

void CPSpinButton::copySpecificsTo(CPSubPane& other) const {
    auto* button = dynamic_cast<CPSpinButton*>(&other);
    // Nothing is copied unless the other pane is a spin button and both sides still have their
    // field.
    if (!button || !field() || !button->field()) return;
    button->field()->justification(field()->justification());
    button->contents(copyOfList(contents()));
}

void CPSpinButton::storeSpecificsOnIndentString(std::ostream& stream,
                                                const std::string& indent) const {
    const Value& list = contents();
    // Only a non-empty array is written; an ordered collection, an empty list or no field leaves
    // no contents line.
    if (!list.isList() || list.listKind() != Value::ListKind::Array || list.items().empty())
        return;
    BuilderTextWriter(stream, indent).message("contents: " +
                                              BuilderTextWriter::literalArray(list.items()));
}

}  // namespace quorvel
