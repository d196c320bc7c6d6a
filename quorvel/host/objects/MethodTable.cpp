/*
 * Looks up named methods along a chain of tables, each pointing at its base, so the nearest table
 * that defines a selector wins. Markers sit in a separate map keyed by selector and are read only
 * from that nearest defining table, so an override without a marker hides its base's marker.
 */
#include "quorvel/host/objects/MethodTable.h"

#include <set>

namespace quorvel::host {

MethodTable::MethodTable(const MethodTable* base,
                         std::initializer_list<std::pair<std::string, Method>> entries)
    : m_base(base) {
    // A selector listed twice keeps its last method.
    for (const auto& [selector, method] : entries) m_methods[selector] = method;
}

const MethodTable::Method* MethodTable::find(std::string_view selector) const {
    for (const MethodTable* table = this; table; table = table->m_base) {
        auto it = table->m_methods.find(selector);
        if (it != table->m_methods.end()) return &it->second;
    }
    return nullptr;
}

void MethodTable::add(std::string selector, Method method) {
    // Adding without a marker clears any marker an earlier add gave this selector in this table.
    m_markers.erase(selector);
    m_methods[std::move(selector)] = std::move(method);
}

void MethodTable::add(std::string selector, Method method, std::string marker) {
    m_markers[selector] = std::move(marker);
    m_methods[std::move(selector)] = std::move(method);
}

std::optional<std::string> MethodTable::markerOf(std::string_view selector) const {
    for (const MethodTable* table = this; table; table = table->m_base) {
        if (table->m_methods.find(selector) == table->m_methods.end()) continue;
        auto it = table->m_markers.find(selector);
        if (it == table->m_markers.end()) return std::nullopt;
        return it->second;
    }
    return std::nullopt;
}

std::vector<std::string> MethodTable::selectors() const {
    std::set<std::string, std::less<>> all;
    for (const MethodTable* table = this; table; table = table->m_base)
        for (const auto& entry : table->m_methods) all.insert(entry.first);
    // The set sorts the selectors and keeps one copy of each selector that a subclass redefines.
    return {all.begin(), all.end()};
}

}  // namespace quorvel::host
