/*
 * Takes the live counts when each test starts; when it ends, adds one failure that lists every
 * kind whose count changed.
 */
#include "kit/LeakCheck.h"

namespace quorvel::testing {

void LeakCheck::OnTestStart(const ::testing::TestInfo&) {
    m_atStart = LiveCounts::now();
}

void LeakCheck::OnTestEnd(const ::testing::TestInfo&) {
    const std::string leaks = LiveCounts::now().leaksSince(m_atStart);
    if (!leaks.empty()) ADD_FAILURE() << "host resources not given back by the test:\n" << leaks;
}

}  // namespace quorvel::testing
