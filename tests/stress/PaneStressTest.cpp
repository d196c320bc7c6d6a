// Seeded random input to every pane class of the catalogue (see PaneStream and
// StressOptions for what a stream does and how to run a longer one or replay a failure).

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>

#include "quorvel/catalogue/PaneCatalogue.h"
#include "stress/CrashReport.h"
#include "stress/PaneStream.h"
#include "stress/StressHost.h"
#include "stress/StressOptions.h"
#include "stress/StressRandom.h"
#include "stress/StressSubject.h"

namespace quorvel::stress {

// The class name, not the subject's bytes, in the test's messages.
inline void PrintTo(const StressSubject& subject, std::ostream* os) {
    *os << subject.className;
}

namespace {

struct Totals {
    int streams = 0;
    long steps = 0;
    int failures = 0;
    long hostErrors = 0;
    long events = 0;
    double seconds = 0;
};

Totals& totals() {
    static Totals t;
    return t;
}

// Installs the crash report and prints the run's figures at the end.
class StressEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        CrashReport::install();
        // The library is loaded into a host context, not into the tables that serve before any.
        freshHost();
        const StressOptions& o = StressOptions::current();
        std::cout << "stress: seed " << o.seed;
        if (o.seconds) std::cout << ", " << *o.seconds << " s";
        if (o.stream) std::cout << ", replaying stream " << *o.stream;
        std::cout << ", " << o.steps << " steps a stream\n";
    }
    void TearDown() override {
        const Totals& t = totals();
        std::cout << "stress: " << t.streams << " streams, " << t.steps << " steps, "
                  << t.failures << " failures, " << t.events << " events, " << t.hostErrors
                  << " host errors, "
                  << t.seconds << " s\n";
    }
};

[[maybe_unused]] auto* const environment =
    ::testing::AddGlobalTestEnvironment(new StressEnvironment);

class PaneStress : public ::testing::TestWithParam<StressSubject> {};

// Runs one stream and reports a failure with everything needed to replay it.
bool runStream(const StressSubject& entry, std::uint64_t seed, Totals& mine) {
    PaneStream stream(entry, seed);
    const PaneStream::Result result = stream.run(StressOptions::current().steps);
    ++mine.streams;
    mine.steps += result.steps;
    mine.hostErrors += result.hostErrors;
    mine.events += result.events;
    if (!result.failure) return true;
    ++mine.failures;
    ADD_FAILURE() << "class " << entry.className << ", stream seed " << seed << ", "
                  << *result.failure << "\nreplay with: "
                  << CrashReport::replayCommand(entry.className, seed);
    return false;
}

TEST_P(PaneStress, StreamsOfRandomInputLeaveThePaneSoundAndGiveBackItsResources) {
    const StressSubject& entry = GetParam();
    const StressOptions& options = StressOptions::current();
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    Totals mine;
    if (options.stream) {
        runStream(entry, *options.stream, mine);
    } else if (options.seconds) {
        const double share = *options.seconds / StressSubject::all().size();
        for (int i = 0; elapsed() < share; ++i)
            runStream(entry, StressRandom::streamSeed(options.seed, entry.className, i), mine);
    } else {
        for (int i = 0; i < options.streamsPerClass; ++i)
            runStream(entry, StressRandom::streamSeed(options.seed, entry.className, i), mine);
    }
    mine.seconds = elapsed();
    Totals& all = totals();
    all.streams += mine.streams;
    all.steps += mine.steps;
    all.failures += mine.failures;
    all.hostErrors += mine.hostErrors;
    all.events += mine.events;
    all.seconds += mine.seconds;
    std::cout << "stress: " << entry.className << ": " << mine.streams << " streams, "
              << mine.steps << " steps, " << mine.events << " events, " << mine.failures
              << " failures, " << mine.seconds
              << " s\n";
}

INSTANTIATE_TEST_SUITE_P(EveryPaneClass, PaneStress,
                         ::testing::ValuesIn(StressSubject::all()),
                         [](const auto& info) { return info.param.className; });

}  // namespace
}  // namespace quorvel::stress
