#include "quorvel/host/objects/EventTable.h"

namespace quorvel::host {

void EventTable::when(const std::string& eventName, Handler handler) {
    m_handlers[eventName].push_back(std::move(handler));
}

void EventTable::when(const std::string& eventName, std::function<void()> action) {
    when(eventName, Handler([action = std::move(action)](const std::vector<Value>&) {
        action();
        return Value();
    }));
}

Value EventTable::fire(const std::string& eventName, const std::vector<Value>& arguments) const {
    auto it = m_handlers.find(eventName);
    if (it == m_handlers.end()) return Value();
    // Copy first: a handler may register or remove handlers while the event runs.
    std::vector<Handler> handlers = it->second;
    Value answer;
    for (const Handler& handler : handlers) answer = handler(arguments);
    return answer;
}

bool EventTable::handles(const std::string& eventName) const {
    auto it = m_handlers.find(eventName);
    return it != m_handlers.end() && !it->second.empty();
}

void EventTable::remove(const std::string& eventName) {
    m_handlers.erase(eventName);
}

}  // namespace quorvel::host
