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
    throw HostError("doesNotUnderstand: #" + ErrorText::brief(selector.text()));
}

std::optional<Value> Object::performIfUnderstood(Selector selector, Arguments arguments) {
    const MethodTable::Method* method = lookup(selector);
    if (!method) return std::nullopt;
    try {
        return (*method)(*this, arguments);
    } catch (const HostError& error) {
        placeBadValue(selector, error);
    }
}

// A bad value is placed by the innermost operation performed by name that it reached; every
// other error (and one already placed) passes as it is.
void Object::placeBadValue(Selector selector, const HostError& error) const {
    if (!error.isBadValue() || error.namesOperation()) throw;
    throw HostError::inOperation(selector.text(), className(), error.what());
}

void Object::printOn(std::ostream& os) const {
    os << ErrorText::withArticle(className());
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
