#include "quorvel/host/objects/Selector.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace quorvel::host {

namespace {

// The interned texts. The deque keeps each text where it is while others are added, so the
// map's views and `text()`'s references stay valid; neither is ever destroyed, because
// selectors live in static tables that other globals may still use at exit.
struct InternTable {
    std::mutex lock;
    std::deque<std::string> texts;
    std::unordered_map<std::string_view, std::uint32_t> ids;
};

InternTable& internTable() {
    static InternTable* table = new InternTable;
    return *table;
}

}  // namespace

std::uint32_t Selector::intern(std::string_view text) {
    InternTable& table = internTable();
    std::lock_guard guard(table.lock);
    auto it = table.ids.find(text);
    if (it != table.ids.end()) return it->second;
    const auto id = static_cast<std::uint32_t>(table.texts.size());
    const std::string& stored = table.texts.emplace_back(text);
    table.ids.emplace(stored, id);
    return id;
}

const std::string& Selector::textOf(std::uint32_t id) {
    InternTable& table = internTable();
    std::lock_guard guard(table.lock);
    return table.texts.at(id);
}

std::uint32_t Selector::count() {
    InternTable& table = internTable();
    std::lock_guard guard(table.lock);
    return static_cast<std::uint32_t>(table.texts.size());
}

}  // namespace quorvel::host
