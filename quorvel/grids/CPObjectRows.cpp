#include "quorvel/grids/CPObjectRows.h"

#include "quorvel/host/objects/Object.h"

namespace quorvel {

using namespace host;

CPObjectRows::CPObjectRows(Value list) : m_list(list.isList() ? std::move(list) : Value()) {}

std::size_t CPObjectRows::size() const {
    return m_list.isList() ? m_list.items().size() : 0;
}

Value CPObjectRows::rowValue(std::size_t index) const {
    return index < size() ? m_list.items()[index] : Value();
}

// Items may be of different classes, so the operation is looked up per item: in the item's
// own method table, a sorted array (and a cache for inherited entries).
CPRowSource::Reader CPObjectRows::reader(const std::string& selector) const {
    const Selector name(selector);
    return [list = m_list, name](std::size_t index) -> Value {
        if (!list.isList() || index >= list.items().size()) return {};
        const Value& item = list.items()[index];
        if (!item.isObject()) return {};
        const std::shared_ptr<Object> object = item.asObject();
        if (!object) return {};
        const MethodTable::Method* method = object->lookup(name);
        if (!method) return {};
        return (*method)(*object, {});
    };
}

std::optional<std::size_t> CPObjectRows::indexOf(const Value& row) const {
    for (std::size_t i = 0; i < size(); ++i)
        if (m_list.items()[i] == row) return i;
    return std::nullopt;
}

}  // namespace quorvel
