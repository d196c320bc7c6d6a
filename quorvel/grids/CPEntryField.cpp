/*
 * Maps the host's operation names onto the field and splits the program's edits from the user's.
 * `setContents` raises `m_justSetContents` around `contents`, `syncControlEvent` swallows the
 * EN_CHANGE that arrives under the flag, and `asyncControlEvent` turns each remaining EN_CHANGE
 * into `textChanged`.
 */
#include "quorvel/grids/CPEntryField.h"

#include "quorvel/foundation/RaisedWhile.h"
#include "quorvel/host/objects/Utf8.h"

namespace quorvel {

using namespace host;

namespace {

CPEntryField& self(Object& o) { return static_cast<CPEntryField&>(o); }

}  // namespace

MethodTable& CPEntryField::classMethods() {
    static MethodTable table(&EntryField::classMethods(), {
        {"justSetContents", MethodTable::reader(&CPEntryField::justSetContents)},
        {"setContents:", [](Object& o, const MethodTable::Arguments& a) {
             // A missing or non-text argument sets empty text instead of failing.
             const Value& text = a.empty() ? Value() : a.at(0);
             self(o).setContents(text.isText() ? text.asText() : std::string());
             return Value();
         }},
        {"selectAll", MethodTable::action(&CPEntryField::selectAll)},
        {"modified", MethodTable::reader(&CPEntryField::modified)},
        {"wmKillfocus:with:", MethodTable::messageHandler(&CPEntryField::wmKillfocusWith)},
    });
    return table;
}

std::set<std::string> CPEntryField::supportedEvents() {
    return {"textChanged", "losingFocus"};
}

void CPEntryField::setContents(const std::string& text) {
    RaisedWhile settingByProgram(m_justSetContents);
    contents(text);
}

void CPEntryField::selectAll() {
    // The end is the length of the decoded text, not its UTF-8 byte count.
    setSelectionFromTo(0, static_cast<int>(Utf8::decode(contents()).size()));
}

void CPEntryField::syncControlEvent(int code) {
    // Clearing the flag here means at most one EN_CHANGE is dropped per raise.
    if (code == EN_CHANGE && m_justSetContents) {
        m_justSetContents = false;
        return;
    }
    EntryField::syncControlEvent(code);
}

void CPEntryField::asyncControlEvent(int code) {
    if (code == EN_CHANGE) event("textChanged");
}

Value CPEntryField::wmKillfocusWith(WParam, LParam) {
    // The text is read before `losingFocus` and its handlers run, so `value` gets what was shown
    // when the focus left.
    std::string shown = windowText();
    losingFocus();
    event("losingFocus");
    value(Value(shown));
    setSelectionFromTo(0, 0);
    return {};
}

}  // namespace quorvel
