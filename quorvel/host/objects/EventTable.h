#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "quorvel/host/objects/Selector.h"
#include "quorvel/host/objects/Value.h"

namespace quorvel::host {

// Handlers registered by event name. Firing an event runs its handlers in registration order
// and answers the last handler's answer, or absent when nobody listens.
//
// Event names are interned selectors (texts convert), and each name's handlers are an
// immutable list replaced on change: firing shares the list it started with, so a handler
// may register or remove handlers while the event runs, and firing copies nothing.
class EventTable {
public:
    using Handler = std::function<Value(const std::vector<Value>& arguments)>;

    void when(Selector eventName, Handler handler);
    // A handler that takes no arguments and answers nothing.
    void when(Selector eventName, std::function<void()> action);
    Value fire(Selector eventName, const std::vector<Value>& arguments = {}) const;
    bool handles(Selector eventName) const;
    void remove(Selector eventName);

private:
    using Handlers = std::vector<Handler>;
    std::unordered_map<Selector, std::shared_ptr<const Handlers>> m_handlers;
};

}  // namespace quorvel::host
