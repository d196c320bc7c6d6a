#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorvel::stress {

// A small seeded generator (splitmix64) whose sequence is the same on every platform, so a
// stream's seed replays it anywhere.
class StressRandom {
public:
    explicit StressRandom(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 <= answer < bound (bound > 0).
    int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }
    // low <= answer <= high.
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T>
    const T& pick(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
    }

    // The seed of the index-th stream of a class in a run: the run's seed, the class name and
    // the index mixed, so that adding a class changes no other class's streams.
    static std::uint64_t streamSeed(std::uint64_t runSeed, const std::string& className,
                                    int index) {
        std::uint64_t h = runSeed ^ 0xCBF29CE484222325ull;
        for (unsigned char c : className) h = (h ^ c) * 0x100000001B3ull;
        StressRandom mix(h + static_cast<std::uint64_t>(index));
        return mix.next() >> 1;
    }

private:
    std::uint64_t m_state;
};

}  // namespace quorvel::stress
