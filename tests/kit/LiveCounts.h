#pragma once

#include <string>
#include <vector>

namespace quorvel::testing {

// How many of each kind of resource the host has handed out and not taken back: bitmaps,
// clip regions, device contexts and blocks of external memory. A test that gives back
// everything it takes ends with the counts it started with. The pictures of the global
// bitmap dictionary are the program's, not a test's, and are left out of the bitmaps.
class LiveCounts {
public:
    static LiveCounts now();

    // One line per kind whose count differs from `start`, as "2 bitmaps (1 at start)";
    // empty when every count is back.
    std::string leaksSince(const LiveCounts& start) const;

private:
    struct Count {
        const char* kind;
        int live;
    };
    std::vector<Count> m_counts;
};

}  // namespace quorvel::testing
