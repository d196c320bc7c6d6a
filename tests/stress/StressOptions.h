#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quorvel::stress {

// How the stress test runs, read from the environment:
//   QUORVEL_STRESS_SEED     the run's seed (default: the fixed CI seed)
//   QUORVEL_STRESS_SECONDS  run streams until this many seconds are spent in all (default:
//                           a fixed, short number of streams per pane class)
//   QUORVEL_STRESS_STREAM   replay one stream: its seed, as a failure prints it
//   QUORVEL_STRESS_STEPS    actions per stream
//   QUORVEL_STRESS_VERBOSE  print every step and every host error (for a replay)
struct StressOptions {
    static constexpr std::uint64_t CiSeed = 20261213;

    std::uint64_t seed = CiSeed;
    std::optional<double> seconds;
    std::optional<std::uint64_t> stream;
    int steps = 250;
    int streamsPerClass = 6;
    bool verbose = false;

    static const StressOptions& current();
};

}  // namespace quorvel::stress
