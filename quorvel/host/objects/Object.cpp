#include "quorvel/host/objects/Object.h"

#include <ostream>
#include <sstream>

#include "quorvel/host/objects/HostError.h"

namespace quorvel::host {

const MethodTable& Object::classMethods() {
    static const MethodTable table(nullptr, {
        {"printString", MethodTable::reader(&Object::printString)},
        {"className", MethodTable::reader(&Object::className)},
    });
    return table;
}

void Object::doesNotUnderstand(Selector selector) {
    throw HostError("doesNotUnderstand: #" + selector.text());
}

std::optional<Value> Object::performIfUnderstood(Selector selector, Arguments arguments) {
    const MethodTable::Method* method = lookup(selector);
    if (!method) return std::nullopt;
    return (*method)(*this, arguments);
}

void Object::printOn(std::ostream& os) const {
    std::string name = className();
    bool vowel = !name.empty() && std::string("AEIOU").find(name[0]) != std::string::npos;
    os << (vowel ? "an " : "a ") << name;
}

std::string Object::printString() const {
    std::ostringstream os;
    printOn(os);
    return os.str();
}

DynamicObject& DynamicObject::define(Selector selector, MethodTable::Method method) {
    m_table.add(selector, std::move(method));
    return *this;
}

DynamicObject& DynamicObject::answer(Selector selector, Value value) {
    return define(selector,
                  [value](Object&, const MethodTable::Arguments&) { return value; });
}

}  // namespace quorvel::host
