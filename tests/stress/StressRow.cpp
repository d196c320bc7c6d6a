/*
 * Answers the name, value, icon and children accessors through a method table. The children answer
 * is built fresh on each call from the weakly held rows.
 */
#include "stress/StressRow.h"

#include "quorvel/host/objects/MethodTable.h"

namespace quorvel::stress {

StressRow::StressRow(std::string name, host::Value value, host::Value icon)
    : m_name(std::move(name)), m_value(std::move(value)), m_icon(std::move(icon)) {}

// The table's parent is Object's table, so selectors not listed here fall back to the base
// object's methods.
host::MethodTable& StressRow::classMethods() {
    static host::MethodTable table(&Object::classMethods(), {
        {"name", host::MethodTable::reader(&StressRow::name)},
        {"value", host::MethodTable::reader(&StressRow::value)},
        {"icon", host::MethodTable::reader(&StressRow::icon)},
        {"children", host::MethodTable::reader(&StressRow::children)},
    });
    return table;
}

host::Value StressRow::children() const {
    // A wrong-kind value, once given, wins over any adopted children.
    if (!m_wrongChildren.isAbsent()) return m_wrongChildren;
    // A row with no children answers absent, not an empty collection.
    if (m_children.empty()) return host::Value();
    host::Value list = host::Value::orderedCollection();
    // Rows already freed by the stream fail to lock and are skipped, so the list can be shorter
    // than the number adopted.
    for (const auto& weak : m_children)
        if (auto child = weak.lock()) list.asList().items.push_back(host::Value(child));
    return list;
}

}  // namespace quorvel::stress
