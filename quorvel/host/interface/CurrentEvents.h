#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "quorvel/host/windows/InputEvent.h"

namespace quorvel::host {

/// The posted input events still waiting in the pump, oldest first. A pane looks here for a
/// pending call before acting (a double click already queued behind a selection change).
class CurrentEvents {
public:
    /// The posted input events waiting in the pump, oldest first.
    static std::vector<std::shared_ptr<InputEvent>> entries();
    /// The first waiting entry the predicate accepts, or nullptr.
    static std::shared_ptr<InputEvent> detect(const std::function<bool(const InputEvent&)>& test);
    /// Whether no posted input event is waiting.
    static bool isEmpty();
    /// How many posted input events are waiting.
    static std::size_t size();
};

}  // namespace quorvel::host
