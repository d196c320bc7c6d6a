#pragma once

#include <gtest/gtest.h>

#include "kit/LiveCounts.h"

namespace quorvel::testing {

// Fails every test that ends with more or fewer live host resources than it started with,
// naming each kind that is off. It looks after the fixture is torn down and destroyed, so a
// fixture's windows and panes are gone by then; what is still alive was leaked.
// Registered once per test program (see TestMain.cpp), after the result printer, so that
// the failure is reported with the test that caused it.
class LeakCheck : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo& test) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;

private:
    LiveCounts m_atStart;
};

}  // namespace quorvel::testing
