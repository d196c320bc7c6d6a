/*
 * Reads the stress options from the environment once per process and hands the same object to
 * every caller. Each variable left unset or empty keeps the default from the header.
 */
#include "stress/StressOptions.h"

#include <cstdlib>

namespace quorvel::stress {

namespace {

// An empty value counts as unset, so an exported but blank variable leaves the default in place.
const char* variable(const char* name) {
    const char* text = std::getenv(name);
    return text && *text ? text : nullptr;
}

StressOptions read() {
    StressOptions options;
    // Base 0 accepts decimal, 0x hexadecimal or leading-zero octal; text that does not parse gives
    // 0.
    if (const char* t = variable("QUORVEL_STRESS_SEED")) options.seed = std::strtoull(t, nullptr, 0);
    if (const char* t = variable("QUORVEL_STRESS_SECONDS")) options.seconds = std::strtod(t, nullptr);
    if (const char* t = variable("QUORVEL_STRESS_STREAM"))
        options.stream = std::strtoull(t, nullptr, 0);
    if (const char* t = variable("QUORVEL_STRESS_STEPS")) options.steps = std::atoi(t);
    options.verbose = variable("QUORVEL_STRESS_VERBOSE") != nullptr;
    return options;
}

}  // namespace

const StressOptions& StressOptions::current() {
    // A function-local static: read runs on the first call only, so later changes to the
    // environment are not seen.
    static const StressOptions options = read();
    return options;
}

}  // namespace quorvel::stress
