#pragma once

#include <string>

namespace quorvel::stress {

// What the stress test is doing right now, kept where a crash can still print it: on a fatal
// signal, a sanitizer's report or a step that hangs, the class, the stream's seed, the step,
// the action and the command that replays the stream go to standard error.
class CrashReport {
public:
    // Installs the signal handlers, the sanitizers' death callback and the watchdog.
    static void install();
    static void stream(const std::string& className, unsigned long long seed);
    static void step(int index, const std::string& action);
    // Restarts the watchdog: a step that takes longer than this is reported as a hang.
    static void armWatchdog(unsigned seconds);
    static void disarmWatchdog();
    // "QUORVEL_STRESS_STREAM=... test_stress --gtest_filter=..." for the current stream.
    static std::string replayCommand(const std::string& className, unsigned long long seed);
};

}  // namespace quorvel::stress
