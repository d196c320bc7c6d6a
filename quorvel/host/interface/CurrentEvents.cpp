/*
 * Read-only queries over the pump's waiting posted input events; each call asks Notifier for a
 * fresh snapshot, so the answers reflect the queue at that moment.
 */
#include "quorvel/host/interface/CurrentEvents.h"

#include "quorvel/host/interface/Notifier.h"

namespace quorvel::host {

std::vector<std::shared_ptr<InputEvent>> CurrentEvents::entries() {
    return Notifier::pendingInputEvents();
}

std::shared_ptr<InputEvent> CurrentEvents::detect(
    const std::function<bool(const InputEvent&)>& test) {
    for (const auto& event : entries())
        if (test(*event)) return event;
    return nullptr;
}

bool CurrentEvents::isEmpty() {
    return entries().empty();
}

std::size_t CurrentEvents::size() {
    return entries().size();
}

}  // namespace quorvel::host
