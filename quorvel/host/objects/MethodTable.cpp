#include "quorvel/host/objects/MethodTable.h"

#include <algorithm>
#include <set>

namespace quorvel::host {

namespace {

// Bumped whenever any table gains a selector: the caches of inherited lookups filled before
// then may miss the new entry.
std::uint64_t& generation() {
    static std::uint64_t counter = 1;
    return counter;
}

}  // namespace

MethodTable::MethodTable(const MethodTable* base,
                         std::initializer_list<std::pair<Selector, Method>> entries)
    : m_base(base) {
    for (const auto& [selector, method] : entries) add(selector, method);
}

const MethodTable::Method* MethodTable::inherited(Selector selector) const {
    if (m_inheritedGeneration != generation()) {
        m_inherited.clear();
        m_inheritedGeneration = generation();
    }
    auto [it, isNew] = m_inherited.try_emplace(selector.id(), nullptr);
    if (isNew) it->second = m_base->lookup(selector);
    return it->second;
}

void MethodTable::add(Selector selector, Method method) {
    m_markers.erase(selector.id());
    if (Method* existing = own(selector.id())) {
        *existing = std::move(method);
        return;
    }
    auto at = std::lower_bound(m_entries.begin(), m_entries.end(), selector.id(),
                               [](const Entry& e, std::uint32_t key) { return e.id < key; });
    m_entries.insert(at, Entry{selector.id(), std::make_unique<Method>(std::move(method))});
    ++generation();
}

void MethodTable::add(Selector selector, Method method, std::string marker) {
    add(selector, std::move(method));
    m_markers[selector.id()] = std::move(marker);
}

std::optional<std::string> MethodTable::markerOf(Selector selector) const {
    for (const MethodTable* table = this; table; table = table->m_base) {
        if (!table->own(selector.id())) continue;
        auto it = table->m_markers.find(selector.id());
        if (it == table->m_markers.end()) return std::nullopt;
        return it->second;
    }
    return std::nullopt;
}

std::vector<std::string> MethodTable::selectors() const {
    std::set<std::string, std::less<>> all;
    for (const MethodTable* table = this; table; table = table->m_base)
        for (const auto& entry : table->m_entries) all.insert(Selector::textOf(entry.id));
    return {all.begin(), all.end()};
}

}  // namespace quorvel::host
