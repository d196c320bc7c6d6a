#pragma once

#include <string>
#include <vector>

namespace quorvel::testing {

// How many of each kind of resource the host has handed out and not taken back: bitmaps and
// clip regions always, and the kinds of the layers above graphics (device contexts, blocks
// of external memory) in the programs that link the windows part of the kit, which adds them
// with `countAlso`. A test that gives back everything it takes ends with the counts it
// started with. The pictures of the global bitmap dictionary are the program's, not a
// test's, and are left out of the bitmaps.
class LiveCounts {
public:
    static LiveCounts now();
    // Adds a kind to every count taken from now on.
    static void countAlso(const char* kind, int (*live)());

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
