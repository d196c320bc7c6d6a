/*
 * Records the events a pane fires. listenTo hooks one handler per name; each handler appends an
 * entry with the virtual clock and an optional reading. The other methods return those entries in
 * the order they arrived.
 */
#include "kit/EventRecorder.h"

#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/windows/Window.h"

namespace quorvel::testing {

void EventRecorder::listenTo(host::Window& pane, std::initializer_list<const char*> names,
                             std::function<int()> reading) {
    for (const char* name : names) {
        // The handler keeps this recorder by pointer, so the recorder must outlive the pane's
        // handlers. The reading is taken at the moment the event fires, and 0 is stored when there
        // is none.
        pane.when(name, [this, name, reading] {
            entries.push_back({name, host::Notifier::millisecondClockValue(), reading ? reading() : 0});
        });
    }
}

std::vector<std::string> EventRecorder::names() const {
    std::vector<std::string> result;
    for (const auto& e : entries) result.push_back(e.name);
    return result;
}

std::vector<std::int64_t> EventRecorder::timesAfter(std::int64_t start) const {
    std::vector<std::int64_t> result;
    for (const auto& e : entries) result.push_back(e.time - start);
    return result;
}

std::vector<EventRecorder::Reading> EventRecorder::readings() const {
    std::vector<Reading> result;
    for (const auto& e : entries) result.push_back({e.name, e.reading});
    return result;
}

std::ostream& operator<<(std::ostream& os, const EventRecorder::Reading& r) {
    return os << r.name << "(" << r.value << ")";
}

}  // namespace quorvel::testing
