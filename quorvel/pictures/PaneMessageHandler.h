#pragma once

#include "quorvel/host/MethodTable.h"
#include "quorvel/host/Object.h"
#include "quorvel/host/WindowConstants.h"

namespace quorvel {

// A window-message handler entry of a pane's method table: the message's two parameters
// arrive as integer values and go to the member function of the pane's class.
template <typename Pane>
host::MethodTable::Method paneMessageHandler(host::Value (Pane::*handler)(host::WParam,
                                                                            host::LParam)) {
    return [handler](host::Object& self, const host::MethodTable::Arguments& args) {
        return (static_cast<Pane&>(self).*handler)(args.at(0).asInteger(),
                                                     args.at(1).asInteger());
    };
}

}  // namespace quorvel
