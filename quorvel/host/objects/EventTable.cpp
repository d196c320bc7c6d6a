/*
 * Maps each event name to a shared handler list that is never changed in place. Registering copies
 * the old list, adds the handler and swaps the copy in. Firing holds the list it found, so changes
 * made by handlers take effect from the next firing.
 */
#include "quorvel/host/objects/EventTable.h"

namespace quorvel::host {

void EventTable::when(Selector eventName, Handler handler) {
    auto& list = m_handlers[eventName];
    // A copy, not an append, so a firing already holding the old list does not see it grow.
    auto grown = list ? std::make_shared<Handlers>(*list) : std::make_shared<Handlers>();
    grown->push_back(std::move(handler));
    list = std::move(grown);
}

void EventTable::when(Selector eventName, std::function<void()> action) {
    when(eventName, Handler([action = std::move(action)](const std::vector<Value>&) {
        action();
        return Value();
    }));
}

Value EventTable::fire(Selector eventName, const std::vector<Value>& arguments) const {
    auto it = m_handlers.find(eventName);
    if (it == m_handlers.end()) return Value();
    // Hold the list: a handler may replace or remove it while the event runs.
    const std::shared_ptr<const Handlers> handlers = it->second;
    Value answer;
    // Each handler gets the same arguments; each answer overwrites the previous one, so only the
    // last is returned.
    for (const Handler& handler : *handlers) answer = handler(arguments);
    return answer;
}

bool EventTable::handles(Selector eventName) const {
    auto it = m_handlers.find(eventName);
    return it != m_handlers.end() && !it->second->empty();
}

void EventTable::remove(Selector eventName) {
    m_handlers.erase(eventName);
}

}  // namespace quorvel::host
