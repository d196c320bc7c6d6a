#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "quorvel/host/objects/Selector.h"

namespace quorvel::host {

// The host's table from window-message numbers to handler names ("wmTimer:with:"). A window
// that answers the named handler (its class's MethodTable) gets the message through it; a
// message without a route, or whose handler answers absent, gets the default processing.
//
// The host routes the messages its own windows handle (focus, paint, size, mouse, keys,
// commands, timers, scroll bars). Libraries add routes at start-up with `route`, e.g.
// `MessageTable::global().route(132, "wmNchittest:with:")`.
//
// Routes are kept as interned selectors in an array indexed by message number (the window
// messages and the libraries' user messages all lie below `DenseLimit`; any other number is
// kept aside), so dispatching a message is an index and one method lookup in the window's
// class, whose table caches what its bases answer.
class MessageTable {
public:
    // The table of the current host context (CurrentInstance).
    static MessageTable& global();
    // A table with the host's own routes.
    MessageTable();

    void route(int message, std::string handlerName);
    void unroute(int message);
    // The handler of a message, or nullopt when the message has no route.
    std::optional<Selector> handler(int message) const;
    // The handler's name, or nullopt when the message has no route.
    std::optional<std::string> handlerName(int message) const;
    // Back to the host's own routes (tests use it to undo what a start-up added).
    void reset();

private:
    static constexpr int DenseLimit = 0x10000;

    std::vector<std::optional<Selector>> m_dense;
    std::map<int, Selector> m_sparse;
};

}  // namespace quorvel::host
