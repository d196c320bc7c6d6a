/*
 * Runs named dispatch for Object: perform finds a selector's method in the virtual methods() table
 * and calls it on the receiver. The root table answers printString and className. A badValue error
 * escaping the method is thrown again, once, with the selector and class in front. DynamicObject
 * builds its own table on top of the root one, one selector at a time.
 */
#include "quorvel/host/objects/Object.h"

#include <ostream>
#include <sstream>

#include "quorvel/host/objects/HostError.h"

namespace quorvel::host {

const MethodTable& Object::classMethods() {
    // Built once on the first call and shared by every table that chains to it.
    static const MethodTable table(nullptr, {
        {"printString", [](Object& self, const MethodTable::Arguments&) {
             return Value(self.printString());
         }},
        {"className", [](Object& self, const MethodTable::Arguments&) {
             return Value(self.className());
         }},
    });
    return table;
}

bool Object::respondsTo(std::string_view selector) const {
    return methods().find(selector) != nullptr;
}

Value Object::perform(std::string_view selector, const std::vector<Value>& arguments) {
    const MethodTable::Method* method = methods().find(selector);
    if (!method) throw HostError("doesNotUnderstand: #" + ErrorText::brief(selector));
    try {
        return (*method)(*this, arguments);
    } catch (const HostError& error) {
        // A bad value is placed by the innermost operation performed by name that it
        // reached; every other error (and one already placed) passes as it is.
        if (!error.isBadValue() || error.namesOperation()) throw;
        throw HostError::inOperation(std::string(selector), className(), error.what());
    }
}

void Object::printOn(std::ostream& os) const {
    os << ErrorText::withArticle(className());
}

std::string Object::printString() const {
    std::ostringstream os;
    printOn(os);
    return os.str();
}

DynamicObject& DynamicObject::define(std::string selector, MethodTable::Method method) {
    m_table.add(std::move(selector), std::move(method));
    return *this;
}

DynamicObject& DynamicObject::answer(std::string selector, Value value) {
    // The lambda holds its own copy of the value and answers that copy on every call.
    return define(std::move(selector),
                  [value](Object&, const MethodTable::Arguments&) { return value; });
}

}  // namespace quorvel::host
