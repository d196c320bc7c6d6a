#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "quorvel/host/objects/Value.h"

namespace quorvel::host {

// Handlers registered by event name. Firing an event runs its handlers in registration order
// and answers the last handler's answer, or absent when nobody listens.
class EventTable {
public:
    using Handler = std::function<Value(const std::vector<Value>& arguments)>;

    void when(const std::string& eventName, Handler handler);
    // A handler that takes no arguments and answers nothing.
    void when(const std::string& eventName, std::function<void()> action);
    Value fire(const std::string& eventName, const std::vector<Value>& arguments = {}) const;
    bool handles(const std::string& eventName) const;
    void remove(const std::string& eventName);

private:
    std::map<std::string, std::vector<Handler>> m_handlers;
};

}  // namespace quorvel::host
