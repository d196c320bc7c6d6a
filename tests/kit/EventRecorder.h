#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace quorvel::host {
class Window;
}

namespace quorvel::testing {

// The events panes fired, in the order they came, each with the virtual time it came at
// and, when the recorder was given a reading, what the reading answered then (a valuator's
// value, say).
struct EventRecorder {
    struct Entry {
        std::string name;
        std::int64_t time = 0;
        int reading = 0;
    };
    // An event with its reading, for comparing against a list written in a test.
    struct Reading {
        std::string name;
        int value;
        bool operator==(const Reading&) const = default;
    };

    std::vector<Entry> entries;

    // Records the named events of the pane from now on.
    void listenTo(host::Window& pane, std::initializer_list<const char*> names,
                  std::function<int()> reading = {});

    std::vector<std::string> names() const;
    // The times of the events, counted from `start`.
    std::vector<std::int64_t> timesAfter(std::int64_t start) const;
    std::vector<Reading> readings() const;
    std::size_t count() const { return entries.size(); }
    void clear() { entries.clear(); }
};

std::ostream& operator<<(std::ostream& os, const EventRecorder::Reading& r);

}  // namespace quorvel::testing
